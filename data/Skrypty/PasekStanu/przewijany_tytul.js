<SCRIPT LANGUAGE="JavaScript">
<!--
var tytulPrzewijany = "  Witaj na mojej stronie!  ";
function przewijajTytul() {
  tytulPrzewijany = tytulPrzewijany.substring(1) + tytulPrzewijany.charAt(0);
  document.title = tytulPrzewijany;
  setTimeout(przewijajTytul, 300);
}
przewijajTytul();
//-->
</SCRIPT>
