<SCRIPT LANGUAGE="JavaScript">
<!--
var tekstPaska = "Witaj na mojej stronie! Zapraszam do czêstych odwiedzin...";
var szybkoscPaska = 150;
var odstep = "                                                  ";
var pozycjaPaska = 0;
function przewijajPasek() {
  var calosc = odstep + tekstPaska;
  window.status = calosc.substring(pozycjaPaska, calosc.length) + calosc.substring(0, pozycjaPaska);
  pozycjaPaska = (pozycjaPaska + 1) % calosc.length;
  setTimeout(przewijajPasek, szybkoscPaska);
}
przewijajPasek();
//-->
</SCRIPT>
