<SCRIPT LANGUAGE="JavaScript">
<!--
function dodajDoUlubionych() {
  var adres = window.location.href, tytul = document.title;
  try {
    if (window.external && ("AddFavorite" in window.external)) {
      window.external.AddFavorite(adres, tytul);
      return false;
    }
  } catch (e) {
  }
  alert("Naciœnij Ctrl+D, aby dodaæ tê stronê do ulubionych.");
  return false;
}
//-->
</SCRIPT>
<A HREF="#" onClick="return dodajDoUlubionych()">Dodaj do ulubionych</A>
