#!/bin/sh
# Przykładowe narzędzie użytkownika programu VORNA (menu Narzędzia > Własne).
# Kopiuje pliki podane jako parametry do nowego katalogu w ~/vorna-kopie,
# nazwanego datą i godziną, a potem otwiera ten katalog w menedżerze plików.
# Każdy plik przychodzi jako osobny parametr, więc spacje w nazwach nie przeszkadzają.
[ "$#" -eq 0 ] && exit 0
cel="$HOME/vorna-kopie/$(date +%Y-%m-%d_%H%M%S)"
mkdir -p "$cel" || exit 1
for plik in "$@"; do
  [ -f "$plik" ] && cp -p -- "$plik" "$cel/"
done
command -v xdg-open >/dev/null 2>&1 && xdg-open "$cel" >/dev/null 2>&1 &
exit 0
