/*
 * Drives QtPrompter's modal dialogs from inside their own event loop. whenShown queues a callback
 * that waits for the dialog to become the active modal widget, inspects it and closes it, while
 * the blocking prompter call returns the answer the test compares. whenShown must therefore be
 * called before the prompter call, which does not return until the dialog closes. Besides
 * question, message, input, file, colour and font dialogs, the file checks withDefaultSuffix,
 * program starting through RealDesktopServices, and which window owns the boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/desktop_services.h"
#include "common/qt_prompter.h"
#include "common/question_dialog.h"

namespace {

// Runs `act` on the modal dialog once it is up; the prompter call blocks until then.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> act) {
  // A zero-delay timer fires only once an event loop runs, here the prompter's modal loop, so the
  // callback runs while the dialog is being shown.
  QTimer::singleShot(0, [act] {
    Dialog* dialog = nullptr;
    // qWaitFor keeps processing events until the dialog is the active modal widget or its default
    // timeout runs out.
    QTest::qWaitFor([&] {
      dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

TEST(QtPrompter, QuestionBoxAnswers) {
  QtPrompter prompter(nullptr);
  whenShown<QuestionDialog>([](QuestionDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Zamykanie dokumentu");
    // N chooses No, which askQuestion reports as 2, the same numbering QuestionDialog uses: Yes 1,
    // No 2, Cancel 3.
    QTest::keyClick(d, Qt::Key_N);
  });
  // The three true flags ask for the Yes, No and Cancel buttons.
  EXPECT_EQ(prompter.askQuestion("Zamykanie dokumentu", "Zapisać?", true, true, true), 2);
}

TEST(QtPrompter, MessageBoxHasTheCaptionAndOneButton) {
  // The second constructor argument becomes the title of every message box.
  QtPrompter prompter(nullptr, "VORNA");
  whenShown<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), "VORNA");
    EXPECT_EQ(box->text(), "Nie znaleziono tekstu.");
    EXPECT_EQ(box->buttons().size(), 1);
    box->accept();
  });
  prompter.showMessage("Nie znaleziono tekstu.");
}

// ostrel's information box: a short text under a long caption; the title bar shows it whole.
TEST(QtPrompter, MessageBoxIsWideEnoughForItsCaption) {
  const QString caption = "Informacje o programie";
  QtPrompter prompter(nullptr, caption);
  whenShown<QMessageBox>([caption](QMessageBox* box) {
    QFont titleFont = box->font();
    titleFont.setBold(true);
    // The caption is measured in a bold copy of the box font with 100 pixels of slack. The message
    // itself is short, so only the caption can have made the box this wide.
    EXPECT_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance(caption) + 100);
    box->accept();
  });
  // The message starts and ends with carriage returns, as that information box does.
  prompter.showMessage("\rNazwa:    ostrel 1.0\r");
}

TEST(QtPrompter, InputQueryGivesTextOrNothing) {
  QtPrompter prompter(nullptr);
  whenShown<QInputDialog>([](QInputDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Nowy plik");
    EXPECT_EQ(d->labelText(), "Nazwa:");
    EXPECT_EQ(d->textValue(), "strona.htm");
    d->setTextValue("inna.htm");
    d->accept();
  });
  // Accepted, inputQuery gives the edited text; rejected, it gives std::nullopt, while inputBox
  // gives back the starting text instead.
  EXPECT_EQ(prompter.inputQuery("Nowy plik", "Nazwa:", "strona.htm"), QString("inna.htm"));

  whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
  EXPECT_EQ(prompter.inputQuery("Nowy plik", "Nazwa:", "strona.htm"), std::nullopt);
  whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
  EXPECT_EQ(prompter.inputBox("Nowy plik", "Nazwa:", "strona.htm"), "strona.htm");
}

// Only the last path part is searched for a dot. A name with any dot, even a trailing one or a
// leading one, keeps its form, and an empty path or a folder path ending in a slash gets nothing.
TEST(Prompter, DefaultSuffixIsAddedOnlyToANameWithoutADot) {
  const struct {
    const char* path;
    const char* suffix;
    const char* expected;
  } cases[] = {
      {"/a/strona", "html", "/a/strona.html"},
      {"/a/strona.htm", "html", "/a/strona.htm"},
      {"/a/strona.", "html", "/a/strona."},
      {"/a.b/strona", "html", "/a.b/strona.html"},  // a dot in a folder does not count
      {"/a/.ukryty", "html", "/a/.ukryty"},
      {"strona", "html", "strona.html"},
      {"", "html", ""},                             // cancelled stays cancelled
      {"/a/strona", "", "/a/strona"},
      {"/a/", "html", "/a/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(withDefaultSuffix(c.path, c.suffix), QString(c.expected)) << c.path;
}

TEST(QtPrompter, SaveDialogHonoursTheRequestAndRemembersTheFolder) {
  QTemporaryDir dir;
  QtPrompter prompter(nullptr);
  FileDialogRequest request;
  request.title = "Zapisz jako";
  request.filters = QStringList{"Pliki HTML (*.htm *.html)", "Wszystkie pliki (*)"};
  // The index counts from zero, so 1 selects the second filter, as the dialog check expects, and
  // chosenFilterIndex reports it back after accepting.
  request.filterIndex = 1;
  request.defaultSuffix = "htm";
  request.directory = dir.path();
  whenShown<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Zapisz jako");
    EXPECT_EQ(d->selectedNameFilter(), "Wszystkie pliki (*)");
    EXPECT_EQ(d->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    // The name is selected without a suffix; the returned path gets ".htm" from defaultSuffix.
    d->selectFile("strona");
    static_cast<QDialog*>(d)->accept();  // runs QFileDialog::accept
  });
  EXPECT_EQ(prompter.saveFileName(request), QDir(dir.path()).absoluteFilePath("strona.htm"));
  EXPECT_EQ(prompter.chosenFilterIndex(), 1);

  // An empty starting folder means the last one used.
  request.directory.clear();
  whenShown<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->directory().absolutePath(), QDir(dir.path()).absolutePath());
    d->reject();
  });
  EXPECT_EQ(prompter.saveFileName(request), QString());
}

TEST(QtPrompter, ColourAndFontDialogs) {
  QtPrompter prompter(nullptr);
  whenShown<QColorDialog>([](QColorDialog* d) {
    EXPECT_EQ(d->currentColor(), QColor(Qt::red));
    d->setCurrentColor(Qt::blue);
    d->accept();
  });
  // chooseColor returns the accepted colour; chooseFont gives std::nullopt when its dialog is
  // rejected.
  EXPECT_EQ(prompter.chooseColor(Qt::red), QColor(Qt::blue));
  whenShown<QFontDialog>([](QFontDialog* d) { d->reject(); });
  EXPECT_EQ(prompter.chooseFont(QFont()), std::nullopt);
}

TEST(RealDesktopServices, StartsProgramsWithoutAShell) {
  QTemporaryDir dir;
  RealDesktopServices services;
  // A shell would split this at ';' and run a second command.
  const QString name = "a;touch b";
  // touch gets the name as one argument and dir as its working folder, so a file with the
  // semicolon in its name appears and no file "b" does. The program runs asynchronously, hence the
  // wait.
  ASSERT_TRUE(services.startProgram("touch", {name}, dir.path()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.path() + '/' + name); }));
  EXPECT_FALSE(QFile::exists(dir.path() + "/b"));
  // Both a program that does not exist and an empty program name make startProgram return false.
  EXPECT_FALSE(services.startProgram(dir.path() + "/no-such-program", {}, QString()));
  EXPECT_FALSE(services.startProgram(QString(), {}, QString()));
}

// A window of ours that stays on top (the tip of the day) would hide a message box owned by the
// main window: boxes and questions then belong to that window and stay on top themselves.
TEST(QtPrompter, BoxesAreNeverUnderAnAlwaysOnTopWindowOfOurs) {
  // main is shown so it is a real, visible owner for the first box.
  QWidget main;
  main.show();
  QtPrompter prompter(&main, "VORNA");
  whenShown<QMessageBox>([&main](QMessageBox* box) {
    EXPECT_EQ(box->parentWidget(), &main);
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    box->accept();
  });
  prompter.showMessage("Bez okna porady.");

  // While this stays-on-top tool window of main is shown, the prompter parents boxes and questions
  // to it and gives them the stays-on-top flag too.
  QWidget tip(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
  tip.show();
  whenShown<QMessageBox>([&tip](QMessageBox* box) {
    EXPECT_EQ(box->parentWidget(), &tip);
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    box->accept();
  });
  prompter.showMessage("Nad oknem porady.");
  whenShown<QuestionDialog>([&tip](QuestionDialog* d) {
    EXPECT_EQ(d->parentWidget(), &tip);
    // T answers Yes, which askQuestion returns as 1.
    QTest::keyClick(d, Qt::Key_T);
  });
  EXPECT_EQ(prompter.askQuestion("", "Zapisać?", true, true, true), 1);
}

}  // namespace
