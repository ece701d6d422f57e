<SCRIPT LANGUAGE="JavaScript">
<!--
function sprawdzLiczbe(pole) {
  if (!/^\d+$/.test(pole.value)) {
    alert("W tym polu wpisz tylko cyfry.");
    pole.focus();
    return false;
  }
  return true;
}
//-->
</SCRIPT>
<FORM ACTION="zamow.php" METHOD="post" onSubmit="return sprawdzLiczbe(this.ilosc)">
Iloœæ sztuk: <INPUT TYPE="text" NAME="ilosc" SIZE="4"> <INPUT TYPE="submit" VALUE="Zamów">
</FORM>
