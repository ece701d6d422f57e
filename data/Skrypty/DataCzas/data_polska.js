<SCRIPT LANGUAGE="JavaScript">
<!--
var dni = new Array("niedziela", "poniedzia³ek", "wtorek", "œroda", "czwartek", "pi¹tek", "sobota");
var miesiace = new Array("stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
  "sierpnia", "wrzeœnia", "paŸdziernika", "listopada", "grudnia");
var dzis = new Date();
document.write(dni[dzis.getDay()] + ", " + dzis.getDate() + " " + miesiace[dzis.getMonth()] +
  " " + dzis.getFullYear() + " r.");
//-->
</SCRIPT>
