#!/usr/bin/env python3
"""Writes vorna's shipped tag dictionary into data/dane/.

tagi.dat lists the tags; for every tag T, T.par lists its attributes and T.ops describes it;
for every attribute A with a fixed set of values, A.val lists them. The re-edit dialog's help
text goes to data/dane/opisy/reedycja.txt. All files are Windows-1250 text with CR LF after
every line, the last one included.

The re-edit dialog finds attributes in a tag by plain substring matching, in the order of the
.par file, so a name that holds another name (VALIGN holds ALIGN, WIDTH holds ID) is listed
before it; attributes of the tag itself come before the common ones.

Run from anywhere: python3 tools/make_dictionary.py
The shipped dictionary is this one extended with current HTML: run
tools/make_html5_dictionary.py afterwards (it writes these files again with what it adds).
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DANE = os.path.join(ROOT, "data", "dane")

TAGS = """A ABBR ADDRESS APPLET AREA B BASE BASEFONT BDO BGSOUND BIG BLOCKQUOTE BODY BR BUTTON
CAPTION CENTER CITE CODE COL COLGROUP DD DEL DFN DIR DIV DL DT EM EMBED FIELDSET FONT FORM
FRAME FRAMESET H1 H2 H3 H4 H5 H6 HEAD HR HTML I IFRAME IMG INPUT INS ISINDEX KBD LABEL LEGEND
LI LINK MAP MARQUEE MENU META NOFRAMES NOSCRIPT OBJECT OL OPTGROUP OPTION P PARAM PRE Q S SAMP
SCRIPT SELECT SMALL SPAN STRIKE STRONG STYLE SUB SUP TABLE TBODY TD TEXTAREA TFOOT TH THEAD
TITLE TR TT U UL VAR""".split()

CORE = ["ID", "CLASS", "STYLE", "TITLE"]
I18N = ["LANG", "DIR"]
EVENTS = ["ONCLICK", "ONDBLCLICK", "ONMOUSEDOWN", "ONMOUSEUP", "ONMOUSEOVER", "ONMOUSEMOVE",
          "ONMOUSEOUT", "ONKEYPRESS", "ONKEYDOWN", "ONKEYUP"]
ATTRS = CORE + I18N + EVENTS
FOCUS = ["ACCESSKEY", "TABINDEX", "ONFOCUS", "ONBLUR"]
CELLHALIGN = ["ALIGN", "VALIGN", "CHAR", "CHAROFF"]

OWN = {
    "A": ["HREF", "NAME", "TARGET", "HREFLANG", "TYPE", "REL", "REV", "CHARSET", "SHAPE",
          "COORDS"] + FOCUS,
    "APPLET": ["CODE", "CODEBASE", "ARCHIVE", "OBJECT", "NAME", "WIDTH", "HEIGHT", "ALIGN", "ALT",
               "HSPACE", "VSPACE"],
    "AREA": ["HREF", "NOHREF", "ALT", "SHAPE", "COORDS", "TARGET"] + FOCUS,
    "BASE": ["HREF", "TARGET"],
    "BASEFONT": ["SIZE", "COLOR", "FACE"],
    "BDO": ["DIR", "LANG"],
    "BGSOUND": ["SRC", "LOOP", "BALANCE", "VOLUME"],
    "BLOCKQUOTE": ["CITE"],
    "BODY": ["BGCOLOR", "BACKGROUND", "TEXT", "LINK", "VLINK", "ALINK", "LEFTMARGIN",
             "TOPMARGIN", "MARGINWIDTH", "MARGINHEIGHT", "BGPROPERTIES", "ONLOAD", "ONUNLOAD"],
    "BR": ["CLEAR"],
    "BUTTON": ["NAME", "VALUE", "TYPE", "DISABLED"] + FOCUS,
    "CAPTION": ["ALIGN"],
    "COL": ["SPAN", "WIDTH"] + CELLHALIGN,
    "COLGROUP": ["SPAN", "WIDTH"] + CELLHALIGN,
    "DEL": ["CITE", "DATETIME"],
    "DIR": ["COMPACT"],
    "DIV": ["ALIGN"],
    "DL": ["COMPACT"],
    "EMBED": ["SRC", "WIDTH", "HEIGHT", "TYPE", "AUTOSTART", "LOOP", "HIDDEN", "VOLUME",
              "PLUGINSPAGE", "NAME", "ALIGN", "BORDER", "HSPACE", "VSPACE"],
    "FONT": ["SIZE", "COLOR", "FACE"],
    "FORM": ["ACTION", "METHOD", "ENCTYPE", "ACCEPT-CHARSET", "ACCEPT", "NAME", "TARGET",
             "ONSUBMIT", "ONRESET"],
    "FRAME": ["SRC", "NAME", "FRAMEBORDER", "MARGINWIDTH", "MARGINHEIGHT", "NORESIZE",
              "SCROLLING", "LONGDESC", "BORDERCOLOR"],
    "FRAMESET": ["ROWS", "COLS", "FRAMEBORDER", "BORDER", "FRAMESPACING", "BORDERCOLOR",
                 "ONLOAD", "ONUNLOAD"],
    "H1": ["ALIGN"], "H2": ["ALIGN"], "H3": ["ALIGN"], "H4": ["ALIGN"], "H5": ["ALIGN"],
    "H6": ["ALIGN"],
    "HEAD": ["PROFILE"],
    "HR": ["ALIGN", "NOSHADE", "SIZE", "WIDTH", "COLOR"],
    "HTML": ["VERSION"],
    "IFRAME": ["SRC", "NAME", "WIDTH", "HEIGHT", "FRAMEBORDER", "MARGINWIDTH", "MARGINHEIGHT",
               "SCROLLING", "ALIGN", "LONGDESC"],
    "IMG": ["SRC", "ALT", "WIDTH", "HEIGHT", "BORDER", "ALIGN", "HSPACE", "VSPACE", "USEMAP",
            "ISMAP", "LOWSRC", "NAME", "LONGDESC"],
    "INPUT": ["TYPE", "NAME", "VALUE", "SIZE", "MAXLENGTH", "CHECKED", "DISABLED", "READONLY",
              "SRC", "ALT", "ALIGN", "ACCEPT", "USEMAP"] + FOCUS + ["ONSELECT", "ONCHANGE"],
    "INS": ["CITE", "DATETIME"],
    "ISINDEX": ["PROMPT"],
    "LABEL": ["FOR", "ACCESSKEY", "ONFOCUS", "ONBLUR"],
    "LEGEND": ["ALIGN", "ACCESSKEY"],
    "LI": ["TYPE", "VALUE"],
    "LINK": ["HREF", "REL", "REV", "TYPE", "MEDIA", "HREFLANG", "CHARSET", "TARGET"],
    "MAP": ["NAME"],
    "MARQUEE": ["BEHAVIOR", "DIRECTION", "LOOP", "SCROLLAMOUNT", "SCROLLDELAY", "BGCOLOR",
                "WIDTH", "HEIGHT", "HSPACE", "VSPACE", "ALIGN", "TRUESPEED"],
    "MENU": ["COMPACT"],
    "META": ["NAME", "HTTP-EQUIV", "CONTENT", "SCHEME"],
    "OBJECT": ["CLASSID", "CODEBASE", "DATA", "TYPE", "CODETYPE", "ARCHIVE", "DECLARE",
               "STANDBY", "WIDTH", "HEIGHT", "ALIGN", "BORDER", "HSPACE", "VSPACE", "USEMAP",
               "NAME", "TABINDEX"],
    "OL": ["TYPE", "START", "COMPACT"],
    "OPTGROUP": ["LABEL", "DISABLED"],
    "OPTION": ["VALUE", "SELECTED", "DISABLED", "LABEL"],
    "P": ["ALIGN"],
    "PARAM": ["NAME", "VALUE", "VALUETYPE", "TYPE"],
    "PRE": ["WIDTH"],
    "Q": ["CITE"],
    "SCRIPT": ["TYPE", "LANGUAGE", "SRC", "CHARSET", "DEFER", "EVENT", "FOR"],
    "SELECT": ["NAME", "SIZE", "MULTIPLE", "DISABLED", "TABINDEX", "ONFOCUS", "ONBLUR",
               "ONCHANGE"],
    "STYLE": ["TYPE", "MEDIA", "TITLE"],
    "TABLE": ["WIDTH", "HEIGHT", "BORDER", "CELLSPACING", "CELLPADDING", "ALIGN", "BGCOLOR",
              "BACKGROUND", "BORDERCOLOR", "FRAME", "RULES", "SUMMARY"],
    "TBODY": CELLHALIGN, "TFOOT": CELLHALIGN, "THEAD": CELLHALIGN,
    "TD": ["COLSPAN", "ROWSPAN", "WIDTH", "HEIGHT", "ALIGN", "VALIGN", "BGCOLOR", "BACKGROUND",
           "BORDERCOLOR", "NOWRAP", "ABBR", "AXIS", "HEADERS", "SCOPE", "CHAR", "CHAROFF"],
    "TEXTAREA": ["NAME", "ROWS", "COLS", "WRAP", "DISABLED", "READONLY"] + FOCUS +
                ["ONSELECT", "ONCHANGE"],
    "TR": ["ALIGN", "VALIGN", "BGCOLOR", "BORDERCOLOR", "CHAR", "CHAROFF"],
    "UL": ["TYPE", "COMPACT"],
}
OWN["TH"] = OWN["TD"]

# The common attributes each tag takes after its own ones.
COMMON = {tag: ATTRS for tag in TAGS}
COMMON.update({
    "APPLET": CORE, "BASE": [], "BASEFONT": ["ID"], "BDO": CORE, "BGSOUND": [], "BR": CORE,
    "EMBED": CORE, "FONT": CORE + I18N, "FRAME": CORE, "FRAMESET": CORE, "HEAD": I18N,
    "HR": CORE + EVENTS, "HTML": I18N, "IFRAME": CORE, "ISINDEX": CORE + I18N,
    "MARQUEE": CORE, "META": I18N, "PARAM": ["ID"], "SCRIPT": [], "STYLE": I18N,
    "TITLE": I18N,
})

COLOURS = ["black", "silver", "gray", "white", "maroon", "red", "purple", "fuchsia", "green",
           "lime", "olive", "yellow", "navy", "blue", "teal", "aqua"]

VALUES = {
    "ALIGN": ["left", "center", "right", "justify", "top", "middle", "bottom", "baseline",
              "absmiddle", "absbottom", "texttop", "char"],
    "VALIGN": ["top", "middle", "bottom", "baseline"],
    "TYPE": ["text", "password", "checkbox", "radio", "submit", "reset", "button", "file",
             "hidden", "image", "1", "a", "A", "i", "I", "disc", "circle", "square",
             "text/javascript", "text/vbscript", "text/css", "text/html", "image/gif",
             "image/jpeg", "audio/midi", "audio/x-wav", "application/x-shockwave-flash"],
    "METHOD": ["get", "post"],
    "TARGET": ["_blank", "_self", "_parent", "_top"],
    "SCROLLING": ["yes", "no", "auto"],
    "SHAPE": ["rect", "circle", "poly", "default"],
    "CLEAR": ["left", "right", "all", "none"],
    "DIR": ["ltr", "rtl"],
    "FRAME": ["void", "above", "below", "hsides", "lhs", "rhs", "vsides", "box", "border"],
    "RULES": ["none", "groups", "rows", "cols", "all"],
    "BEHAVIOR": ["scroll", "slide", "alternate"],
    "DIRECTION": ["left", "right", "up", "down"],
    "FRAMEBORDER": ["1", "0", "yes", "no"],
    "SCOPE": ["row", "col", "rowgroup", "colgroup"],
    "VALUETYPE": ["data", "ref", "object"],
    "ENCTYPE": ["application/x-www-form-urlencoded", "multipart/form-data", "text/plain"],
    "LANGUAGE": ["JavaScript", "VBScript", "JScript"],
    "WRAP": ["off", "soft", "hard", "virtual", "physical"],
    "REL": ["stylesheet", "alternate", "start", "next", "prev", "contents", "index",
            "glossary", "copyright", "chapter", "section", "subsection", "appendix", "help",
            "bookmark", '"shortcut icon"'],
    "MEDIA": ["screen", "print", "projection", "braille", "aural", "tv", "handheld", "all"],
    "HTTP-EQUIV": ["Content-Type", "Content-Language", "Content-Script-Type",
                   "Content-Style-Type", "Refresh", "Expires", "Pragma", "Set-Cookie",
                   "Window-target"],
    "LOOP": ["-1", "infinite", "1", "2", "3"],
    "AUTOSTART": ["true", "false"],
    "HIDDEN": ["true", "false"],
    "BGPROPERTIES": ["fixed"],
    "CHARSET": ["windows-1250", "iso-8859-2", "utf-8", "iso-8859-1"],
    "ACCEPT-CHARSET": ["windows-1250", "iso-8859-2", "utf-8", "iso-8859-1"],
    "LANG": ["pl", "en", "de", "fr", "ru", "cs", "sk"],
    "HREFLANG": ["pl", "en", "de", "fr", "ru", "cs", "sk"],
    "SIZE": ["1", "2", "3", "4", "5", "6", "7", "+1", "+2", "-1", "-2"],
    "FACE": ["Arial", "Verdana", "Tahoma", '"Times New Roman"', '"Courier New"', "Georgia",
             "Helvetica", "sans-serif", "serif", "monospace"],
    "METHOD_": [],
}
VALUES["REV"] = VALUES["REL"]
del VALUES["METHOD_"]
for colour_attribute in ["COLOR", "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK", "BORDERCOLOR"]:
    VALUES[colour_attribute] = COLOURS

DESCRIPTIONS = {
    "A": ["<A> - odsyłacz (łącze) albo kotwica.",
          "HREF podaje adres, do którego prowadzi łącze; NAME nadaje nazwę miejscu w dokumencie,",
          "do którego można potem skoczyć; TARGET wybiera okno lub ramkę docelową.",
          'Przykład: <A HREF="strona.html" TARGET=_blank>Następna strona</A>'],
    "ABBR": ["<ABBR> - skrót; w atrybucie TITLE można podać jego pełne brzmienie.",
             'Przykład: <ABBR TITLE="i tak dalej">itd.</ABBR>'],
    "ADDRESS": ["<ADDRESS> - dane kontaktowe autora strony, zwykle pisane kursywą.",
                "Przykład: <ADDRESS>Jan Kowalski, jan@example.com</ADDRESS>"],
    "APPLET": ["<APPLET> - wstawia do strony aplet Javy. CODE podaje plik klasy, WIDTH i HEIGHT",
               "rozmiar obszaru apletu; parametry przekazuje się znacznikami <PARAM>.",
               'Przykład: <APPLET CODE="Zegar.class" WIDTH=200 HEIGHT=100></APPLET>'],
    "AREA": ["<AREA> - aktywny obszar mapy odsyłaczy (wewnątrz <MAP>). SHAPE podaje kształt,",
             "COORDS współrzędne, HREF adres łącza. Nie ma znacznika zamykającego.",
             'Przykład: <AREA SHAPE=rect COORDS="0,0,50,20" HREF="start.html" ALT="Start">'],
    "B": ["<B> - tekst pogrubiony.", "Przykład: <B>ważne</B>"],
    "BASE": ["<BASE> - w nagłówku strony podaje adres bazowy dla adresów względnych",
             "i domyślne okno docelowe łączy. Nie ma znacznika zamykającego.",
             'Przykład: <BASE HREF="http://www.example.com/" TARGET=_top>'],
    "BASEFONT": ["<BASEFONT> - domyślna wielkość, kolor i krój pisma całej strony.",
                 "Przykład: <BASEFONT SIZE=3 FACE=Arial>"],
    "BDO": ["<BDO> - wymusza kierunek pisania tekstu (DIR=ltr lub DIR=rtl).",
            "Przykład: <BDO DIR=rtl>tekst od prawej</BDO>"],
    "BGSOUND": ["<BGSOUND> - dźwięk odtwarzany w tle strony (rozszerzenie Internet Explorera).",
                "LOOP podaje liczbę powtórzeń, -1 oznacza bez końca.",
                'Przykład: <BGSOUND SRC="muzyka.mid" LOOP=-1>'],
    "BIG": ["<BIG> - tekst nieco większy od otaczającego.", "Przykład: <BIG>duży napis</BIG>"],
    "BLOCKQUOTE": ["<BLOCKQUOTE> - dłuższy cytat, wyświetlany jako wcięty akapit;",
                   "CITE może podać adres źródła.",
                   "Przykład: <BLOCKQUOTE>Litwo! Ojczyzno moja!</BLOCKQUOTE>"],
    "BODY": ["<BODY> - treść dokumentu. Atrybuty ustalają kolor tła (BGCOLOR), obrazek tła",
             "(BACKGROUND), kolor tekstu (TEXT) i kolory łączy (LINK, VLINK, ALINK).",
             "Przykład: <BODY BGCOLOR=white TEXT=black LINK=blue>"],
    "BR": ["<BR> - przejście do nowej linii. CLEAR pozwala zacząć nową linię poniżej",
           "obrazków oblewanych tekstem. Nie ma znacznika zamykającego.",
           "Przykład: pierwsza linia<BR>druga linia"],
    "BUTTON": ["<BUTTON> - przycisk formularza, który może zawierać tekst i obrazki.",
               "TYPE=submit wysyła formularz, reset go czyści, button nic nie robi sam.",
               "Przykład: <BUTTON TYPE=submit NAME=ok>Wyślij</BUTTON>"],
    "CAPTION": ["<CAPTION> - tytuł tabeli; stoi zaraz po <TABLE>.",
                "Przykład: <TABLE><CAPTION>Cennik</CAPTION>...</TABLE>"],
    "CENTER": ["<CENTER> - wyśrodkowuje zawartość (lepiej używać ALIGN=center lub stylu).",
               "Przykład: <CENTER>Tytuł strony</CENTER>"],
    "CITE": ["<CITE> - tytuł dzieła lub źródło cytatu, zwykle kursywą.",
             "Przykład: <CITE>Pan Tadeusz</CITE>"],
    "CODE": ["<CODE> - fragment kodu programu, pisany czcionką o stałej szerokości.",
             "Przykład: <CODE>x = x + 1;</CODE>"],
    "COL": ["<COL> - atrybuty jednej lub kilku (SPAN) kolumn tabeli. Nie ma znacznika",
            "zamykającego.", "Przykład: <COL WIDTH=100 ALIGN=right>"],
    "COLGROUP": ["<COLGROUP> - grupa kolumn tabeli o wspólnych atrybutach.",
                 "Przykład: <COLGROUP SPAN=2 WIDTH=80></COLGROUP>"],
    "DD": ["<DD> - opis terminu na liście definicji <DL>.",
           "Przykład: <DL><DT>HTML<DD>język opisu stron</DL>"],
    "DEL": ["<DEL> - tekst usunięty z dokumentu (zwykle przekreślony);",
            "DATETIME podaje czas zmiany.", "Przykład: <DEL>stara cena</DEL>"],
    "DFN": ["<DFN> - termin definiowany w danym miejscu tekstu.",
            "Przykład: <DFN>Piksel</DFN> to najmniejszy punkt obrazu."],
    "DIR": ["<DIR> - lista katalogowa krótkich pozycji (przestarzała, lepiej <UL>).",
            "Przykład: <DIR><LI>a.html<LI>b.html</DIR>"],
    "DIV": ["<DIV> - blok grupujący część strony, np. w celu nadania jej stylu",
            "lub wyrównania.", "Przykład: <DIV ALIGN=center>Treść</DIV>"],
    "DL": ["<DL> - lista definicji złożona z par <DT> (termin) i <DD> (opis).",
           "Przykład: <DL><DT>CSS<DD>arkusze stylów</DL>"],
    "DT": ["<DT> - termin na liście definicji <DL>.",
           "Przykład: <DL><DT>WWW<DD>sieć stron</DL>"],
    "EM": ["<EM> - wyróżnienie, zwykle kursywą.", "Przykład: To jest <EM>bardzo</EM> ważne."],
    "EMBED": ["<EMBED> - osadza w stronie plik odtwarzany wtyczką przeglądarki (dźwięk,",
              "film, animacja). AUTOSTART decyduje o samoczynnym odtwarzaniu.",
              'Przykład: <EMBED SRC="dzwiek.mid" AUTOSTART=true HIDDEN=true>'],
    "FIELDSET": ["<FIELDSET> - ramka grupująca pola formularza; tytuł nadaje jej <LEGEND>.",
                 "Przykład: <FIELDSET><LEGEND>Adres</LEGEND>...</FIELDSET>"],
    "FONT": ["<FONT> - wielkość (SIZE od 1 do 7), kolor (COLOR) i krój (FACE) pisma.",
             "Przykład: <FONT SIZE=4 COLOR=red FACE=Arial>Uwaga!</FONT>"],
    "FORM": ["<FORM> - formularz. ACTION podaje adres programu, który odbierze dane,",
             "METHOD sposób wysłania (get lub post).",
             'Przykład: <FORM ACTION="/cgi-bin/zapisz" METHOD=post>...</FORM>'],
    "FRAME": ["<FRAME> - jedna ramka w układzie <FRAMESET>; SRC podaje stronę ramki,",
              "NAME jej nazwę, do której mogą się odwoływać łącza.",
              'Przykład: <FRAME SRC="menu.html" NAME=menu SCROLLING=no>'],
    "FRAMESET": ["<FRAMESET> - podział okna na ramki: ROWS dzieli je na wiersze,",
                 "COLS na kolumny. Zastępuje <BODY>.",
                 'Przykład: <FRAMESET COLS="150,*"><FRAME SRC="menu.html">'
                 '<FRAME SRC="tresc.html"></FRAMESET>'],
    "HEAD": ["<HEAD> - nagłówek dokumentu: tytuł, znaczniki META, style i skrypty.",
             "Przykład: <HEAD><TITLE>Moja strona</TITLE></HEAD>"],
    "HR": ["<HR> - pozioma linia oddzielająca części strony. Nie ma znacznika zamykającego.",
           "Przykład: <HR WIDTH=80% SIZE=2 NOSHADE>"],
    "HTML": ["<HTML> - obejmuje cały dokument HTML.",
             "Przykład: <HTML><HEAD>...</HEAD><BODY>...</BODY></HTML>"],
    "I": ["<I> - tekst pochylony (kursywa).", "Przykład: <I>kursywa</I>"],
    "IFRAME": ["<IFRAME> - ramka pływająca: inna strona pokazana w prostokącie wewnątrz",
               "bieżącej.", 'Przykład: <IFRAME SRC="reklama.html" WIDTH=300 HEIGHT=100></IFRAME>'],
    "IMG": ["<IMG> - obrazek. SRC podaje plik, ALT tekst zastępczy, WIDTH i HEIGHT",
            "rozmiar, BORDER grubość ramki. Nie ma znacznika zamykającego.",
            'Przykład: <IMG SRC="logo.gif" ALT="Logo firmy" WIDTH=120 HEIGHT=60 BORDER=0>'],
    "INPUT": ["<INPUT> - pole formularza; TYPE wybiera rodzaj: pole tekstowe, hasło, pole",
              "wyboru, przycisk opcji, przycisk wysyłania i inne. Nie ma znacznika zamykającego.",
              "Przykład: <INPUT TYPE=text NAME=imie SIZE=20 MAXLENGTH=40>"],
    "INS": ["<INS> - tekst dopisany do dokumentu (zwykle podkreślony).",
            "Przykład: <INS>nowa cena</INS>"],
    "ISINDEX": ["<ISINDEX> - jednowierszowe pole wyszukiwania (przestarzałe, lepiej <FORM>).",
                'Przykład: <ISINDEX PROMPT="Szukaj:">'],
    "KBD": ["<KBD> - tekst wpisywany przez użytkownika z klawiatury.",
            "Przykład: Naciśnij <KBD>Ctrl+S</KBD>."],
    "LABEL": ["<LABEL> - etykieta pola formularza; FOR podaje ID pola, które wybiera",
              "kliknięcie w etykietę.",
              "Przykład: <LABEL FOR=imie>Imię:</LABEL><INPUT ID=imie NAME=imie>"],
    "LEGEND": ["<LEGEND> - tytuł ramki <FIELDSET>.",
               "Przykład: <FIELDSET><LEGEND>Dane osobowe</LEGEND>...</FIELDSET>"],
    "LI": ["<LI> - pozycja listy <UL>, <OL>, <MENU> lub <DIR>.",
           "Przykład: <UL><LI>pierwsza<LI>druga</UL>"],
    "LINK": ["<LINK> - w nagłówku wiąże dokument z innym plikiem, najczęściej z arkuszem",
             "stylów. Nie ma znacznika zamykającego.",
             'Przykład: <LINK REL=stylesheet TYPE="text/css" HREF="styl.css">'],
    "MAP": ["<MAP> - mapa odsyłaczy złożona z obszarów <AREA>; obrazek wskazuje ją",
            "atrybutem USEMAP.",
            'Przykład: <MAP NAME=mapa><AREA SHAPE=circle COORDS="50,50,20" HREF="a.html"></MAP>'],
    "MARQUEE": ["<MARQUEE> - przesuwający się napis (rozszerzenie Internet Explorera).",
                "BEHAVIOR wybiera sposób ruchu, DIRECTION kierunek, SCROLLAMOUNT szybkość.",
                "Przykład: <MARQUEE BEHAVIOR=scroll DIRECTION=left>Witamy!</MARQUEE>"],
    "MENU": ["<MENU> - lista krótkich pozycji menu (przestarzała, lepiej <UL>).",
             "Przykład: <MENU><LI>Start<LI>Kontakt</MENU>"],
    "META": ["<META> - informacje o dokumencie w nagłówku: słowa kluczowe, opis, autor,",
             "strona kodowa (HTTP-EQUIV). Nie ma znacznika zamykającego.",
             'Przykład: <META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">'],
    "NOFRAMES": ["<NOFRAMES> - treść dla przeglądarek, które nie pokazują ramek.",
                 "Przykład: <NOFRAMES>Twoja przeglądarka nie obsługuje ramek.</NOFRAMES>"],
    "NOSCRIPT": ["<NOSCRIPT> - treść dla przeglądarek z wyłączonymi skryptami.",
                 "Przykład: <NOSCRIPT>Włącz obsługę JavaScriptu.</NOSCRIPT>"],
    "OBJECT": ["<OBJECT> - osadza obiekt: kontrolkę ActiveX, film, aplet lub inną stronę.",
               "CLASSID lub DATA wskazują obiekt, parametry przekazuje się znacznikami <PARAM>.",
               'Przykład: <OBJECT DATA="film.avi" TYPE="video/avi" WIDTH=320 HEIGHT=240></OBJECT>'],
    "OL": ["<OL> - lista numerowana; TYPE wybiera sposób numerowania (1, a, A, i, I),",
           "START numer pierwszej pozycji.",
           "Przykład: <OL TYPE=A><LI>pierwszy<LI>drugi</OL>"],
    "OPTGROUP": ["<OPTGROUP> - grupa pozycji listy <SELECT> z tytułem LABEL.",
                 'Przykład: <OPTGROUP LABEL="Owoce"><OPTION>jabłko</OPTGROUP>'],
    "OPTION": ["<OPTION> - pozycja listy wyboru <SELECT>; SELECTED zaznacza ją na początku.",
               "Przykład: <SELECT NAME=kolor><OPTION VALUE=r SELECTED>czerwony</SELECT>"],
    "P": ["<P> - akapit tekstu; ALIGN wyrównuje go do lewej, do prawej, do środka",
          "lub do obu marginesów.", "Przykład: <P ALIGN=justify>Treść akapitu.</P>"],
    "PARAM": ["<PARAM> - parametr apletu <APPLET> lub obiektu <OBJECT>: nazwa i wartość.",
              "Nie ma znacznika zamykającego.",
              "Przykład: <PARAM NAME=kolor VALUE=red>"],
    "PRE": ["<PRE> - tekst sformatowany wcześniej: odstępy i końce linii zostają",
            "zachowane, czcionka ma stałą szerokość.",
            "Przykład: <PRE>a    b    c</PRE>"],
    "Q": ["<Q> - krótki cytat w tekście; przeglądarka może dodać cudzysłów.",
          "Przykład: Powiedział <Q>dzień dobry</Q> i wyszedł."],
    "S": ["<S> - tekst przekreślony.", "Przykład: <S>99 zł</S> 79 zł"],
    "SAMP": ["<SAMP> - przykładowy wynik działania programu, czcionką o stałej szerokości.",
             "Przykład: <SAMP>Plik zapisany.</SAMP>"],
    "SCRIPT": ["<SCRIPT> - skrypt wykonywany przez przeglądarkę; TYPE lub LANGUAGE podają",
               "język, SRC plik ze skryptem.",
               'Przykład: <SCRIPT TYPE="text/javascript">alert("Witaj!");</SCRIPT>'],
    "SELECT": ["<SELECT> - lista wyboru formularza z pozycjami <OPTION>; SIZE podaje liczbę",
               "widocznych pozycji, MULTIPLE pozwala wybrać kilka.",
               "Przykład: <SELECT NAME=miasto><OPTION>Kraków<OPTION>Gdańsk</SELECT>"],
    "SMALL": ["<SMALL> - tekst nieco mniejszy od otaczającego.",
              "Przykład: <SMALL>drobny druk</SMALL>"],
    "SPAN": ["<SPAN> - fragment tekstu w linii, zwykle po to, by nadać mu styl.",
             'Przykład: <SPAN STYLE="color: red">czerwony</SPAN>'],
    "STRIKE": ["<STRIKE> - tekst przekreślony (to samo co <S>).",
               "Przykład: <STRIKE>nieaktualne</STRIKE>"],
    "STRONG": ["<STRONG> - silne wyróżnienie, zwykle pogrubieniem.",
               "Przykład: <STRONG>Uwaga!</STRONG>"],
    "STYLE": ["<STYLE> - arkusz stylów w nagłówku dokumentu.",
              'Przykład: <STYLE TYPE="text/css">H1 { color: navy }</STYLE>'],
    "SUB": ["<SUB> - indeks dolny.", "Przykład: H<SUB>2</SUB>O"],
    "SUP": ["<SUP> - indeks górny.", "Przykład: m<SUP>2</SUP>"],
    "TABLE": ["<TABLE> - tabela złożona z wierszy <TR> i komórek <TD>. BORDER podaje",
              "grubość ramki, CELLSPACING odstęp między komórkami, CELLPADDING margines",
              "wewnątrz komórek.",
              "Przykład: <TABLE BORDER=1 WIDTH=100%><TR><TD>a<TD>b</TABLE>"],
    "TBODY": ["<TBODY> - grupa wierszy stanowiąca treść tabeli.",
              "Przykład: <TABLE><TBODY><TR><TD>dane</TBODY></TABLE>"],
    "TD": ["<TD> - komórka tabeli z danymi; COLSPAN i ROWSPAN łączą ją z sąsiednimi",
           "kolumnami i wierszami.",
           "Przykład: <TD ALIGN=center VALIGN=top COLSPAN=2>tekst</TD>"],
    "TEXTAREA": ["<TEXTAREA> - wielowierszowe pole tekstowe formularza; ROWS i COLS",
                 "podają jego wielkość.",
                 "Przykład: <TEXTAREA NAME=uwagi ROWS=5 COLS=40>treść</TEXTAREA>"],
    "TFOOT": ["<TFOOT> - stopka tabeli: grupa wierszy podsumowania.",
              "Przykład: <TFOOT><TR><TD>Razem<TD>100</TFOOT>"],
    "TH": ["<TH> - komórka nagłówkowa tabeli, zwykle pogrubiona i wyśrodkowana.",
           "Przykład: <TR><TH>Nazwa<TH>Cena</TR>"],
    "THEAD": ["<THEAD> - nagłówek tabeli: grupa wierszy z tytułami kolumn.",
              "Przykład: <THEAD><TR><TH>Nazwa<TH>Cena</THEAD>"],
    "TITLE": ["<TITLE> - tytuł dokumentu, widoczny na pasku okna przeglądarki; stoi",
              "w nagłówku <HEAD>.", "Przykład: <TITLE>Moja strona domowa</TITLE>"],
    "TR": ["<TR> - wiersz tabeli, złożony z komórek <TD> i <TH>.",
           "Przykład: <TR BGCOLOR=silver><TD>a<TD>b</TR>"],
    "TT": ["<TT> - tekst czcionką o stałej szerokości, jak z maszyny do pisania.",
           "Przykład: <TT>maszynopis</TT>"],
    "U": ["<U> - tekst podkreślony.", "Przykład: <U>podkreślenie</U>"],
    "UL": ["<UL> - lista wypunktowana; TYPE wybiera znak punktu (disc, circle, square).",
           "Przykład: <UL TYPE=square><LI>jeden<LI>dwa</UL>"],
    "VAR": ["<VAR> - nazwa zmiennej w tekście o programowaniu lub matematyce.",
            "Przykład: Pole koła to <VAR>pi</VAR>r<SUP>2</SUP>."],
}
for level in range(1, 7):
    DESCRIPTIONS["H%d" % level] = [
        "<H%d> - nagłówek %d. stopnia (H1 największy, H6 najmniejszy)." % (level, level),
        "ALIGN wyrównuje go w poziomie.",
        "Przykład: <H%d ALIGN=center>Rozdział</H%d>" % (level, level)]

REEDIT_HELP = [
    "Reedycja znaczników",
    "",
    "Ustaw kursor wewnątrz znacznika (np. za <IMG ) albo zaznacz samą nazwę znacznika",
    "i wybierz polecenie Reedycja. Okno pokazuje wtedy wszystkie parametry znane dla",
    "tego znacznika.",
    "",
    "Parametry - w kolumnie WARTOŚCI wpisz wartość parametru razem ze znakiem =,",
    "np. =left. Kliknięcie pozycji listy Możliwe wartości wpisuje ją do bieżącej komórki.",
    "Przycisk kolorów wstawia kolor w postaci #RRGGBB, przycisk pliku wstawia nazwę pliku.",
    "Parametr z pustą wartością nie zostanie zapisany.",
    "",
    "Styl - atrybut STYLE znacznika.",
    "Skrypt - wszystko inne, co znacznik zawierał (np. obsługa zdarzeń).",
    "",
    "Wstaw zapisuje znacznik z powrotem do dokumentu, Cofnij [Esc] zamyka okno",
    "bez zmian.",
]


def order_for_substring_matching(names):
    """Moves every name that holds another listed name in front of it."""
    names = list(dict.fromkeys(names))
    changed = True
    while changed:
        changed = False
        for i, short in enumerate(names):
            for j in range(i + 1, len(names)):
                if short in names[j]:
                    names.insert(i, names.pop(j))
                    changed = True
                    break
            if changed:
                break
    return names


def write_lines(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1250")
    with open(path, "wb") as out:
        out.write(data)


def main():
    assert len(TAGS) == 93, len(TAGS)
    missing = [tag for tag in TAGS if tag not in DESCRIPTIONS]
    assert not missing, missing
    os.makedirs(os.path.join(DANE, "opisy"), exist_ok=True)
    write_lines(os.path.join(DANE, "tagi.dat"), sorted(TAGS, key=str.upper))
    for tag in TAGS:
        attributes = order_for_substring_matching(OWN.get(tag, []) + COMMON[tag])
        write_lines(os.path.join(DANE, tag + ".par"), attributes)
        write_lines(os.path.join(DANE, tag + ".ops"), DESCRIPTIONS[tag])
    for attribute, values in VALUES.items():
        write_lines(os.path.join(DANE, attribute + ".val"), values)
    write_lines(os.path.join(DANE, "opisy", "reedycja.txt"), REEDIT_HELP)
    print("dictionary: %d tags, %d value files written to %s" % (len(TAGS), len(VALUES), DANE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
