<FORM NAME="przewijanie"><INPUT TYPE="text" NAME="pole" SIZE="40" READONLY></FORM>
<SCRIPT LANGUAGE="JavaScript">
<!--
var tekstPola = "*** Zapraszamy! Nowoœci na stronie co tydzieñ. ***   ";
function przewijajPole() {
  tekstPola = tekstPola.substring(1) + tekstPola.charAt(0);
  document.przewijanie.pole.value = tekstPola;
  setTimeout(przewijajPole, 150);
}
przewijajPole();
//-->
</SCRIPT>
