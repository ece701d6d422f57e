<SCRIPT LANGUAGE="JavaScript">
<!--
var przewijanieWlaczone = true;
function przewijajStrone() {
  if (przewijanieWlaczone) window.scrollBy(0, 1);
  setTimeout(przewijajStrone, 50);
}
document.onclick = function () {
  przewijanieWlaczone = !przewijanieWlaczone;
};
przewijajStrone();
//-->
</SCRIPT>
