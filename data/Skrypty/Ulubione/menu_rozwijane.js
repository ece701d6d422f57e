<SCRIPT LANGUAGE="JavaScript">
<!--
function przejdz(lista) {
  var adres = lista.options[lista.selectedIndex].value;
  if (adres != "") window.location.href = adres;
}
//-->
</SCRIPT>
<FORM>
<SELECT onChange="przejdz(this)">
<OPTION VALUE="">-- wybierz stronê --
<OPTION VALUE="index.html">Strona g³ówna
<OPTION VALUE="o_mnie.html">O mnie
<OPTION VALUE="galeria.html">Galeria
<OPTION VALUE="kontakt.html">Kontakt
</SELECT>
</FORM>
