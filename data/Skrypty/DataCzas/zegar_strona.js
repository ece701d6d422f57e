<SPAN ID="zegar"></SPAN>
<SCRIPT LANGUAGE="JavaScript">
<!--
function zegarStrony() {
  var t = new Date();
  var m = t.getMinutes(), s = t.getSeconds();
  var tekst = t.getHours() + ":" + (m < 10 ? "0" + m : m) + ":" + (s < 10 ? "0" + s : s);
  var el = document.getElementById("zegar");
  if (el) el.innerHTML = tekst;
  setTimeout(zegarStrony, 1000);
}
zegarStrony();
//-->
</SCRIPT>
