#!/usr/bin/env bash
# Draws the small picture gallery shipped in data/galerie (our own simple pictures) and writes
# its category files. Run from the repository's top folder; needs ImageMagick's "convert".
set -euo pipefail
out=data/galerie/obrazki
mkdir -p "$out"
strip=(-strip -define png:exclude-chunks=date,time)

# Icons.
convert -size 32x32 radial-gradient:'#FFB0B0'-'#C00000' \
  \( -size 32x32 xc:black -fill white -draw 'circle 15.5,15.5 15.5,1' \) \
  -alpha off -compose CopyOpacity -composite "${strip[@]}" "$out/kula.png"
convert -size 32x32 xc:none -fill '#FFD700' -stroke '#B8860B' \
  -draw 'polygon 16,1 20,12 31,12 22,19 26,30 16,23 6,30 10,19 1,12 12,12' \
  "${strip[@]}" "$out/gwiazda.gif"
convert -size 24x24 xc:none -fill '#2060C0' \
  -draw 'polygon 2,8 12,8 12,2 22,12 12,22 12,16 2,16' "${strip[@]}" "$out/strzalka.gif"
convert -size 24x24 xc:none -fill '#208020' -draw 'roundrectangle 0,0 23,23 4,4' \
  -fill white -draw 'rectangle 10,4 13,19' -draw 'rectangle 4,10 19,13' \
  "${strip[@]}" "$out/plus.gif"

# Lines.
convert -size 400x6 gradient:'#0000C0'-'#00C0FF' "${strip[@]}" "$out/linia_niebieska.png"
convert -size 400x4 xc:'#808080' -fill '#E0E0E0' -draw 'line 0,0 399,0' "${strip[@]}" \
  "$out/linia_szara.gif"
convert -size 400x8 xc:white -fill '#C00000' \
  -draw 'circle 4,4 4,1' -draw 'circle 20,4 20,1' -draw 'circle 36,4 36,1' \
  -draw 'circle 52,4 52,1' -draw 'circle 68,4 68,1' "${strip[@]}" "$out/kropki.gif"

# Backgrounds.
convert -size 16x16 pattern:checkerboard -fill '#F0F0FF' -opaque white \
  -fill '#E0E0F0' -opaque black "${strip[@]}" "$out/tlo_kratka.png"
convert -size 64x64 gradient:'#FFFFF0'-'#F0E8C8' "${strip[@]}" "$out/tlo_papier.png"

# The categories: names in Windows-1250, entries relative to the program folder, CR LF.
crlf() { sed 's/$/\r/'; }
printf '%s\n' Ikony Linie 'Tła' | iconv -f utf-8 -t cp1250 | crlf > data/galerie/_img.lst
printf 'galerie/obrazki/%s\n' kula.png gwiazda.gif strzalka.gif plus.gif | crlf > data/galerie/Ikony.kat
printf 'galerie/obrazki/%s\n' linia_niebieska.png linia_szara.gif kropki.gif | crlf > data/galerie/Linie.kat
printf 'galerie/obrazki/%s\n' tlo_kratka.png tlo_papier.png | crlf > 'data/galerie/Tła.kat'
