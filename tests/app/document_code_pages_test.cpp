// Pages in Windows-1250, ISO-8859-2 and UTF-8: the code page and line ends found on opening,
// what typing Polish letters and saving writes, and the code-page menu's commands.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QToolButton>

#include "app/code_page_module.h"
#include "app/document_commands.h"
#include "app/document_format_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

using codepages::CodePage;
using codepages::LineEnd;

namespace {

// The same word in UTF-8 and in Windows-1250 bytes; either one, opened in its own code page, must
// show the same text.
const QByteArray kZazolcUtf8 = QByteArrayLiteral("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");
const QByteArray kZazolcCp1250 = QByteArrayLiteral("Za\xBF\xF3\xB3\xE6");
const QByteArray kZazolcIso = QByteArrayLiteral("Za\xBF\xF3\xB3\xE6");  // ż ó ł ć: same bytes
// Two ways a page declares its code page: a short meta charset and an http-equiv Content-Type.
const QByteArray kUtf8Meta = QByteArrayLiteral("<meta charset=\"utf-8\">");
const QByteArray kIsoMeta = QByteArrayLiteral(
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">");

// MainWindow is built on services that carry the prompter and desktop. The code-page module is
// installed on those services before any test opens a page.
class DocumentCodePagesTest : public ::testing::Test {
protected:
  DocumentCodePagesTest() : services(&prompter, &desktop), window(services) {
    installCodePageModule(services);
  }

  Workspace& ws() { return window.workspace(); }
  DocumentCommands& docs() { return window.documentCommands(); }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    program.writeFile("strony/" + name, bytes);
    return program.file("strony/" + name);
  }
  QByteArray readFile(const QString& name) { return program.readFile("strony/" + name); }
  // Puts the caret at length() + 1 and inserts with setSelText(). The cases show that the text
  // lands after any final line end the document already has.
  void typeAtEnd(const QString& text) {
    EditorOperations ops = ws().active();
    ops.setCaretPosition(ops.length() + 1);
    ops.setSelText(text);
  }

  // Members are constructed in declaration order, so the prompter and desktop exist before
  // Services takes their addresses, and Services exists before MainWindow takes it.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// One file per case. page, bom and lineEnd are what opening must detect; the two byte fields are
// what each save must write.
struct RoundTrip {
  const char* name;
  QByteArray file;
  CodePage page;
  bool bom;
  LineEnd lineEnd;
  QByteArray savedUnchanged;   // what saving the document unchanged writes
  QByteArray savedAfterTyping;  // ... and after typing "ąś" at its end
};

TEST_F(DocumentCodePagesTest, OpenTypePolishLettersAndSaveByteForByte) {
  // From the cases: Windows-1250 and ISO-8859-2 saves write CR LF and add a final line end. UTF-8
  // pages keep their LF and a missing final end. A UTF-8 declaration over non-UTF-8 bytes opens
  // and saves as Windows-1250.
  const RoundTrip cases[] = {
      {"Windows-1250 page, as before", "<p>" + kZazolcCp1250 + "\r\n", CodePage::Windows1250,
       false, LineEnd::CrLf, "<p>" + kZazolcCp1250 + "\r\n",
       "<p>" + kZazolcCp1250 + "\r\n\xB9\x9C\r\n"},
      {"Windows-1250 page with LF gets CR LF", "<p>a\n<p>b", CodePage::Windows1250, false,
       LineEnd::CrLf, "<p>a\r\n<p>b\r\n", "<p>a\r\n<p>b\xB9\x9C\r\n"},
      {"UTF-8 page keeps LF and no final line end", kUtf8Meta + "\n<p>" + kZazolcUtf8,
       CodePage::Utf8, false, LineEnd::Lf, kUtf8Meta + "\n<p>" + kZazolcUtf8,
       kUtf8Meta + "\n<p>" + kZazolcUtf8 + "\xC4\x85\xC5\x9B"},
      {"UTF-8 by its bytes alone", "<p>" + kZazolcUtf8 + "\n", CodePage::Utf8, false,
       LineEnd::Lf, "<p>" + kZazolcUtf8 + "\n", "<p>" + kZazolcUtf8 + "\n\xC4\x85\xC5\x9B"},
      {"UTF-8 with BOM and CR LF", "\xEF\xBB\xBF<p>" + kZazolcUtf8 + "\r\n", CodePage::Utf8,
       true, LineEnd::CrLf, "\xEF\xBB\xBF<p>" + kZazolcUtf8 + "\r\n",
       "\xEF\xBB\xBF<p>" + kZazolcUtf8 + "\r\n\xC4\x85\xC5\x9B"},
      {"ISO-8859-2 by its declaration", kIsoMeta + "\r\n<p>" + kZazolcIso + "\r\n",
       CodePage::Iso8859_2, false, LineEnd::CrLf, kIsoMeta + "\r\n<p>" + kZazolcIso + "\r\n",
       kIsoMeta + "\r\n<p>" + kZazolcIso + "\r\n\xB1\xB6\r\n"},
      {"a declaration that lies opens in Windows-1250", kUtf8Meta + "\r\n<p>" + kZazolcCp1250,
       CodePage::Windows1250, false, LineEnd::CrLf, kUtf8Meta + "\r\n<p>" + kZazolcCp1250 + "\r\n",
       kUtf8Meta + "\r\n<p>" + kZazolcCp1250 + "\xB9\x9C\r\n"},
  };
  // Every case reuses p.html. Removing the tab at the end of each pass means the next case opens
  // from a fresh tab.
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeFile("p.html", c.file);
    ASSERT_TRUE(docs().openInNewTab(path));
    const codepages::TextFormat format = ws().format(ws().activeIndex());
    EXPECT_EQ(format.codePage, c.page);
    EXPECT_EQ(format.bom, c.bom);
    EXPECT_EQ(format.lineEnd, c.lineEnd);
    // Only cases holding the test word check the decoded text; the LF case has none.
    if (c.file.contains("Za"))
      EXPECT_TRUE(ws().active().text().contains(QString::fromUtf8("Zażółć")));
    ASSERT_EQ(docs().save(), SaveStatus::Saved);
    EXPECT_EQ(readFile("p.html"), c.savedUnchanged);
    typeAtEnd(QString::fromUtf8("ąś"));
    ASSERT_EQ(docs().save(), SaveStatus::Saved);
    EXPECT_EQ(readFile("p.html"), c.savedAfterTyping);
    // None of the saves in any case raises a question about the typed letters.
    EXPECT_TRUE(prompter.questions.isEmpty());
    ws().remove(ws().activeIndex());
  }
}

// The file declares UTF-8 but holds Windows-1250 bytes. The workspace flags the mismatch, the
// code-page button shows the page and line end actually used, and status section 2 explains the
// mismatch.
TEST_F(DocumentCodePagesTest, ADeclarationThatLiesIsShownInTheStatusBar) {
  const QString path = writeFile("lie.html", kUtf8Meta + "<p>" + kZazolcCp1250);
  ASSERT_TRUE(docs().openInNewTab(path));
  EXPECT_TRUE(ws().declarationDisagrees(ws().activeIndex()));
  EXPECT_EQ(window.findChild<QToolButton*>("codePageButton")->text(),
            QString::fromUtf8("Windows-1250 · CR LF"));
  EXPECT_EQ(window.statusText(2),
            QString::fromUtf8("Strona deklaruje UTF-8, ale jej bajty nie są UTF-8: otwarto ją "
                              "jako Windows-1250."));
}

// convertTo() finds the page's charset declaration and asks whether to rewrite it. On Yes the
// declaration is replaced as one undoable edit and the next save writes the new code page.
TEST_F(DocumentCodePagesTest, ConvertingOffersToChangeTheDeclaration) {
  const QString path = writeFile("c.html", kUtf8Meta + "\n<p>" + kZazolcUtf8 + "\n");
  ASSERT_TRUE(docs().openInNewTab(path));
  DocumentFormatCommands commands(ws(), services.prompterSlot());
  // Answers are queued before the call that asks; the fake prompter records each question for the
  // checks below.
  prompter.questionAnswers << Prompter::Yes;
  commands.convertTo(ws().activeIndex(), CodePage::Windows1250);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].message,
            QString::fromUtf8("Strona deklaruje stronę kodową „utf-8”, a zapiszę ją jako "
                              "Windows-1250. Zmienić deklarację na „windows-1250”?"));
  ASSERT_EQ(docs().save(), SaveStatus::Saved);
  // The line ends the page had stay; the text is now Windows-1250 under its new declaration.
  EXPECT_EQ(readFile("c.html"), "<meta charset=\"windows-1250\">\n<p>" + kZazolcCp1250 + "\n");
  // One undo step brings the old declaration back.
  ws().active().undo();
  EXPECT_TRUE(ws().active().text().startsWith(QString::fromUtf8(kUtf8Meta)));

  // "&Nie" keeps the declaration; a page without one is not asked about.
  prompter.questionAnswers << Prompter::No;
  // On No the declaration text stays, yet the document's code page still becomes ISO-8859-2.
  commands.convertTo(ws().activeIndex(), CodePage::Iso8859_2);
  EXPECT_TRUE(ws().active().text().startsWith(QString::fromUtf8(kUtf8Meta)));
  EXPECT_EQ(ws().format(ws().activeIndex()).codePage, CodePage::Iso8859_2);
}

// reopenAs() reads the file from disk again in the given code page and replaces the text. A
// document without changes is reopened without a question.
TEST_F(DocumentCodePagesTest, ReopeningReadsTheFileInAnotherCodePage) {
  // ISO-8859-2 bytes without a declaration open as Windows-1250 (ą shows as ±).
  const QString path = writeFile("r.html", "<p>\xB1\xB6\r\n");
  ASSERT_TRUE(docs().openInNewTab(path));
  EXPECT_EQ(ws().active().text(), QString::fromUtf8("<p>±¶\r\n"));
  DocumentFormatCommands commands(ws(), services.prompterSlot());
  ASSERT_TRUE(commands.reopenAs(ws().activeIndex(), CodePage::Iso8859_2));
  EXPECT_EQ(ws().active().text(), QString::fromUtf8("<p>ąś\r\n"));
  EXPECT_TRUE(prompter.questions.isEmpty());

  // With changes the user is asked first; "&Nie" keeps them.
  typeAtEnd(QStringLiteral("x"));
  prompter.questionAnswers << Prompter::No;
  // When the question is declined, reopenAs() returns false and leaves the typed text and the
  // ISO-8859-2 page in place.
  EXPECT_FALSE(commands.reopenAs(ws().activeIndex(), CodePage::Utf8));
  EXPECT_EQ(prompter.questions.size(), 1);
  EXPECT_TRUE(ws().active().text().endsWith(QStringLiteral("x\r\n")));
  EXPECT_EQ(ws().format(ws().activeIndex()).codePage, CodePage::Iso8859_2);

  // A new document has no file to read.
  docs().newDocument();
  // The new document has no file behind it, so reopenAs() fails with one message instead of a
  // question.
  EXPECT_FALSE(commands.reopenAs(ws().activeIndex(), CodePage::Utf8));
  EXPECT_EQ(prompter.messages.size(), 1);
}

// A UTF-8 page writes an emoji and a CJK letter as their UTF-8 bytes without asking. The
// ISO-8859-2 page asks about the euro sign and, on Yes, writes it as the numeric reference &#8364;
// followed by the usual CR LF.
TEST_F(DocumentCodePagesTest, CharactersAUtf8PageLacksAreNeverAskedAbout) {
  const QString path = writeFile("e.html", kUtf8Meta + "\n");
  ASSERT_TRUE(docs().openInNewTab(path));
  typeAtEnd(QString::fromUtf8("😀 中"));
  ASSERT_EQ(docs().save(), SaveStatus::Saved);
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(readFile("e.html"), kUtf8Meta + "\n\xF0\x9F\x98\x80 \xE4\xB8\xAD");

  // An ISO-8859-2 page lacks the euro sign, which Windows-1250 has: the question names it.
  const QString iso = writeFile("i.html", kIsoMeta + "\r\n");
  ASSERT_TRUE(docs().openInNewTab(iso));
  typeAtEnd(QString::fromUtf8("€"));
  prompter.questionAnswers << Prompter::Yes;
  ASSERT_EQ(docs().save(), SaveStatus::Saved);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, QStringLiteral("Znaki spoza ISO-8859-2"));
  EXPECT_EQ(readFile("i.html"), kIsoMeta + "\r\n&#8364;\r\n");
}

}  // namespace
