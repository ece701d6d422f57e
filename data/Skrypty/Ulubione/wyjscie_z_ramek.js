<SCRIPT LANGUAGE="JavaScript">
<!--
if (top != self) top.location.href = self.location.href;
//-->
</SCRIPT>
