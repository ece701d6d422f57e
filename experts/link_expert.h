#pragma once
// The link expert's text: an A element whose content takes the place of the selection.
#include <QString>

struct LinkSettings {
  bool addressOn = false;  // "Adres"
  QString address = QStringLiteral("http://www.???");
  bool nameOn = false;     // "Nazwa"
  QString name;
  bool targetOn = false;   // "Cel"
  QString target;
  bool scriptOn = false;   // "JavaScript": the panel's text, each line ending with CR LF
  QString script;
  bool styleOn = false;    // "Styl"
  QString style;
  QString content;         // "Treść odsyłacza"

  bool operator==(const LinkSettings&) const = default;
};

// "<A", href, name, target (each quoted and followed by a blank), " " + script, " " + style,
// ">", the content, "</A>".
QString buildLink(const LinkSettings& settings);
