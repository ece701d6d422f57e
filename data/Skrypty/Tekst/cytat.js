<SCRIPT LANGUAGE="JavaScript">
<!--
var cytaty = new Array(
  "Kto rano wstaje, temu Pan Bóg daje.",
  "Lepszy wróbel w garœci ni¿ go³¹b na dachu.",
  "Nie chwal dnia przed zachodem s³oñca.",
  "Gdzie kucharek szeœæ, tam nie ma co jeœæ.",
  "Co dwie g³owy, to nie jedna.");
document.write("<I>" + cytaty[Math.floor(Math.random() * cytaty.length)] + "</I>");
//-->
</SCRIPT>
