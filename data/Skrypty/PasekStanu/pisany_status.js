<SCRIPT LANGUAGE="JavaScript">
<!--
var tekstPisany = "Ta strona zosta³a napisana rêcznie w edytorze HTML.";
var litera = 0;
function piszNaPasku() {
  window.status = tekstPisany.substring(0, litera) + "_";
  if (litera++ > tekstPisany.length) {
    litera = 0;
    setTimeout(piszNaPasku, 2000);
  } else {
    setTimeout(piszNaPasku, 100);
  }
}
piszNaPasku();
//-->
</SCRIPT>
