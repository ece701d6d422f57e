<SCRIPT LANGUAGE="VBScript">
<!--
document.write "Dziœ jest " & FormatDateTime(Date, vbLongDate) & ", godzina " & FormatDateTime(Time, vbShortTime)
-->
</SCRIPT>
