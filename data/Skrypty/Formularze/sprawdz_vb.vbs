<SCRIPT LANGUAGE="VBScript">
<!--
Function dane_onSubmit()
  If Trim(document.dane.imie.value) = "" Then
    MsgBox "Wpisz swoje imiê.", vbExclamation, "Formularz"
    dane_onSubmit = False
  Else
    dane_onSubmit = True
  End If
End Function
-->
</SCRIPT>
<FORM NAME="dane" ACTION="wyslij.asp" METHOD="post">
Imiê: <INPUT TYPE="text" NAME="imie"> <INPUT TYPE="submit" VALUE="Wyœlij">
</FORM>
