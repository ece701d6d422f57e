<SCRIPT LANGUAGE="JavaScript">
<!--
document.write("<TABLE BORDER=1 CELLPADDING=3>");
document.write("<TR><TD>Nazwa</TD><TD>" + navigator.appName + "</TD></TR>");
document.write("<TR><TD>Wersja</TD><TD>" + navigator.appVersion + "</TD></TR>");
document.write("<TR><TD>System</TD><TD>" + navigator.platform + "</TD></TR>");
document.write("<TR><TD>Jêzyk</TD><TD>" + (navigator.language || navigator.userLanguage) + "</TD></TR>");
document.write("<TR><TD>Java</TD><TD>" + (navigator.javaEnabled() ? "w³¹czona" : "wy³¹czona") + "</TD></TR>");
document.write("</TABLE>");
//-->
</SCRIPT>
