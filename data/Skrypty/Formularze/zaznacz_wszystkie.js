<SCRIPT LANGUAGE="JavaScript">
<!--
function zaznaczWszystkie(formularz, stan) {
  for (var i = 0; i < formularz.elements.length; i++) {
    if (formularz.elements[i].type == "checkbox") formularz.elements[i].checked = stan;
  }
}
//-->
</SCRIPT>
<FORM NAME="lista">
<INPUT TYPE="checkbox" onClick="zaznaczWszystkie(this.form, this.checked)"> <B>wszystkie</B><BR>
<INPUT TYPE="checkbox" NAME="p1"> pierwszy<BR>
<INPUT TYPE="checkbox" NAME="p2"> drugi<BR>
<INPUT TYPE="checkbox" NAME="p3"> trzeci
</FORM>
