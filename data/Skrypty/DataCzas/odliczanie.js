<SCRIPT LANGUAGE="JavaScript">
<!--
var wydarzenie = "Wigilii";
var termin = new Date(2026, 11, 24);  // miesi¹ce liczone od zera: 11 = grudzieñ
var dzis = new Date();
var dni = Math.ceil((termin.getTime() - dzis.getTime()) / (1000 * 60 * 60 * 24));
if (dni > 1) document.write("Do " + wydarzenie + " zosta³o " + dni + " dni.");
else if (dni == 1) document.write("Do " + wydarzenie + " zosta³ jeden dzieñ!");
else if (dni == 0) document.write("Dziœ!");
else document.write("To ju¿ by³o.");
//-->
</SCRIPT>
