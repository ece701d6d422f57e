<FORM>
<INPUT TYPE="button" VALUE="&lt;&lt; Wstecz" onClick="history.back()">
<INPUT TYPE="button" VALUE="Odœwie¿" onClick="location.reload()">
<INPUT TYPE="button" VALUE="Dalej &gt;&gt;" onClick="history.forward()">
</FORM>
