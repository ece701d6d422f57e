// Commands that keep a document across a dialog, while another program closes documents over
// the bus: the dialog's answer applies to the document it was asked about, or, when that one is
// gone, to nothing (and the user and the caller are told).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "app/main_window.h"
#include "app/services.h"
#include "app/single_instance.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "automation/automation_adaptor.h"
#include "tests/automation/real_program.h"
#include "tests/automation/wired_program.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

using namespace realprogram;

// Runs something (a call from another process) while the save dialog is open, the way a real
// dialog's event loop lets other calls in, then answers like the scripted fake.
class MeddlingPrompter : public FakePrompter {
public:
  std::function<void()> whileSaveDialogIsOpen;
  QString saveFileName(const FileDialogRequest& request) override {
    if (auto meddle = std::exchange(whileSaveDialogIsOpen, {})) meddle();
    return FakePrompter::saveFileName(request);
  }
};

class ClosedDuringDialogTest : public WiredProgramOnBus<MeddlingPrompter> {
protected:
  Workspace& workspace() { return services.workspace(); }
  // A never-saved document holding `text`, made active.
  QsciScintilla* newDocument(const QString& text) {
    const int index = workspace().newDocumentTab(Workspace::kNewDocument);
    workspace().operations(index).setText(text);
    return workspace().editor(index);
  }
  Reply busCall(const QString& method, const QStringList& arguments) {
    return call(bus.address(), method, arguments);
  }
};

// Every command that saves a never-saved document through the save dialog, with every document
// closed by another client while the dialog is open: nothing is written, nothing crashes, the
// user and the caller are told, and the program goes on serving.
TEST_F(ClosedDuringDialogTest, ADocumentClosedWhileItsSaveDialogIsOpenIsLeftAlone) {
  ASSERT_TRUE(started);
  const QString closed = QString::fromUtf8(
      "Dokument „nowy dokument” został zamknięty, gdy było otwarte okno dotyczące go, więc nic "
      "z nim nie zrobiono.");
  struct Case {
    const char* method;
    QStringList arguments;
    bool callerTold;  // SaveAll goes on with the other documents and succeeds
  };
  const Case cases[] = {
      {"ActivSave", {"0", "0"}, true},
      {"SaveFile", {"0", "0"}, true},
      {"ActivClose", {"0", "1", "0"}, true},
      {"SaveAll", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    prompter.messages.clear();
    newDocument("<p>x</p>");
    const QString target = program.file(QString("zapis-%1.html").arg(c.method));
    prompter.saveAnswers.enqueue(target);
    Reply closeAll;
    prompter.whileSaveDialogIsOpen = [&] { closeAll = busCall("CloseAll", {"0", "0"}); };
    const Reply r = busCall(c.method, c.arguments);
    EXPECT_EQ(closeAll.exitCode, 0) << closeAll.err.toStdString();
    EXPECT_EQ(workspace().count(), 0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(prompter.messages.contains(closed)) << prompter.messages.join('|').toStdString();
    if (c.callerTold) {
      EXPECT_NE(r.exitCode, 0);
      EXPECT_TRUE(r.err.contains(closed)) << r.err.toStdString();
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    EXPECT_EQ(busCall("GetOpenCount", {"0"}).out, "(0,)");
  }
}

// A document that moved to another index during its dialog (a document before it was closed)
// is the one saved, under the name the user chose, and the rest stays as it was.
TEST_F(ClosedDuringDialogTest, TheDocumentSavedIsTheOneTheDialogWasAbout) {
  ASSERT_TRUE(started);
  struct Case {
    const char* method;
    QStringList arguments;
    int leftOpen;
  };
  const Case cases[] = {
      {"ActivSave", {"0", "0"}, 1},
      {"SaveFile", {"1", "0"}, 1},
      {"ActivClose", {"0", "1", "0"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    newDocument("<p>pierwszy</p>");
    newDocument("<p>drugi</p>");
    const QString target = program.file(QString("drugi-%1.html").arg(c.method));
    prompter.saveAnswers.enqueue(target);
    prompter.whileSaveDialogIsOpen = [&] { busCall("Closefile", {"0", "0", "0"}); };
    const Reply r = busCall(c.method, c.arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(program.readFile(QFileInfo(target).fileName()), "<p>drugi</p>\r\n");
    ASSERT_EQ(workspace().count(), c.leftOpen);
    if (c.leftOpen == 1) EXPECT_EQ(workspace().path(0), target);
    while (workspace().count() > 0) workspace().remove(0);
  }
}

}  // namespace
