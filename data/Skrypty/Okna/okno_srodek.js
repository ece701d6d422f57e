<SCRIPT LANGUAGE="JavaScript">
<!--
function oknoNaSrodku(adres, szerokosc, wysokosc) {
  var lewo = Math.round((screen.width - szerokosc) / 2);
  var gora = Math.round((screen.height - wysokosc) / 2);
  var okno = window.open(adres, "srodek", "width=" + szerokosc + ",height=" + wysokosc +
    ",left=" + lewo + ",top=" + gora + ",scrollbars=yes,resizable=yes");
  if (okno) okno.focus();
  return false;
}
//-->
</SCRIPT>
<A HREF="info.html" onClick="return oknoNaSrodku(this.href, 500, 350)">Informacje</A>
