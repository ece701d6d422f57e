[APLET]
opis=Przewijany napis: tekst z pliku przesuwa siê po pasku.ÿþKolor podaje siê jako R,G,B (np. 255,255,0).ÿþPlik klasy Napisy.class trzeba umieœciæ w katalogu aplety/napisy.
alt=Przewijany napis
align=left
height=40
width=400
vspace=5
hspace=5
dir=napisy
files=3
params=5

[FILES]
file1=Napisy.class
file2=tekst.txt
file3=tlo.gif

[PARAM1]
type=0
opis=Plik z tekstem napisu
default=tekst.txt
name=plik

[PARAM2]
type=1
opis=Szybkoœæ przesuwania (1-10)
default=5
name=predkosc

[PARAM3]
type=3
opis=Kolor liter jako R,G,B
default=255,255,0
name=kolor

[PARAM4]
type=4
opis=Kierunek przesuwania napisu
default=w lewo
values=w lewo+w prawo+w górê+w dó³+
name=kierunek

[PARAM5]
opis=Czcionka napisu
default=Arial
name=czcionka
required=n
checked=t
