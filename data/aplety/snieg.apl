[APLET]
opis=Padaj¹cy œnieg na tle obrazka.ÿþTen aplet nie wymaga ustawieñ: liczba p³atków jest sta³a.ÿþPlik klasy Snieg.class trzeba umieœciæ w katalogu aplety/snieg.
alt=Padaj¹cy œnieg
height=200
width=300
dir=snieg
files=2
params=1

[FILES]
file1=Snieg.class
file2=tlo.png

[PARAM1]
type=5
opis=Liczba p³atków
default=100
name=platki
