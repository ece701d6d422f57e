#pragma once
// The example page "_guziki.html": every button as a link whose picture changes on mouse-over
// (state 2) and on click (state 3).
#include <QString>
#include <QStringList>

namespace drelko {

struct PageInput {
  QStringList texts;
  QStringList links;          // line i belongs to text i; missing lines give an empty href
  bool state2 = true;
  bool state3 = true;
  QString extensionWord = QStringLiteral("BMP");  // "BMP", "JPG" or "GIF", as listed
};

QStringList buildButtonPage(const PageInput& input);

// The address of a picture (or of the text part of its name) as the page writes it: every
// byte that a browser would read differently from the name on disk is written as %XX (the
// UTF-8 bytes of letters outside ASCII, such as "ż", and the characters that end or change an
// address or an attribute: % # ? & " ' \ < > and a leading space). Other names stay as they
// are.
QString pictureAddress(const QString& fileName);

}  // namespace drelko
