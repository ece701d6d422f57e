<SCRIPT LANGUAGE="JavaScript">
<!--
if (screen.width < 800) {
  window.location.href = "maly_ekran.html";
} else if (screen.width >= 1280) {
  window.location.href = "duzy_ekran.html";
}
//-->
</SCRIPT>
