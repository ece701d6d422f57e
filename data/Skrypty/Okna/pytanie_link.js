<SCRIPT LANGUAGE="JavaScript">
<!--
function zapytaj(pytanie) {
  return confirm(pytanie);
}
//-->
</SCRIPT>
<A HREF="http://www.example.com/" onClick="return zapytaj('Czy na pewno chcesz opuœciæ tê stronê?')">Inna strona</A>
