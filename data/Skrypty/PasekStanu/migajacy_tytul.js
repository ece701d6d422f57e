<SCRIPT LANGUAGE="JavaScript">
<!--
var tytuly = new Array(document.title, "*** Zajrzyj tutaj! ***");
var ktoryTytul = 0;
function migajTytulem() {
  ktoryTytul = 1 - ktoryTytul;
  document.title = tytuly[ktoryTytul];
  setTimeout(migajTytulem, 1500);
}
migajTytulem();
//-->
</SCRIPT>
