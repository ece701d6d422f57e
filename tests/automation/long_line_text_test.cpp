// A text of one enormous line set from outside (a plug-in, another program): the long-line
// break is offered through the prompter, as for a file, so the editor never has to lay out the
// whole line; a document closed during that question is left alone.
#include <gtest/gtest.h>

#include <functional>

#include "app/long_lines.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

// Does something while the question is open, the way a real dialog's event loop lets other
// calls in, then answers like the scripted fake.
class QuestionMeddlingPrompter : public FakePrompter {
public:
  std::function<void()> whileQuestionIsOpen;
  int askQuestion(const QString& caption, const QString& message, bool yes, bool no,
                  bool cancel) override {
    if (auto meddle = std::exchange(whileQuestionIsOpen, {})) meddle();
    return FakePrompter::askQuestion(caption, message, yes, no, cancel);
  }
};

// A page of one line of `bytes` bytes, made of tags and text.
QString oneLinePage(qsizetype bytes) {
  QString line;
  line.reserve(bytes + 64);
  while (line.size() < bytes) line += QStringLiteral("<span class=\"a\">tekst</span> ");
  return line;
}

class LongLineTextTest : public ::testing::Test {
protected:
  LongLineTextTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
    automation = services.find<Automation>();
  }
  Workspace& workspace() { return services.workspace(); }
  QString text(int index) {
    QString t;
    automation->GetOpenText(index, t);
    return t;
  }

  TempProgramDir program{TempProgramDir::Empty};
  QuestionMeddlingPrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  Automation* automation = nullptr;
};

TEST_F(LongLineTextTest, AVeryLongLineIsOfferedToBeBrokenAtTags) {
  const QString page = oneLinePage(2 * 1024 * 1024);
  const qsizetype longest = longlines::longestLine(page.toUtf8());
  program.writeFile("jeden.htm", page.toUtf8());
  struct Case {
    const char* name;
    std::function<bool()> set;
  };
  const Case cases[] = {
      {"SetActivText", [&] { return automation->SetActivText(page); }},
      {"SetOpenText", [&] { return automation->SetOpenText(0, page); }},
  };
  for (const Case& c : cases) {
    for (const int answer : {int(Prompter::Yes), int(Prompter::No)}) {
      SCOPED_TRACE(std::string(c.name) + (answer == Prompter::Yes ? " Tak" : " Nie"));
      ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
      prompter.questions.clear();
      prompter.questionAnswers.enqueue(answer);
      ASSERT_TRUE(c.set()) << automation->errorMessage().toStdString();
      ASSERT_EQ(prompter.questions.size(), 1);
      EXPECT_EQ(prompter.questions[0].caption, QString::fromUtf8("Bardzo długi wiersz"));
      EXPECT_TRUE(prompter.questions[0].message.startsWith(QString::fromUtf8(
          "Tekst podany dla dokumentu nowy dokument ma wiersz długi na %1 znaków.")
                                                               .arg(longest)))
          << prompter.questions[0].message.toStdString();
      const QString now = text(0);
      if (answer == Prompter::Yes) {
        // Broken into lines the editor lays out at once; only line breaks were added.
        EXPECT_LE(longlines::longestLine(now.toUtf8()), longlines::kOfferAbove);
        EXPECT_EQ(QString(now).remove(QStringLiteral("\r\n")), page);
      } else {
        EXPECT_EQ(now, page);
      }
      workspace().remove(0);
    }
  }
  // A file of such a line opened through the interface is offered the same way.
  prompter.questions.clear();
  prompter.questionAnswers.enqueue(Prompter::Yes);
  ASSERT_TRUE(automation->OpenFile(program.file("jeden.htm")));
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_LE(longlines::longestLine(text(0).toUtf8()), longlines::kOfferAbove);
}

TEST_F(LongLineTextTest, ShortLinesAreSetWithoutAQuestion) {
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  const QString page = oneLinePage(longlines::kOfferAbove - 100);
  ASSERT_TRUE(automation->SetActivText(page));
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(text(0), page);
}

// The question is a dialog: a document closed while it is open is not written to, and the
// caller is told.
TEST_F(LongLineTextTest, ADocumentClosedDuringTheQuestionIsLeftAlone) {
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  workspace().operations(1).setText("zostaje");
  prompter.questionAnswers.enqueue(Prompter::Yes);
  prompter.whileQuestionIsOpen = [&] { workspace().remove(0); };
  EXPECT_FALSE(automation->SetOpenText(0, oneLinePage(100000)));
  EXPECT_EQ(automation->errorMessage(),
            QString::fromUtf8("Dokument „nowy dokument” został zamknięty, gdy było otwarte okno "
                              "dotyczące go, więc nic z nim nie zrobiono."));
  ASSERT_EQ(workspace().count(), 1);
  EXPECT_EQ(text(0), "zostaje");
}

}  // namespace
