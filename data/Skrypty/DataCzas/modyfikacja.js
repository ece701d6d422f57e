<SCRIPT LANGUAGE="JavaScript">
<!--
document.write("Ostatnia zmiana strony: " + document.lastModified);
//-->
</SCRIPT>
