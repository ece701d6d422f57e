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

}  // namespace drelko
