<SCRIPT LANGUAGE="JavaScript">
<!--
function policzZnaki(pole, licznik, limit) {
  if (pole.value.length > limit) pole.value = pole.value.substring(0, limit);
  licznik.value = limit - pole.value.length;
}
//-->
</SCRIPT>
<FORM NAME="wiadomosc">
<TEXTAREA NAME="tresc" ROWS="5" COLS="40" onKeyUp="policzZnaki(this, this.form.zostalo, 160)"></TEXTAREA><BR>
Zosta³o znaków: <INPUT TYPE="text" NAME="zostalo" SIZE="3" VALUE="160" READONLY>
</FORM>
