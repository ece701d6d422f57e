<SCRIPT LANGUAGE="JavaScript">
<!--
function sprawdzFormularz(formularz) {
  var wymagane = new Array("imie", "nazwisko", "email");
  for (var i = 0; i < wymagane.length; i++) {
    var pole = formularz.elements[wymagane[i]];
    if (pole && pole.value.replace(/\s+/g, "") == "") {
      alert("Wype³nij pole: " + wymagane[i]);
      pole.focus();
      return false;
    }
  }
  return true;
}
//-->
</SCRIPT>
<FORM ACTION="wyslij.php" METHOD="post" onSubmit="return sprawdzFormularz(this)">
Imiê: <INPUT TYPE="text" NAME="imie"><BR>
Nazwisko: <INPUT TYPE="text" NAME="nazwisko"><BR>
E-mail: <INPUT TYPE="text" NAME="email"><BR>
<INPUT TYPE="submit" VALUE="Wyœlij">
</FORM>
