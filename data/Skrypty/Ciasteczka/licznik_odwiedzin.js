<SCRIPT LANGUAGE="JavaScript">
<!--
function zapiszCiasteczko(nazwa, wartosc, dni) {
  var wygasa = "";
  if (dni) {
    var data = new Date();
    data.setTime(data.getTime() + dni * 24 * 60 * 60 * 1000);
    wygasa = "; expires=" + data.toGMTString();
  }
  document.cookie = nazwa + "=" + escape(wartosc) + wygasa + "; path=/";
}
function czytajCiasteczko(nazwa) {
  var szukane = nazwa + "=";
  var czesci = document.cookie.split(";");
  for (var i = 0; i < czesci.length; i++) {
    var c = czesci[i];
    while (c.charAt(0) == " ") c = c.substring(1);
    if (c.indexOf(szukane) == 0) return unescape(c.substring(szukane.length));
  }
  return null;
}

var odwiedziny = parseInt(czytajCiasteczko("odwiedziny"), 10);
if (isNaN(odwiedziny)) odwiedziny = 0;
odwiedziny++;
zapiszCiasteczko("odwiedziny", odwiedziny, 365);
if (odwiedziny == 1) document.write("Witaj po raz pierwszy!");
else document.write("Odwiedzasz tê stronê ju¿ " + odwiedziny + " raz.");
//-->
</SCRIPT>
