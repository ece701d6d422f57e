<SCRIPT LANGUAGE="JavaScript">
<!--
document.write("Twój ekran: " + screen.width + " x " + screen.height + " punktów, " +
  screen.colorDepth + " bitów na kolor.");
//-->
</SCRIPT>
