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

function usunCiasteczko(nazwa) {
  zapiszCiasteczko(nazwa, "", -1);
}
//-->
</SCRIPT>
