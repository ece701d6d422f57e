[APLET]
opis=Zegar ze wskazówkami, rysowany na tarczy z obrazka.ÿþPokazuje czas komputera, na którym ogl¹dana jest strona.ÿþPlik klasy Zegar.class trzeba umieœciæ w katalogu aplety/zegar.
alt=Zegar
align=middle
height=150
width=150
dir=zegar
files=2
params=3

[FILES]
file1=Zegar.class
file2=tarcza.png

[PARAM1]
type=3
opis=Kolor wskazówek (nazwa koloru, np. Black)
default=Black
name=wskazowki
required=t

[PARAM2]
type=4
opis=Zegar 12- czy 24-godzinny
default=24
values=12+24+
name=format
required=t

[PARAM3]
type=0
opis=Obrazek tarczy zegara
default=tarcza.png
name=tarcza
required=n
checked=t
