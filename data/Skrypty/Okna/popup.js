<SCRIPT LANGUAGE="JavaScript">
<!--
function otworzOkno(adres, szerokosc, wysokosc) {
  var okno = window.open(adres, "okienko", "width=" + szerokosc + ",height=" + wysokosc +
    ",toolbar=no,menubar=no,location=no,status=no,scrollbars=yes,resizable=yes");
  if (okno) okno.focus();
  return false;
}
//-->
</SCRIPT>
<A HREF="okienko.html" onClick="return otworzOkno(this.href, 400, 300)">Otwórz okienko</A>
