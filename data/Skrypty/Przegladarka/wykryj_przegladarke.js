<SCRIPT LANGUAGE="JavaScript">
<!--
function nazwaPrzegladarki() {
  var ua = navigator.userAgent;
  if (ua.indexOf("Opera") != -1 || ua.indexOf("OPR/") != -1) return "Opera";
  if (ua.indexOf("Edg/") != -1) return "Edge";
  if (ua.indexOf("Chrome") != -1) return "Chrome";
  if (ua.indexOf("Safari") != -1) return "Safari";
  if (ua.indexOf("Firefox") != -1) return "Firefox";
  if (ua.indexOf("MSIE") != -1 || ua.indexOf("Trident") != -1) return "Internet Explorer";
  if (navigator.appName == "Netscape") return "Netscape";
  return navigator.appName;
}
document.write("U¿ywasz przegl¹darki: " + nazwaPrzegladarki());
//-->
</SCRIPT>
