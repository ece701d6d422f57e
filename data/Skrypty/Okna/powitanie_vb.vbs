<SCRIPT LANGUAGE="VBScript">
<!--
Sub window_onLoad()
  MsgBox "Witaj na mojej stronie!", vbInformation, "Powitanie"
End Sub
-->
</SCRIPT>
