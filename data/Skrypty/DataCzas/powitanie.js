<SCRIPT LANGUAGE="JavaScript">
<!--
var godzina = new Date().getHours();
var powitanie;
if (godzina < 5) powitanie = "Dobranoc! Ju¿ póŸno...";
else if (godzina < 12) powitanie = "Dzieñ dobry!";
else if (godzina < 18) powitanie = "Mi³ego popo³udnia!";
else if (godzina < 22) powitanie = "Dobry wieczór!";
else powitanie = "Dobranoc!";
document.write("<B>" + powitanie + "</B>");
//-->
</SCRIPT>
