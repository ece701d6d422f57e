// What assistive technology reads from every kind of editor of the program (document, script
// editor, the experts' script, style and form code views), through the accessible text
// interface a screen reader uses: whole text, ranges at and past both ends, character counts
// and the text at, before and after every offset for every kind of boundary.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QListWidget>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "app/workspace.h"
#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "experts/form_dialog.h"
#include "scripts/mega_clipboard.h"
#include "scripts/script_editor.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

using experts::CodePanel;

// An ExpertHost that has no document and no window, and sends its prompts and dialogs to fakes. It
// is enough to build the code panels and the form dialog without the application's main window.
class PanelHost : public ExpertHost {
public:
  std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
  Prompter& prompter() override { return fake; }
  DialogRunner& dialogs() override { return runner; }
  // This hands out a reference to `result`, so whatever a panel writes as its dialog result stays
  // in this host for as long as the fixture lives.
  QString& dialogResult() override { return result; }
  QWidget* window() override { return nullptr; }

  FakePrompter fake;
  FakeDialogRunner runner;
  QString result;
};

// Pairs an editor control with a Polish label; forEveryEditorAndText puts the label into failure
// traces.
struct Editor {
  const char* kind;
  QsciScintilla* control;
};

// Texts as the control holds them.
const QString kTexts[] = {
    QString(),
    QStringLiteral("<P>jedna linia</P>"),
    QStringLiteral("<P>\r\n\r\nkoniec</P>\r\n"),
    QString::fromUtf8("zażółć\r\ngęślą jaźń. Druga."),
};

// Every boundary kind the walk uses. NoBoundary comes last and asks for the whole text at once.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

class EditorAccessibleTest : public ::testing::Test {
protected:
  // Members are built in declaration order. tabs and list exist before workspace takes their
  // addresses, and host exists before the two panels and the form take it.
  EditorAccessibleTest()
      : program(TempProgramDir::Empty),
        workspace(&tabs, &list),
        scriptEditor(prompter, mega, ScriptEditorSetup::forProgramFolder({})),
        scriptPanel(host, CodePanel::Kind::Script, "Skrypt", CodePanel::emptyLines(2)),
        stylePanel(host, CodePanel::Kind::Style, "Styl", CodePanel::styleDesignText(2)),
        form(host) {
    // Opens the one document tab that workspace.editor(0) in editors() reads.
    workspace.newDocumentTab(Workspace::kNewDocument);
  }

  // The five editors the program shows, one per kind. The document is the tab opened in the
  // constructor.
  QList<Editor> editors() {
    return {{"dokument", workspace.editor(0)},
            {"edytor skryptów", scriptEditor.editor()},
            {"panel skryptu", scriptPanel.editor()},
            {"panel stylu", stylePanel.editor()},
            {"kod formularza", form.codeEditor()}};
  }

  // Runs `check` on every editor holding every text (as the editor holds it), with the
  // editor's accessible text. A control in its single-byte mode, as the configuration's font
  // sample is, comes last.
  void forEveryEditorAndText(
      const std::function<void(QAccessibleTextInterface*, const QString&)>& check) {
    // The bare single-byte control is added only here, so the Polish-text case below does not
    // cover it.
    for (const Editor& e : editors() + QList<Editor>{{"jednobajtowy", &singleByte}})
      for (const QString& given : kTexts) {
        // Each failure names the editor kind and the text that was set, out of 25 pairs in all.
        SCOPED_TRACE(std::string(e.kind) + ": \"" + given.toStdString() + "\"");
        e.control->setText(given);
        // Expectations are built from the text read back, not from `given`, so they follow
        // whatever the control actually holds.
        const QString text = e.control->text();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(e.control);
        // An ASSERT here leaves forEveryEditorAndText itself, so one missing interface also skips
        // every pair after it.
        ASSERT_NE(accessible, nullptr);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        ASSERT_NE(textInterface, nullptr);
        check(textInterface, text);
      }
  }

  // Declared first, so the temporary program folder is constructed before every other member and
  // destroyed after them.
  TempProgramDir program;
  QTabWidget tabs;
  QListWidget list;
  Workspace workspace;
  FakePrompter prompter;
  MegaClipboard mega;
  PanelHost host;
  ScriptEditorWindow scriptEditor;
  CodePanel scriptPanel;
  CodePanel stylePanel;
  FormDialog form;
  QsciScintilla singleByte;
};

TEST_F(EditorAccessibleTest, RangesAreClampedToTheText) {
  forEveryEditorAndText([](QAccessibleTextInterface* t, const QString& text) {
    const int count = int(text.size());
    EXPECT_EQ(t->characterCount(), count);
    EXPECT_EQ(t->text(0, count), text);
    // Qt's convention: an end offset of -1 stands for the end of the text.
    EXPECT_EQ(t->text(0, -1), text) << "-1 is the end of the text";
    EXPECT_EQ(t->text(count, count), QString());
    EXPECT_EQ(t->text(count, count + 5), QString());
    EXPECT_EQ(t->text(count + 3, count + 5), QString());
    EXPECT_EQ(t->text(-7, -3), QString());
    // The start is clamped to 0. For "<P>jedna linia</P>" (18 units) this gives "<P".
    EXPECT_EQ(t->text(-3, 2), text.left(2));
    // The end is clamped to the count. For the same text, text(1, 23) gives everything from the
    // 'P' on.
    EXPECT_EQ(t->text(1, count + 5), text.mid(1));
    // For the empty text, count is 0, so this asks for text(0, 0) and expects an empty string.
    EXPECT_EQ(t->text(qMax(0, count - 1), count), text.right(count > 0 ? 1 : 0));
    EXPECT_EQ(t->text(3, 1), QString()) << "an end before the start";
  });
}

// At, before and after every offset (and -1, the end, and offsets past both ends): a text is
// the text of its reported range, lies inside the text, and holds the offset it was asked at.
TEST_F(EditorAccessibleTest, EveryBoundaryAtEveryOffsetGivesARangeOfTheText) {
  forEveryEditorAndText([](QAccessibleTextInterface* t, const QString& text) {
    const int count = int(text.size());
    // Offsets -5, count + 1 and count + 7 lie outside the text, and -1 means its end. The loop
    // then adds 0 through count inclusive.
    QList<int> offsets = {-5, -1, count + 1, count + 7};
    for (int o = 0; o <= count; ++o) offsets << o;
    const auto inside = [&](const QString& got, int start, int end, const char* what, int offset,
                            QAccessible::TextBoundaryType type) {
      const std::string where = std::string(what) + " offset " + std::to_string(offset) +
                                " boundary " + std::to_string(int(type));
      // An empty answer only has to report an empty range. Its position is not checked.
      if (got.isEmpty()) {
        EXPECT_EQ(start, end) << where;
        return;
      }
      EXPECT_GE(start, 0) << where;
      EXPECT_LE(end, count) << where;
      EXPECT_EQ(got, text.mid(start, end - start)) << where;
    };
    for (QAccessible::TextBoundaryType type : kBoundaries)
      for (int offset : offsets) {
        // The -9 sentinels make sure each call really writes start and end, since an empty answer
        // must report them equal.
        int start = -9, end = -9;
        const QString at = t->textAtOffset(offset, type, &start, &end);
        inside(at, start, end, "at", offset, type);
        // Inside the text, every boundary kind must give a non-empty range that contains the
        // offset. At the end itself (offset == count), an empty answer is allowed.
        if (offset >= 0 && offset < count) {
          EXPECT_FALSE(at.isEmpty()) << offset << " " << int(type);
          EXPECT_LE(start, offset);
          EXPECT_GT(end, offset);
        }
        // -1 is left out of this check because it names the end, not a place outside the text.
        if (offset < -1 || offset > count) EXPECT_TRUE(at.isEmpty()) << offset;
        // Saved because the before and after calls overwrite start and end.
        const int atStart = start, atEnd = end;
        const QString before = t->textBeforeOffset(offset, type, &start, &end);
        inside(before, start, end, "before", offset, type);
        // Text before must end no later than where the text at the offset starts, and text after
        // must start no earlier than where it ends.
        if (!before.isEmpty() && !at.isEmpty()) EXPECT_LE(end, atStart);
        const QString after = t->textAfterOffset(offset, type, &start, &end);
        inside(after, start, end, "after", offset, type);
        if (!after.isEmpty() && !at.isEmpty()) EXPECT_GE(start, atEnd);
      }
  });
}

// Offsets count UTF-16 units. In "zażółć\r\ngęślą jaźń. Druga." the 'ż' takes the single unit 2,
// the first line with its CR LF spans 0 to 8, and the second line spans 8 to 26.
TEST_F(EditorAccessibleTest, LinesWordsAndCharactersOfPolishTextWithCrLf) {
  struct Case {
    const char* name;
    int offset;
    QAccessible::TextBoundaryType type;
    int which;  // -1 before, 0 at, 1 after
    const char* text;
    // An empty expected text comes with the range -1, -1.
    int start, end;
  } cases[] = {
      {"znak", 2, QAccessible::CharBoundary, 0, "ż", 2, 3},
      {"znak przed", 2, QAccessible::CharBoundary, -1, "a", 1, 2},
      {"znak po", 2, QAccessible::CharBoundary, 1, "ó", 3, 4},
      {"koniec wiersza", 6, QAccessible::CharBoundary, 0, "\r", 6, 7},
      {"wiersz", 3, QAccessible::LineBoundary, 0, "zażółć\r\n", 0, 8},
      {"drugi wiersz", 9, QAccessible::LineBoundary, 0, "gęślą jaźń. Druga.", 8, 26},
      {"wiersz przed", 9, QAccessible::LineBoundary, -1, "zażółć\r\n", 0, 8},
      {"wiersz po", 3, QAccessible::LineBoundary, 1, "gęślą jaźń. Druga.", 8, 26},
      {"wiersz na końcu", -1, QAccessible::LineBoundary, -1, "zażółć\r\n", 0, 8},
      {"słowo", 10, QAccessible::WordBoundary, 0, "gęślą", 8, 13},
      {"słowo na początku", 0, QAccessible::WordBoundary, 0, "zażółć", 0, 6},
      {"akapit", 20, QAccessible::ParagraphBoundary, 0, "gęślą jaźń. Druga.", 8, 26},
      {"całość", 5, QAccessible::NoBoundary, 0, "zażółć\r\ngęślą jaźń. Druga.", 0, 26},
      {"nic przed początkiem", 0, QAccessible::CharBoundary, -1, "", -1, -1},
      {"nic po końcu", 25, QAccessible::CharBoundary, 1, "", -1, -1},
      {"nic przed pierwszym wierszem", 3, QAccessible::LineBoundary, -1, "", -1, -1},
      {"nic po ostatnim wierszu", 9, QAccessible::LineBoundary, 1, "", -1, -1},
  };
  for (const Editor& e : editors()) {
    // The expected ranges are offsets into kTexts[3] exactly as given.
    e.control->setText(kTexts[3]);
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(e.control)->textInterface();
    for (const Case& c : cases) {
      int start = -9, end = -9;
      // The `which` field picks the call: -1 before, 1 after, 0 at. In "wiersz na końcu", offset
      // -1 stands for the end, so the line before it is the first line, 0 to 8.
      const QString got = c.which < 0   ? t->textBeforeOffset(c.offset, c.type, &start, &end)
                          : c.which > 0 ? t->textAfterOffset(c.offset, c.type, &start, &end)
                                        : t->textAtOffset(c.offset, c.type, &start, &end);
      EXPECT_EQ(got, QString::fromUtf8(c.text)) << e.kind << ": " << c.name;
      EXPECT_EQ(start, c.start) << e.kind << ": " << c.name;
      EXPECT_EQ(end, c.end) << e.kind << ": " << c.name;
    }
  }
}

}  // namespace
