<SCRIPT LANGUAGE="JavaScript">
<!--
document.cookie = "test=1";
if (document.cookie.indexOf("test=1") == -1) {
  document.write("<P><B>W³¹cz obs³ugê ciasteczek (cookies) w przegl¹darce, aby korzystaæ z tej strony.</B></P>");
}
//-->
</SCRIPT>
