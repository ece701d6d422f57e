<SCRIPT LANGUAGE="JavaScript">
<!--
function sprawdzHasla(formularz) {
  if (formularz.haslo.value.length < 6) {
    alert("Has³o musi mieæ co najmniej 6 znaków.");
    formularz.haslo.focus();
    return false;
  }
  if (formularz.haslo.value != formularz.haslo2.value) {
    alert("Has³a nie s¹ jednakowe.");
    formularz.haslo2.value = "";
    formularz.haslo2.focus();
    return false;
  }
  return true;
}
//-->
</SCRIPT>
<FORM ACTION="rejestracja.php" METHOD="post" onSubmit="return sprawdzHasla(this)">
Has³o: <INPUT TYPE="password" NAME="haslo"><BR>
Powtórz has³o: <INPUT TYPE="password" NAME="haslo2"><BR>
<INPUT TYPE="submit" VALUE="Zarejestruj">
</FORM>
