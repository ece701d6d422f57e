<SCRIPT LANGUAGE="JavaScript">
<!--
var zwykly = new Image();
zwykly.src = "przycisk.gif";
var podswietlony = new Image();
podswietlony.src = "przycisk_on.gif";
function podmien(nazwa, obrazek) {
  if (document.images) document.images[nazwa].src = obrazek.src;
}
//-->
</SCRIPT>
<A HREF="strona.html" onMouseOver="podmien('przycisk1', podswietlony)" onMouseOut="podmien('przycisk1', zwykly)"><IMG NAME="przycisk1" SRC="przycisk.gif" BORDER="0" ALT="Moja strona"></A>
