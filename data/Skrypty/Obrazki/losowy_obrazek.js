<SCRIPT LANGUAGE="JavaScript">
<!--
var obrazki = new Array("baner1.gif", "baner2.gif", "baner3.gif", "baner4.gif");
var los = Math.floor(Math.random() * obrazki.length);
document.write('<IMG SRC="' + obrazki[los] + '" BORDER="0" ALT="">');
//-->
</SCRIPT>
