[APLET]
opis=Pokaz slajdów: obrazki zmieniaj¹ siê co kilka sekund.ÿþPodaj pliki obrazków i czas wyœwietlania jednego slajdu.ÿþPlik klasy Pokaz.class trzeba umieœciæ w katalogu aplety/pokaz.
height=240
width=320
id=pokaz
vspace=10
hspace=10
dir=pokaz
files=4
params=5

[FILES]
file1=Pokaz.class
file2=slajd1.png
file3=slajd2.png
file4=slajd3.png

[PARAM1]
type=0
opis=Pierwszy obrazek
default=slajd1.png
name=obraz1

[PARAM2]
type=0
opis=Drugi obrazek
default=slajd2.png
name=obraz2

[PARAM3]
type=0
opis=Trzeci obrazek (mo¿na pomin¹æ)
default=slajd3.png
name=obraz3
required=n
checked=t

[PARAM4]
type=1
opis=Czas wyœwietlania slajdu w sekundach
default=3
name=czas

[PARAM5]
type=2
opis=Tytu³ pokazu wyœwietlany nad obrazkami
default=Moje zdjêcia
name=tytul
required=n
checked=n
