<SCRIPT LANGUAGE="JavaScript">
<!--
var wczytane = new Array();
function wczytajObrazki() {
  for (var i = 0; i < arguments.length; i++) {
    wczytane[i] = new Image();
    wczytane[i].src = arguments[i];
  }
}
wczytajObrazki("obrazek1.gif", "obrazek2.gif", "obrazek3.gif");
//-->
</SCRIPT>
