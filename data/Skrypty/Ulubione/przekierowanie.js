<P>Strona przenios³a siê. Za <SPAN ID="sekundy">5</SPAN> s przejdziesz pod nowy adres.</P>
<SCRIPT LANGUAGE="JavaScript">
<!--
var nowyAdres = "http://www.example.com/";
var sekundy = 5;
function odliczaj() {
  var el = document.getElementById("sekundy");
  if (el) el.innerHTML = sekundy;
  if (sekundy-- <= 0) window.location.href = nowyAdres;
  else setTimeout(odliczaj, 1000);
}
odliczaj();
//-->
</SCRIPT>
