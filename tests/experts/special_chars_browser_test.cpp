// "Znaki specjalne" read by a real browser engine: every entry of the list, chosen in the
// dialog and inserted into a page, shows in headless Chromium as the character the dialog
// previewed when it was chosen.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "experts/special_chars.h"
#include "experts/special_chars_dialog.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/headless_browser.h"

namespace {

// After load, the page writes the code points of every paragraph's text, one paragraph a line,
// into its own document, where the DOM dump carries them as plain digits.
const char kReport[] =
    "<pre id=\"report\"></pre>\r\n"
    "<script>\r\n"
    "document.getElementById('report').textContent = Array.from(document.querySelectorAll('p'),\r\n"
    "    p => Array.from(p.textContent, c => c.codePointAt(0)).join(' ')).join('\\n');\r\n"
    "</script>\r\n"
    "</body></html>\r\n";

class SpecialCharsInBrowserTest : public ExpertsWindowTest {
protected:
  // Chooses entry `index` in the dialog, as a click does, after the caret; returns the
  // character the dialog showed in its preview.
  QString insertEntry(int index) {
    QString previewed;
    runner.answer<SpecialCharsDialog>([index, &previewed](SpecialCharsDialog& d) {
      d.choose(index);
      previewed = d.previewLabel()->text();
      return true;
    });
    window.commands().trigger(QStringLiteral("expert.specialChars"));
    return previewed;
  }
};

TEST_F(SpecialCharsInBrowserTest, EveryEntryShowsAsTheCharacterChosen) {
  ASSERT_FALSE(headlessbrowser::executable().isEmpty())
      << "chromium is not installed (tools/install-deps.sh)";
  open("", 1, 1);
  EditorOperations page = ws().active();
  page.setSelText(
      "<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1250\"></head><body>\r\n");
  QStringList chosen;
  for (int i = 0; i < specialchars::entries().size(); ++i) {
    page.setSelText("<p>");
    chosen << insertEntry(i);
    page.setSelText("</p>\r\n");
  }
  page.setSelText(QString::fromLatin1(kReport));

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("znaki.html"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(page.textCp1250());
  file.close();
  QString diagnostics;
  const QString dom = headlessbrowser::dumpDom(file.fileName(), &diagnostics);
  ASSERT_FALSE(dom.isEmpty()) << diagnostics.toStdString();
  const QRegularExpressionMatch report =
      QRegularExpression("<pre id=\"report\">([^<]*)</pre>").match(dom);
  ASSERT_TRUE(report.hasMatch()) << dom.toStdString();

  const QStringList shown = report.captured(1).split('\n');
  ASSERT_EQ(shown.size(), chosen.size());
  for (int i = 0; i < chosen.size(); ++i) {
    QStringList codePoints;
    for (const char32_t c : chosen[i].toUcs4()) codePoints << QString::number(c);
    QString seen;
    for (const QString& c : shown[i].split(' ', Qt::SkipEmptyParts)) seen += QChar(c.toInt());
    EXPECT_EQ(shown[i].toStdString(), codePoints.join(' ').toStdString())
        << "entry " << i << ": chosen " << chosen[i].toStdString() << ", the browser shows "
        << seen.toStdString();
  }
}

}  // namespace
