<SPAN ID="kolorowy"><B>Nowoœæ!</B></SPAN>
<SCRIPT LANGUAGE="JavaScript">
<!--
var kolory = new Array("#FF0000", "#FF8000", "#FFFF00", "#00C000", "#0000FF", "#8000FF");
var ktoryKolor = 0;
function zmienKolor() {
  document.getElementById("kolorowy").style.color = kolory[ktoryKolor];
  ktoryKolor = (ktoryKolor + 1) % kolory.length;
  setTimeout(zmienKolor, 500);
}
zmienKolor();
//-->
</SCRIPT>
