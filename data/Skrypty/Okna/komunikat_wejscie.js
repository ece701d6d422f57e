<SCRIPT LANGUAGE="JavaScript">
<!--
window.onload = function () {
  alert("Witaj! Na stronie pojawi³y siê nowe zdjêcia z wakacji.");
};
//-->
</SCRIPT>
