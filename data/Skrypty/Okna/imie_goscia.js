<SCRIPT LANGUAGE="JavaScript">
<!--
var imie = prompt("Jak masz na imiê?", "");
if (imie != null && imie != "") {
  imie = imie.replace(/</g, "&lt;").replace(/>/g, "&gt;");
  document.write("<H2>Witaj, " + imie + "!</H2>");
} else {
  document.write("<H2>Witaj, nieznajomy!</H2>");
}
//-->
</SCRIPT>
