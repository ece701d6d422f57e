// Matching tags, closing tags and folding in a document editor of the main window, reached as
// a person reaches them: typing, the keys of the commands, and the menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/tag_closing.h"
#include "app/text_templates.h"
#include "app/workspace.h"
#include "tags/tag_pairs_module.h"
#include "tags/tags_module.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "tests/tags/qstring_printer.h"

namespace {

using Sci = QsciScintillaBase;

class TagPairsWindowTest : public testing::Test {
protected:
  TagPairsWindowTest() : services(&prompter, &desktop), window(services) {
    services.provide<TextTemplates>(&templates);
    installTagsModule(services);
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    editor = window.workspace().activeEditor();
    EXPECT_TRUE(keys::focus(editor));
  }

  long send(unsigned int message, unsigned long w = 0, long l = 0) {
    return editor->SendScintilla(message, w, l);
  }
  // A page with the caret at "|" (byte offsets: the texts are ASCII).
  void page(const QString& withBar) {
    QString text = withBar;
    const int at = text.indexOf('|');
    text.remove(at, 1);
    EditorOperations(editor).setText(text);
    send(Sci::SCI_COLOURISE, 0, -1);
    send(Sci::SCI_GOTOPOS, at);
    settle();
  }
  // The editor paints, which reports the caret move; the highlight follows on the next turn
  // of the event loop.
  void settle() {
    editor->viewport()->repaint();
    QApplication::processEvents();
  }
  QString text() {
    return QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(
        send(Sci::SCI_GETCHARACTERPOINTER)), int(send(Sci::SCI_GETLENGTH))));
  }
  long caret() { return send(Sci::SCI_GETCURRENTPOS); }
  // The ranges an indicator covers, as "start-end".
  QStringList ranges(int indicator) {
    QStringList all;
    const long length = send(Sci::SCI_GETLENGTH);
    for (long p = 0; p < length;) {
      const long end = send(Sci::SCI_INDICATOREND, indicator, p);
      if (send(Sci::SCI_INDICATORVALUEAT, indicator, p)) all << QStringLiteral("%1-%2").arg(p).arg(end);
      if (end <= p) break;
      p = end;
    }
    return all;
  }
  QStringList pairShown() { return ranges(TagPairsModule::kPairIndicator); }
  QStringList noPartnerShown() { return ranges(TagPairsModule::kNoPartnerIndicator); }

  TempProgramDir program;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  TextTemplates templates;
  QsciScintilla* editor = nullptr;
};

TEST_F(TagPairsWindowTest, TheTagAtTheCaretAndItsPartnerAreHighlighted) {
  page("<div>\r\n<p>a</p>\r\n</d|iv>");
  EXPECT_EQ(pairShown(), QStringList({"0-5", "17-23"}));
  EXPECT_EQ(noPartnerShown(), QStringList());

  // Moving into another tag moves the highlight; leaving all tags clears it.
  send(Sci::SCI_GOTOPOS, 8);
  settle();
  EXPECT_EQ(pairShown(), QStringList({"7-10", "11-15"}));
  send(Sci::SCI_GOTOPOS, 10);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(caret(), 11);
  settle();
  EXPECT_EQ(pairShown(), QStringList({"7-10", "11-15"}));
  page("<p>a|b</p>");
  EXPECT_EQ(pairShown(), QStringList());
}

TEST_F(TagPairsWindowTest, ATagWithoutPartnerIsShownAsSuch) {
  page("<div>\r\n<sp|an>x\r\n");
  EXPECT_EQ(pairShown(), QStringList());
  EXPECT_EQ(noPartnerShown(), QStringList({"7-13"}));
  // A void element needs none.
  page("<p>a<b|r>b</p>");
  EXPECT_EQ(pairShown(), QStringList({"4-8"}));
  EXPECT_EQ(noPartnerShown(), QStringList());
}

TEST_F(TagPairsWindowTest, APartnerBeyondTheReachIsShownAsNone) {
  const QString filler = QString(TagPairsModule::kReachBytes, 'x');
  page("<d|iv>" + filler + "</div>");
  EXPECT_EQ(noPartnerShown(), QStringList({"0-5"}));
  page("<div>" + filler.left(TagPairsModule::kNearBytes * 2) + "</d|iv>");
  const long end = TagPairsModule::kNearBytes * 2 + 5;
  EXPECT_EQ(pairShown(), QStringList({"0-5", QStringLiteral("%1-%2").arg(end).arg(end + 6)}));
}

TEST_F(TagPairsWindowTest, CtrlAltPJumpsBetweenTheTagAndItsPartner) {
  page("<ul>\r\n<li>a</li>\r\n</u|l>");
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_P);
  EXPECT_EQ(caret(), 0);
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_P);
  EXPECT_EQ(caret(), 18);
  // Without a partner the caret stays and the status bar says why.
  page("<ul>\r\n<l|i>a\r\n</ul>");
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_P);
  EXPECT_EQ(caret(), 8);
  EXPECT_EQ(window.statusText(2), QStringLiteral("Nie znaleziono pary znacznika."));
}

TEST_F(TagPairsWindowTest, CtrlAltMSelectsTheElement) {
  struct Case {
    const char* page;
    long from, to;
  };
  const Case cases[] = {
      {"<div>\r\n<p>a</p>\r\n</d|iv>", 0, 23},         // from the end tag
      {"<div>\r\n<p>a|b</p>\r\n</div>", 7, 16},         // between tags: the element around
      {"<ul>\r\n<l|i>a\r\n<li>b\r\n</ul>", 6, 13},     // up to the next LI
      {"<p>a<b|r>b</p>", 4, 8},                        // a void element
      {"<span>a|", 0, 6},                             // no end tag: the tag alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    page(QString::fromLatin1(c.page));
    keys::press(Qt::CTRL | Qt::ALT | Qt::Key_M);
    EXPECT_EQ(send(Sci::SCI_GETSELECTIONSTART), c.from);
    EXPECT_EQ(send(Sci::SCI_GETSELECTIONEND), c.to);
  }
}

TEST_F(TagPairsWindowTest, TypingLessThanSlashClosesTheInnermostOpenElement) {
  struct Case {
    const char* before;  // the page with the caret at "|"
    const char* after;   // the page after typing "</"
    long caret;
  };
  const Case cases[] = {
      {"<DIV>\r\n<P>a</P>\r\n|", "<DIV>\r\n<P>a</P>\r\n</DIV>", 23},
      {"<ul><li>jeden|", "<ul><li>jeden</li>", 18},           // as the page writes it
      {"<Table><tr><td>a</td></tr>|", "<Table><tr><td>a</td></tr></Table>", 34},
      {"<div><br><img src=\"a.png\">|", "<div><br><img src=\"a.png\"></div>", 32},
      {"<script>var a = 1 |", "<script>var a = 1 </script>", 27},
      {"<p>a</p>|", "<p>a</p></", 10},                      // nothing open
      {"<b>x|b>", "<b>x</b>", 6},                            // an end tag being written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    page(QString::fromLatin1(c.before));
    QTest::keyClicks(editor, QStringLiteral("</"));
    EXPECT_EQ(text(), QString::fromLatin1(c.after));
    EXPECT_EQ(caret(), c.caret);
  }
  // One undo takes back the completion, leaving what was typed.
  page("<em>x|");
  QTest::keyClicks(editor, QStringLiteral("</"));
  EXPECT_EQ(text(), QStringLiteral("<em>x</em>"));
  send(Sci::SCI_UNDO);
  EXPECT_EQ(text(), QStringLiteral("<em>x</"));
}

TEST_F(TagPairsWindowTest, AnEndTagTypedInFullAfterTheCompletionIsTypedOverIt) {
  page("<H1>Nowy|");
  QTest::keyClicks(editor, QStringLiteral("</h1>x"));
  EXPECT_EQ(text(), QStringLiteral("<H1>Nowy</H1>x"));
  // Another key ends the typing over: what follows is typed as it comes.
  page("<b>|");
  QTest::keyClicks(editor, QStringLiteral("</"));
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClicks(editor, QStringLiteral("b"));
  EXPECT_EQ(text(), QStringLiteral("<b></bb>"));
}

TEST_F(TagPairsWindowTest, ClosingTagsCanBeSwitchedOff) {
  TagClosing* closing = services.find<TagClosing>();
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->tagClosing());
  closing->setTagClosing(false);
  page("<div>|");
  QTest::keyClicks(editor, QStringLiteral("</"));
  EXPECT_EQ(text(), QStringLiteral("<div></"));
}

TEST_F(TagPairsWindowTest, CtrlAltWFoldsEverythingAndCtrlAltROpensItAgain) {
  page("<html>\r\n<body>\r\n<ul>\r\n<li>a\r\n</ul>\r\n<p>t|</p>\r\n</body>\r\n</html>");
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_W);
  const auto visible = [this] {
    QString shown;
    for (long line = 0; line < send(Sci::SCI_GETLINECOUNT); ++line)
      shown += send(Sci::SCI_GETLINEVISIBLE, line) ? '1' : '0';
    return shown;
  };
  EXPECT_EQ(visible(), QStringLiteral("10000001"));
  // Every fold inside is folded too; the caret went to the line heading its fold.
  for (long line : {0, 1, 2}) EXPECT_FALSE(send(Sci::SCI_GETFOLDEXPANDED, line)) << line;
  EXPECT_EQ(send(Sci::SCI_LINEFROMPOSITION, caret()), 0);
  // Opening the outer fold shows the children folded.
  send(Sci::SCI_FOLDLINE, 0, Sci::SC_FOLDACTION_EXPAND);
  EXPECT_EQ(visible(), QStringLiteral("11000011"));

  // Kept while another document is in front.
  window.workspace().newDocumentTab(Workspace::kNewDocument);
  window.workspace().setActive(0);
  EXPECT_EQ(visible(), QStringLiteral("11000011"));

  ASSERT_TRUE(keys::focus(editor));
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_R);
  EXPECT_EQ(visible(), QStringLiteral("11111111"));
  for (long line : {0, 1, 2}) EXPECT_TRUE(send(Sci::SCI_GETFOLDEXPANDED, line)) << line;
}

TEST_F(TagPairsWindowTest, TheCommandsStandInTheMenus) {
  const auto captions = [this](MainMenu which) {
    QStringList all;
    for (QAction* a : window.menu(which)->actions()) all << a->text();
    return all;
  };
  EXPECT_TRUE(captions(MainMenu::Edit).contains("Przejdź do pary znacznika"));
  EXPECT_TRUE(captions(MainMenu::Edit).contains("Zaznacz element"));
  EXPECT_TRUE(captions(MainMenu::View).contains("Zwiń wszystko"));
  EXPECT_TRUE(captions(MainMenu::View).contains("Rozwiń wszystko"));
}

}  // namespace
