#pragma once
// The page properties expert's text: the selected text made into a whole page, with a head of
// META lines and a BODY start tag carrying the chosen background, colours, margins, script and
// style, and an optional background sound.
#include <QString>

struct PageSettings {
  // "Właściwości"
  bool backgroundOn = false;
  QString background;         // written without quotes
  bool backgroundColourOn = false;
  QString backgroundColour;   // a colour name or #RRGGBB, as the field shows it
  bool textColourOn = false;
  QString textColour;
  bool watermark = false;     // "Znak wodny:" "Tak"
  bool linkColoursOn = false;
  QString activeLink, link, visitedLink;
  bool marginsOn = false;
  int leftMargin = 0;
  int topMargin = 0;
  bool soundOn = false;
  QString sound;
  QString loop = QStringLiteral("-1");

  // "META"
  bool charsetOn = false;
  QString charset = QStringLiteral("iso-8859-2");
  bool authorOn = false;
  QString author = QStringLiteral("Jan Kowalski");
  bool keywordsOn = false;
  QString keywords = QStringLiteral("słowa oddzielone przecinkiem");
  bool refreshOn = false;
  QString address = QStringLiteral("tu wpisz adres");
  bool delayOn = false;  // "Po"
  QString delay = QStringLiteral("20");
  bool descriptionOn = false;
  QString description = QStringLiteral("krótki opis strony");

  // The script and style panels: each line of their text followed by CR LF.
  bool scriptOn = false;
  QString script;
  bool styleOn = false;
  QString style;

  bool operator==(const PageSettings&) const = default;
};

// Everything before the selected text: HTML, HEAD with its META lines, the BODY start tag and
// the BGSOUND line.
QString buildPageHead(const PageSettings& settings);
// What replaces the selection: the head, the selected text, "</BODY>", a line break and
// "</HTML>" without a line end.
QString buildPage(const PageSettings& settings, const QString& selection);
