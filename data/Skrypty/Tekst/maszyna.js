<DIV ID="maszyna"></DIV>
<SCRIPT LANGUAGE="JavaScript">
<!--
var tekstMaszyny = "Witaj! Ta strona opowiada o mnie i o moich pasjach.";
var ileLiter = 0;
function piszTekst() {
  document.getElementById("maszyna").innerHTML = tekstMaszyny.substring(0, ileLiter);
  if (ileLiter++ < tekstMaszyny.length) setTimeout(piszTekst, 80);
}
piszTekst();
//-->
</SCRIPT>
