#include "drelko/button_page.h"

namespace drelko {

QStringList buildButtonPage(const PageInput& in) {
  const QString q = QStringLiteral("\"");
  QStringList page{QStringLiteral("<HTML>"), QStringLiteral("<BODY bgcolor=black>"),
                   QStringLiteral("<!- Strona wygenerowana programem Drelko 1 ->"),
                   QStringLiteral("<DIV align=left><BR>"), QString()};
  for (int i = 0; i < in.texts.size(); ++i) {
    const QString& t = in.texts[i];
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
