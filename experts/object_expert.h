#pragma once
// The object expert's text: the start tag of an OBJECT element (built from the page "Obiekt")
// or of an EMBED element (from any other page), following the selection.
#include <QString>

struct ObjectSettings {
  // Which tag: the page "Obiekt" in front builds OBJECT, any other page EMBED.
  bool objectPage = false;

  // Page "Obiekt", in output order; every value written unchanged.
  bool alignOn = false;      QString align;      // "Wyrównanie"
  bool heightOn = false;     QString height;     // "Wysokość"
  bool widthOn = false;      QString width;      // "Szerokość"
  bool borderOn = false;     QString border;     // "Ramka"
  bool standbyOn = false;    QString standby;    // "Komunikat", quoted
  bool vspaceOn = false;     QString vspace;     // "Margines pion"
  bool hspaceOn = false;     QString hspace;     // "Margines poz"
  bool codebaseOn = false;   QString codebase;   // "Codebase", quoted
  bool typeOn = false;       QString type;       // "Typ", quoted
  bool codetypeOn = false;   QString codetype;   // "Codetype", quoted
  bool classidOn = false;    QString classid;    // "Classid"
  bool dataOn = false;       QString data;       // "Data"
  bool nameOn = false;       QString name;       // "Nazwa"
  bool scriptOn = false;     QString script;     // "JavaScript": lines ending with CR LF
  bool styleOn = false;      QString style;      // "Styl"

  // Page "EMBED".
  bool embedSrcOn = true;    QString embedSrc;   // "Źródło", quoted
  bool embedNameOn = false;  QString embedName;  // "Nazwa", quoted
  bool embedHeightOn = false; int embedHeight = 10;
  bool embedWidthOn = false;  int embedWidth = 10;
  bool embedBorderOn = false; int embedBorder = 10;
  bool embedAlignOn = false; QString embedAlign;  // "Wyrównanie", quoted
  bool music = false;        // "Muzyka:" writes the three below, true or false
  bool autostart = false;
  bool hidden = false;
  bool loop = false;

  bool operator==(const ObjectSettings&) const = default;
};

QString buildObject(const ObjectSettings& settings);
