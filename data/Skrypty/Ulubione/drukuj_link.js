<SCRIPT LANGUAGE="JavaScript">
<!--
if (window.print) {
  document.write('<A HREF="javascript:window.print()">Wydrukuj tê stronê</A>');
}
//-->
</SCRIPT>
