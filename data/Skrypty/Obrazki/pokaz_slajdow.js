<IMG NAME="slajd" SRC="slajd1.jpg" WIDTH="320" HEIGHT="240" ALT="pokaz slajdów"><BR>
<A HREF="javascript:zmienSlajd(-1)">&lt;&lt; poprzedni</A> | <A HREF="javascript:zmienSlajd(1)">nastêpny &gt;&gt;</A>
<SCRIPT LANGUAGE="JavaScript">
<!--
var slajdy = new Array("slajd1.jpg", "slajd2.jpg", "slajd3.jpg");
var biezacy = 0;
function zmienSlajd(krok) {
  biezacy = (biezacy + krok + slajdy.length) % slajdy.length;
  document.images["slajd"].src = slajdy[biezacy];
}
function pokazSlajdow() {
  zmienSlajd(1);
  setTimeout(pokazSlajdow, 4000);
}
setTimeout(pokazSlajdow, 4000);
//-->
</SCRIPT>
