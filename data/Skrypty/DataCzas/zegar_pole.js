<FORM NAME="zegarForm"><INPUT TYPE="text" NAME="czas" SIZE="8" READONLY></FORM>
<SCRIPT LANGUAGE="JavaScript">
<!--
function dwieCyfry(n) {
  return (n < 10 ? "0" : "") + n;
}
function pokazCzas() {
  var teraz = new Date();
  document.zegarForm.czas.value = dwieCyfry(teraz.getHours()) + ":" +
    dwieCyfry(teraz.getMinutes()) + ":" + dwieCyfry(teraz.getSeconds());
  setTimeout("pokazCzas()", 1000);
}
pokazCzas();
//-->
</SCRIPT>
