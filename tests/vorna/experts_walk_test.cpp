// Every expert of the program as vorna/ wires it, opened from the command table: each opens
// over a document, closes on Escape wherever the focus stands and leaves the document as it
// was; each shows its description; every menu item, toolbar button and shortcut-group item
// that opens one is alive while a document is open.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QFile>
#include <QMenu>
#include <QStringDecoder>
#include <QToolBar>
#include <QVBoxLayout>
#include <QDialog>
#include <QLayout>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/program_dir.h"
#include "common/text_file.h"
#include "experts/code_panel.h"
#include "experts/expert_controls.h"
#include "experts/experts_module.h"
#include "experts/image_dialog.h"
#include "scripts/scripts_module.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

const QString kWalkText = QStringLiteral("<p>pierwszy akapit</p>\r\n<p>drugi</p>\r\n");
constexpr int kWalkSelFrom = 3;
constexpr int kWalkSelTo = 11;

// The commands that open an expert besides those named "expert.*".
const QStringList kOtherOpeners = {"file.newWithExpert", "edit.insertDate"};

QStringList expertCommands(const CommandRegistry& commands) {
  QStringList ids;
  for (const QString& id : commands.ids())
    if (id.startsWith("expert.") || kOtherOpeners.contains(id)) ids << id;
  return ids;
}

// What one opening saw of its window.
struct Seen {
  QString objectName;
  QString title;
  QString description;     // the text of the page "opis", if the window has one
  int controls = 0;        // controls that took Escape
  QStringList keptOpen;    // controls from which Escape did not close the window
  QStringList clashes;     // mnemonics that two visible captions share
  QSize size;
  bool fixedSize = false;
};

// Shows `page` (and every page above it) on the tab widgets and stacks holding it.
void bringForward(QWidget* widget, QWidget* window) {
  for (QWidget* w = widget; w && w != window; w = w->parentWidget()) {
    QWidget* parent = w->parentWidget();
    auto* stack = qobject_cast<QStackedWidget*>(parent);
    if (!stack) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
      tabs->setCurrentWidget(w);
    else
      stack->setCurrentWidget(w);
  }
}

// The controls of a window that take the keyboard focus.
QList<QWidget*> focusableControls(QDialog& dialog) {
  QList<QWidget*> controls;
  for (QWidget* w : dialog.findChildren<QWidget*>())
    if (w->window() == &dialog && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
      controls << w;
  return controls;
}

QString describe(const QWidget* w) {
  return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                       QString::fromLatin1(w->metaObject()->className()));
}

// The mnemonic letter of a caption, in lower case; none without one.
QChar mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;
  }
  return QChar();
}

// The captions with mnemonics that the user sees at once in the window as it stands.
QStringList visibleCaptions(QDialog& dialog) {
  QStringList captions;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->window() != &dialog || !w->isVisible()) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) captions << b->text();
    else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) captions << l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) captions << g->title();
    else if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) captions << t->tabText(i);
  }
  return captions;
}

// Captions that share a mnemonic on some page of the window.
QStringList mnemonicClashes(QDialog& dialog) {
  QSet<QString> clashes;
  const auto check = [&] {
    QMap<QChar, QStringList> byKey;
    for (const QString& caption : visibleCaptions(dialog))
      if (const QChar key = mnemonic(caption); !key.isNull()) byKey[key] << caption;
    for (const QStringList& same : std::as_const(byKey))
      if (same.size() > 1) clashes.insert(same.join(QStringLiteral(" / ")));
  };
  check();
  for (QStackedWidget* stack : dialog.findChildren<QStackedWidget*>())
    for (int i = 0; i < stack->count(); ++i) {
      bringForward(stack->widget(i), &dialog);
      check();
    }
  QStringList list(clashes.cbegin(), clashes.cend());
  list.sort();
  return list;
}

// Escape pressed in a shown window, with the focus on `control`: true when the window closed
// as cancelled.
bool escapeCloses(QDialog& dialog, QWidget* control) {
  bool rejected = false;
  const QMetaObject::Connection watch =
      QObject::connect(&dialog, &QDialog::rejected, &dialog, [&rejected] { rejected = true; });
  dialog.setResult(-1);
  control->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(control, Qt::Key_Escape);
  QObject::disconnect(watch);
  return rejected && !dialog.isVisible() && dialog.result() == QDialog::Rejected;
}

class ExpertsWalkTest : public ::testing::Test {
protected:
  ExpertsWalkTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
    static_cast<WorkspaceExpertHost&>(services.find<ExpertsModule>()->host())
        .setDialogRunner(&runner);
    window.workspace().newDocumentTab(Workspace::kNewDocument);
    document().setText(kWalkText);
    document().select(kWalkSelFrom, kWalkSelTo);
  }
  EditorOperations document() { return window.workspace().operations(0); }
  CommandRegistry& commands() { return services.commands(); }

  // A step that presses Escape from every control of the window it meets, then closes it
  // with Escape sent to the window, and records what it saw under `seen`.
  FakeDialogRunner::Step escapeEverywhere(Seen& seen) {
    return [&seen](QDialog& dialog) {
      seen.objectName = dialog.objectName();
      seen.title = dialog.windowTitle();
      if (auto* opis = dialog.findChild<QPlainTextEdit*>("opis")) seen.description = opis->toPlainText();
      // A modeless window goes away when it closes; keep it for the walk.
      const bool deleteOnClose = dialog.testAttribute(Qt::WA_DeleteOnClose);
      dialog.setAttribute(Qt::WA_DeleteOnClose, false);
      dialog.show();
      if (dialog.layout()) dialog.layout()->activate();
      seen.size = dialog.size();
      seen.fixedSize = dialog.minimumSize() == dialog.maximumSize();
      seen.clashes = mnemonicClashes(dialog);
      for (QWidget* control : focusableControls(dialog)) {
        dialog.show();
        bringForward(control, &dialog);
        if (!control->isVisible() || !control->isEnabled()) continue;
        ++seen.controls;
        if (!escapeCloses(dialog, control)) {
          seen.keptOpen << describe(control);
          dialog.hide();
        }
      }
      // Last, Escape to the window itself, which closes it for good.
      dialog.setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
      dialog.show();
      if (!escapeCloses(dialog, &dialog)) seen.keptOpen << QStringLiteral("the window");
      if (dialog.isVisible()) dialog.reject();
      return false;
    };
  }

  TempProgramDir program{TempProgramDir::CopyOfData};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  FakeDialogRunner runner;
  Services services;
  MainWindow window;
};

// The window each command opens: class, caption, description file, and whether Escape
// cancels it (the new-window dialog alone leaves Escape alone).
struct Expected {
  const char* id;
  const char* objectName;
  const char* title;
  const char* description;  // under dane/opisy, or nullptr
  bool escapeCancels = true;
};

const Expected kExperts[] = {
    {"expert.table", "TTabele", "Tabele", nullptr},
    {"expert.forms", "Tform_Form1", "Ekspert formularzy", "formularze.txt"},
    {"expert.frames", "TForm12", "Ekspert ramek", "ramki.txt"},
    {"expert.page", "TForm3", "Właściwości Strony", "strona.txt"},
    {"expert.pageItem", "TForm3", "Właściwości Strony", "strona.txt"},
    {"file.newWithExpert", "TForm3", "Właściwości Strony", "strona.txt"},
    {"expert.style", "Tstyle", "Edytor stylu", nullptr},
    {"expert.image", "TForm2", "Obrazek", "obrazek.txt"},
    {"expert.link", "TForm6", "Nowy odsyłacz [Link]", "link.txt"},
    {"expert.marquee", "TForm4", "Marquee", "marquee.txt"},
    {"expert.hr", "TForm8", "Linia <HR>", "liniaHR.txt"},
    {"expert.text", "TForm16_text", "Tekst", "text.txt"},
    {"expert.font", "TForm16_text", "Tekst", "text.txt"},
    {"expert.newWindow", "TForm16win", "Nowe okno", nullptr, false},
    {"expert.specialChars", "Tznaki_sp", "Znaki specjalne", nullptr},
    {"expert.calendar", "Tkalendarz", "kalendarz", nullptr},
    {"edit.insertDate", "Tkalendarz", "kalendarz", nullptr},
    {"expert.applet", "TForm11", "Aplet", "aplet.txt"},
    {"expert.object", "TForm10", "Obiekt", "obiekt.txt"},
};

// The commands of the experts' toolbar and group that open no expert window of the runner:
// the colour dialog and the script expert's own wizard.
const QStringList kNotThroughTheRunner = {"expert.color", "expert.klepko"};

const Expected* expected(const QString& id) {
  for (const Expected& e : kExperts)
    if (id == QLatin1String(e.id)) return &e;
  return nullptr;
}

QString shippedDescription(const char* name) {
  const textfile::ReadResult read =
      textfile::read(programdir::file(QStringLiteral("dane/opisy/") + QLatin1String(name)));
  EXPECT_TRUE(read.ok) << name;
  QString text = read.text;
  text.remove(QLatin1Char('\r'));
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

TEST_F(ExpertsWalkTest, EveryExpertClosesOnEscapeAndLeavesTheDocumentAlone) {
  auto* scripts = services.find<ScriptsModule>();
  ASSERT_TRUE(scripts);
  int scriptExpertRuns = 0;
  scripts->setExpertRunner([&scriptExpertRuns] {
    ++scriptExpertRuns;
    return QString();  // cancelled
  });

  const QStringList ids = expertCommands(commands());
  // Every expert is in the command table, and every command of the walk is known here.
  for (const Expected& e : kExperts) EXPECT_TRUE(ids.contains(QLatin1String(e.id))) << e.id;
  for (const QString& id : ids)
    EXPECT_TRUE(expected(id) || kNotThroughTheRunner.contains(id)) << id.toStdString();

  for (const QString& id : ids) {
    SCOPED_TRACE(id.toStdString());
    const Expected* e = expected(id);
    const int documents = window.workspace().count();
    Seen s;
    runner.shown.clear();
    if (id == "expert.color") prompter.colorAnswers.enqueue(std::nullopt);
    if (e) {
      runner.steps.enqueue(escapeEverywhere(s));
      if (!e->escapeCancels) {
        // Escape leaves it open; "Cofnij" closes it.
        runner.steps.head() = [step = runner.steps.head()](QDialog& dialog) {
          step(dialog);
          auto* cancel = dialog.findChild<QAbstractButton*>("cofnij");
          EXPECT_TRUE(cancel && cancel->text() == "Cofnij");
          if (cancel) cancel->click();
          return false;
        };
      }
    }
    ASSERT_EQ(commands().trigger(id), CommandRegistry::Status::Done);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (e) {
      EXPECT_TRUE(runner.steps.isEmpty()) << "no window came to the runner";
      runner.steps.clear();
      ASSERT_EQ(runner.shown.size(), 1);
      EXPECT_EQ(runner.shown[0].modal, id != "expert.hr");
      EXPECT_EQ(s.objectName, QLatin1String(e->objectName));
      EXPECT_EQ(s.title, QString::fromUtf8(e->title));
      EXPECT_GT(s.controls, 1);
      if (e->escapeCancels) {
        EXPECT_TRUE(s.keptOpen.isEmpty())
            << "Escape did nothing in " << s.keptOpen.join(", ").toStdString();
      } else {
        EXPECT_EQ(s.keptOpen.size(), s.controls + 1);
      }
      EXPECT_TRUE(s.clashes.isEmpty()) << "one key for two captions: " << s.clashes.join(", ").toStdString();
      if (e->description)
        EXPECT_EQ(s.description, shippedDescription(e->description));
      else
        EXPECT_EQ(s.description, QString());
      // Fixed-size windows that fit a small screen; the table's grid may grow.
      EXPECT_EQ(s.fixedSize, id != "expert.table");
      EXPECT_LE(s.size.width(), 1024);
      EXPECT_LE(s.size.height(), 740);
    } else {
      EXPECT_TRUE(runner.shown.isEmpty());
    }
    // No modeless window is left behind.
    for (const QPointer<QDialog>& d : runner.modeless) EXPECT_TRUE(d.isNull());

    EditorOperations doc = document();
    EXPECT_EQ(doc.text(), kWalkText);
    EXPECT_EQ(doc.selStart(), kWalkSelFrom);
    EXPECT_EQ(doc.selEnd(), kWalkSelTo);
    EXPECT_FALSE(doc.editor()->isUndoAvailable()) << "the document was edited";
    // "Nowy dokument" leaves its new document, and nothing in it.
    if (id == "file.newWithExpert") {
      ASSERT_EQ(window.workspace().count(), documents + 1);
      EXPECT_EQ(window.workspace().active().text(), QString());
      EXPECT_FALSE(window.workspace().active().editor()->isUndoAvailable());
      window.workspace().remove(window.workspace().count() - 1);
    } else {
      EXPECT_EQ(window.workspace().count(), documents);
    }
    window.workspace().setActive(0);
  }
  EXPECT_EQ(scriptExpertRuns, 1);
  EXPECT_TRUE(prompter.colorAnswers.isEmpty());
}

// The windows an expert opens over itself: the image picker of "&Otwórz" and the style editor
// of the style panel's "&Edytor" close on Escape too, and leave the expert as it was.
TEST_F(ExpertsWalkTest, WindowsOverAnExpertCloseOnEscapeAndChangeNothing) {
  Seen picker;
  Seen style;
  QString addressAfter;
  QString styleAfter;
  QString styleBefore;
  runner.answer<ImageDialog>([&](ImageDialog& dialog) {
    auto* open = dialog.findChild<QAbstractButton*>("otworz");
    EXPECT_TRUE(open);
    if (open) open->click();
    addressAfter = dialog.settings().address;
    styleBefore = dialog.stylePanel()->text();
    dialog.stylePanel()->editorButton()->click();
    styleAfter = dialog.stylePanel()->text();
    return false;
  });
  runner.steps.enqueue(escapeEverywhere(picker));
  runner.steps.enqueue(escapeEverywhere(style));
  ASSERT_EQ(commands().trigger("expert.image"), CommandRegistry::Status::Done);
  EXPECT_TRUE(runner.steps.isEmpty());

  EXPECT_EQ(picker.objectName, "TForm22");
  EXPECT_EQ(picker.title, "Podgląd obrazków");
  EXPECT_GT(picker.controls, 1);
  EXPECT_TRUE(picker.keptOpen.isEmpty()) << picker.keptOpen.join(", ").toStdString();
  EXPECT_TRUE(picker.clashes.isEmpty()) << picker.clashes.join(", ").toStdString();
  EXPECT_EQ(style.objectName, "Tstyle");
  EXPECT_GT(style.controls, 1);
  EXPECT_TRUE(style.keptOpen.isEmpty()) << style.keptOpen.join(", ").toStdString();
  EXPECT_TRUE(style.clashes.isEmpty()) << style.clashes.join(", ").toStdString();
  EXPECT_EQ(addressAfter, QString());
  EXPECT_FALSE(styleBefore.isEmpty());
  EXPECT_EQ(styleAfter, styleBefore);
  EXPECT_EQ(services.dialogResult().text, QString());
  EXPECT_EQ(document().text(), kWalkText);
  EXPECT_FALSE(document().editor()->isUndoAvailable());
}

// The check of mnemonics itself: two captions on one key are found, && is no mnemonic.
TEST(MnemonicCheck, FindsTwoCaptionsOnOneKey) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  for (const char* caption : {"&Wstaw", "W&yczyść", "&Cofnij", "Tom && Jerry", "&wczytaj"})
    layout->addWidget(new QPushButton(QString::fromUtf8(caption), &dialog));
  auto* hidden = new QPushButton(QStringLiteral("&Cofnij"), &dialog);
  layout->addWidget(hidden);
  hidden->hide();
  dialog.show();
  EXPECT_EQ(mnemonicClashes(dialog), QStringList({"&Wstaw / &wczytaj"}));
}

// Where a command is placed: "menu › item" for menu items (a pop-up menu without a title by
// its object name), "button caption/hint" for toolbar buttons.
QStringList openers(const CommandRegistry& commands, const QString& id) {
  QStringList list;
  for (QAction* a : commands.placements(id))
    for (QObject* o : a->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(o))
        list << QStringLiteral("%1 › %2").arg(
                    menu->title().isEmpty() ? menu->objectName() : menu->title(), a->text());
      else if (qobject_cast<QToolBar*>(o))
        list << QStringLiteral("button %1/%2").arg(a->text(), a->toolTip());
    }
  return list;
}

TEST_F(ExpertsWalkTest, EveryPlacementOfAnExpertIsAliveWithADocumentOpen) {
  const QStringList ids = expertCommands(commands());
  const auto placements = [&](bool enabled) {
    QStringList wrong;
    for (const QString& id : ids)
      for (QAction* a : commands().placements(id))
        if (a->isEnabled() != enabled && id != "file.newWithExpert")
          wrong << id + QLatin1Char(' ') + a->text();
    return wrong;
  };
  int count = 0;
  for (const QString& id : ids) {
    count += commands().placements(id).size();
    EXPECT_FALSE(commands().placements(id).isEmpty()) << id.toStdString();
    for (QAction* a : commands().placements(id)) EXPECT_TRUE(a->isEnabled()) << id.toStdString();
  }
  EXPECT_GE(count, 50);
  EXPECT_EQ(placements(true), QStringList());

  // They need a document; "Nowy dokument" makes its own.
  window.workspace().remove(0);
  EXPECT_EQ(placements(false), QStringList());
  for (QAction* a : commands().placements("file.newWithExpert")) EXPECT_TRUE(a->isEnabled());
  window.workspace().newDocumentTab(Workspace::kNewDocument);
  EXPECT_EQ(placements(true), QStringList());
}

TEST_F(ExpertsWalkTest, EachExpertOpensFromWhereItsUsersLookForIt) {
  const struct {
    const char* id;
    QStringList openers;
  } table[] = {
      {"expert.table",
       {"Eksperci › Tabele", "Tabele › Ekspert tabel", "button Tabele/Edytor tabel",
        "button Ekspert tabel/Ekspert tabel"}},
      {"expert.forms",
       {"Eksperci › Formularze", "Formularze › Ekspert formularzy",
        "button Formularze/konstruktor formularzy",
        "button Konstruktor formularzy/Konstruktor formularzy"}},
      {"expert.frames",
       {"Eksperci › Ramki", "Ramki › Ekspert ramek", "button Ramki/konstruktor ramek"}},
      {"expert.page", {"button Strona/Właściwości strony"}},
      {"file.newWithExpert", {"button Nowy dokument/Nowy dokument"}},
      {"expert.style", {"Eksperci › Styl", "button Styl/edytor stylu"}},
      {"expert.image", {"Eksperci › Obraz", "button Obraz/wstaw obrazek"}},
      {"expert.link", {"button Odnośnik/wstaw odnośnik"}},
      {"expert.marquee", {"Eksperci › Marquee", "button Marquee/animacja Marquee"}},
      {"expert.hr", {"Eksperci › Linia HR", "button HR/Linia pozioma", "button Linia HR/Linia HR"}},
      {"expert.text",
       {"Eksperci › Tekst", "Tekst › Ekspert tekstu", "button Ekspert tekstu/Ekspert tekstu",
        "button Tekst/Formatowanie tekstu"}},
      {"expert.font", {"Eksperci › Font", "Fonty › Ekspert fontów", "button F/Ekspert fontów"}},
      {"expert.newWindow", {"menuSzablonyJS › Otwórz okno"}},
      {"expert.specialChars",
       {"&Narzędzia › &Znaki specjalne", "Tekst › Znaki specjalne", "button $#/Tablica znaków"}},
      {"expert.calendar", {"&Narzędzia › &Kalendarz"}},
      {"edit.insertDate", {"&Edycja › Wstaw datę"}},
      {"expert.applet", {"Eksperci › Aplet", "button Aplet/wstaw aplet Javy"}},
      {"expert.object", {"Eksperci › Obiekt", "button Obiekt/wstawia obiekt"}},
  };
  for (const auto& row : table) {
    const QStringList found = openers(commands(), QLatin1String(row.id));
    for (const QString& opener : row.openers)
      EXPECT_TRUE(found.contains(opener))
          << row.id << ": " << opener.toStdString() << " not in " << found.join(" | ").toStdString();
  }
}

// The description files as shipped: Windows-1250 text with CR LF after every line.
TEST(ExpertDescriptions, ShippedFilesAreWindows1250WithCrLf) {
  const QDir folder(testpaths::source("/data/dane/opisy"));
  QStringList names;
  for (const Expected& e : kExperts)
    if (e.description && !names.contains(QLatin1String(e.description))) names << e.description;
  names << "reedycja.txt";
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
    // Polish letters as Windows-1250 bytes, not as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);
    EXPECT_TRUE(utf8.hasError()) << "written in UTF-8";
    bool polish = false;
    for (const char c : QByteArrayView("\xB9\xEA\xB3\x9C\xBF\x9F\xE6\xF1\xF3\xA5\xCA\xA3\x8C\xAF\x8F\xC6\xD1\xD3"))
      polish = polish || bytes.contains(c);
    EXPECT_TRUE(polish);
  }
}

}  // namespace
