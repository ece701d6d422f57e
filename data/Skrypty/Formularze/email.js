<SCRIPT LANGUAGE="JavaScript">
<!--
function poprawnyEmail(adres) {
  return /^[^\s@]+@[^\s@]+\.[a-zA-Z]{2,}$/.test(adres);
}
function sprawdzEmail(pole) {
  if (!poprawnyEmail(pole.value)) {
    alert("Adres e-mail wygl¹da na b³êdny. SprawdŸ go, proszê.");
    pole.focus();
    pole.select();
    return false;
  }
  return true;
}
//-->
</SCRIPT>
<FORM ACTION="wyslij.php" METHOD="post" onSubmit="return sprawdzEmail(this.email)">
E-mail: <INPUT TYPE="text" NAME="email"> <INPUT TYPE="submit" VALUE="Zapisz">
</FORM>
