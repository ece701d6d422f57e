<SCRIPT LANGUAGE="JavaScript">
<!--
function opis(tekst) {
  window.status = tekst;
  return true;
}
//-->
</SCRIPT>
<A HREF="strona.html" onMouseOver="return opis('PrzejdŸ do mojej strony')" onMouseOut="return opis('')">Moja strona</A>
