<SCRIPT LANGUAGE="JavaScript">
<!--
function doGory() {
  var y = window.pageYOffset || document.documentElement.scrollTop || document.body.scrollTop;
  if (y > 0) {
    window.scrollTo(0, Math.floor(y / 1.5));
    setTimeout(doGory, 20);
  }
  return false;
}
//-->
</SCRIPT>
<A HREF="#" onClick="return doGory()">do góry strony</A>
