<SCRIPT LANGUAGE="JavaScript">
<!--
function powieksz(plik, szerokosc, wysokosc) {
  var okno = window.open("", "powiekszenie",
    "width=" + (szerokosc + 20) + ",height=" + (wysokosc + 20) + ",resizable=yes");
  okno.document.write('<HTML><HEAD><TITLE>Powiêkszenie</TITLE></HEAD>' +
    '<BODY STYLE="margin:10px" onClick="window.close()"><IMG SRC="' + plik + '" WIDTH="' +
    szerokosc + '" HEIGHT="' + wysokosc + '" ALT="kliknij, aby zamkn¹æ"></BODY></HTML>');
  okno.document.close();
  okno.focus();
}
//-->
</SCRIPT>
<A HREF="javascript:powieksz('duzy.jpg', 640, 480)"><IMG SRC="maly.jpg" WIDTH="160" HEIGHT="120" BORDER="0" ALT="kliknij, aby powiêkszyæ"></A>
