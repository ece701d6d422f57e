<SCRIPT LANGUAGE="VBScript">
<!--
Dim opis
opis = navigator.appName & " " & navigator.appVersion
If InStr(navigator.userAgent, "Windows") > 0 Then
  opis = opis & " (Windows)"
End If
document.write "Twoja przegl¹darka: " & opis
-->
</SCRIPT>
