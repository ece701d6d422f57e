#include "drelko/button_page.h"

namespace drelko {

QString pictureAddress(const QString& fileName) {
  // The page is written in Windows-1250 and declares no code page, while the name on disk is
  // UTF-8: an address of plain ASCII reaches the file whatever code page the browser guesses.
  static const QByteArray kSpecial = QByteArrayLiteral("%#?&\"'\\<>");
  static const char kHex[] = "0123456789ABCDEF";
  const QByteArray bytes = fileName.toUtf8();
  QString address;
  address.reserve(bytes.size());
  bool leading = true;  // a browser drops spaces at the start of an address
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    leading = leading && b == ' ';
    if (b < 0x20 || b >= 0x7F || kSpecial.contains(c) || leading) {
      address += QLatin1Char('%');
      address += QLatin1Char(kHex[b >> 4]);
      address += QLatin1Char(kHex[b & 0xF]);
    } else {
      address += QLatin1Char(c);
    }
  }
  return address;
}

QStringList buildButtonPage(const PageInput& in) {
  const QString q = QStringLiteral("\"");
  QStringList page{QStringLiteral("<HTML>"), QStringLiteral("<BODY bgcolor=black>"),
                   QStringLiteral("<!- Strona wygenerowana programem Drelko 1 ->"),
                   QStringLiteral("<DIV align=left><BR>"), QString()};
  for (int i = 0; i < in.texts.size(); ++i) {
    const QString t = pictureAddress(in.texts[i]);
    const QString link = i < in.links.size() ? in.links[i] : QString();
    const QString& e = in.extensionWord;
    page << QStringLiteral("<A href=\"") + link + QStringLiteral("\">") +
                QStringLiteral("<img src=\"") + t + QStringLiteral("-s1.") + e +
                QStringLiteral("\" border=0");
    if (in.state2) {
      page << QStringLiteral(" onMouseOver=\"this.src='") + t + QStringLiteral("-s2.") + e +
                  QStringLiteral("'") + q;
      page << QStringLiteral(" onMouseOut=\"this.src='") + t + QStringLiteral("-s1.") + e +
                  QStringLiteral("'") + q;
    }
    if (in.state3)
      page << QStringLiteral(" onClick=\"this.src='") + t + QStringLiteral("-s3.") + e +
                  QStringLiteral("'") + q + QStringLiteral("></A>");
    else
      page << QStringLiteral("></A>");
    page << QStringLiteral("<BR>");
  }
  page << QStringLiteral("</BODY></HTML>");
  return page;
}

}  // namespace drelko
