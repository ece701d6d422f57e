<SCRIPT LANGUAGE="JavaScript">
<!--
function sprawdzKod(pole) {
  if (!/^\d\d-\d\d\d$/.test(pole.value)) {
    alert("Kod pocztowy wpisz w postaci 00-000.");
    pole.focus();
    return false;
  }
  return true;
}
//-->
</SCRIPT>
<FORM ACTION="adres.php" METHOD="post" onSubmit="return sprawdzKod(this.kod)">
Kod pocztowy: <INPUT TYPE="text" NAME="kod" SIZE="6" MAXLENGTH="6"> <INPUT TYPE="submit" VALUE="Dalej">
</FORM>
