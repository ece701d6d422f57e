// The automation interface's argument handling: the input is a sequence of operations with
// their arguments (numbers, texts, paths, the answers of the dialogs they open), run against
// the main window on the offscreen platform, as plug-ins and other programs call them. Every
// operation either works with error code 0 or fails with -1 and a message; the open documents
// stay consistent; a text set and read back is the text given.
#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/long_lines.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "fuzz/fuzz_support.h"

namespace {

// The input, read from the front; past its end every value is 0 or empty.
class Input {
public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool atEnd() const { return m_at >= m_size; }
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  // Numbers around the edges of every range, or a small one.
  int number() {
    static const int kEdges[] = {0, 1, -1, 2, 3, 5, 9, 10, -2, 100000, INT32_MAX, INT32_MIN};
    const uint8_t b = byte();
    return b < 128 ? kEdges[b % std::size(kEdges)] : b - 160;
  }
  // A text of up to 255 bytes of UTF-8 (invalid sequences become U+FFFD); the length 255 gives a
  // line long enough for the long-line question.
  QString text() {
    const int length = byte();
    if (length == 255) return QString(longlines::kOfferAbove + 10, QChar(u'<' + (byte() % 3)));
    QByteArray bytes;
    for (int i = 0; i < length && !atEnd(); ++i) bytes += char(byte());
    return QString::fromUtf8(bytes);
  }
  // A path inside the fuzz folder (the folder itself for an empty name): nothing is read or
  // written anywhere else.
  QString path() {
    QString name = text();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).remove(QChar(0));
    if (name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_");
    return fuzz::folder() + QLatin1Char('/') + name;
  }
  // A file to open: a path as above, or the name of a never-saved document.
  QString openPath() {
    const QString file = path();
    return file.endsWith(QLatin1Char('/')) ? Workspace::kNewDocument : file;
  }

private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

// Every dialog answers from the input.
class InputPrompter : public Prompter {
public:
  explicit InputPrompter(Input& input) : m_input(input) {}
  int askQuestion(const QString&, const QString&, bool, bool, bool) override {
    return 1 + m_input.byte() % 3;
  }
  void showMessage(const QString&) override {}
  std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  QString openFileName(const FileDialogRequest&) override { return answerPath(); }
  QString saveFileName(const FileDialogRequest&) override { return answerPath(); }
  QString existingDirectory(const QString&, const QString&) override { return QString(); }
  std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
  std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }

private:
  // A file in the fuzz folder, or nothing chosen.
  QString answerPath() {
    const QString path = m_input.path();
    return path.endsWith(QLatin1Char('/')) ? QString() : path;
  }
  Input& m_input;
};

class NoDesktop : public DesktopServices {
public:
  bool openUrl(const QUrl&) override { return false; }
  bool startProgram(const QString&, const QStringList&, const QString&) override { return false; }
};

QApplication& application() {
  static int argc = 1;
  static char name[] = "fuzz_automation";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    programdir::setPath(fuzz::folder());
    return a;
  }();
  return *app;
}

QString withCrLf(const QString& text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Runs one operation chosen by `code`; what it returned.
bool runOne(Automation& a, Input& in, uint8_t code) {
  QString s1, s2, s3;
  int i1 = 0, i2 = 0, i3 = 0;
  QStringList texts;
  switch (code % 50) {
    case 0: return a.GetActivSeltext(s1);
    case 1: return a.SetActivSelText(in.text());
    case 2: return a.GetOpenList(s1);
    case 3: return a.GetProjectList(s1, s2);
    case 4: return a.GetActivText(s1);
    case 5: {
      const QString text = in.text();
      const bool ok = a.SetActivText(text);
      // Read back exactly, unless the long lines were broken at the question.
      if (ok && longlines::longestLine(text.toUtf8()) <= longlines::kOfferAbove) {
        FUZZ_CHECK(a.GetActivText(s1));
        FUZZ_CHECK(s1 == withCrLf(text));
      }
      return ok;
    }
    case 6: return a.GetOpenCount(i1);
    case 7: return a.GetOpenText(in.number(), s1);
    case 8: return a.SetOpenText(in.number(), in.text());
    case 9: return a.SetProjectList(in.text());
    case 10: return a.OpenFile(in.openPath());
    case 11: return a.GetPath(s1);
    case 12: return a.GetActivSelStart(i1);
    case 13: return a.SetActivSelStart(in.number());
    case 14: return a.SetActivSelEnd(in.number());
    case 15: return a.GetActivSelEnd(i1);
    case 16: i1 = in.number(), i2 = in.number(), i3 = in.number(); return a.ActivClose(i1, i2, i3);
    case 17: return a.ActivGetName(s1);
    case 18: return a.SaveAll();
    case 19: i1 = in.number(), i2 = in.number(); return a.CloseAll(i1, i2);
    case 20: return a.GetWebAdress(s1);
    case 21: s1 = in.text(), s2 = in.text(); return a.Pytaj(s1, s2, in.number(), in.number(), in.number(), i1);
    case 22: return a.GetBrowsers(s1, s2, s3);
    case 23:
      return a.CreateMenuItem(in.text(), in.text(), in.text(), in.text(), in.text(), in.text());
    case 24: i1 = in.number(), i2 = in.number(); return a.SaveFile(i1, i2);
    case 25: i2 = in.number(), i3 = in.number(); return a.Closefile(in.number(), i2, i3);
    case 26:
      return a.CreateButton(in.number(), in.path(), in.text(), in.text(), in.text(), in.text());
    case 27: return a.GetFileList(s1);
    case 28: return a.GetDirName(s1);
    case 29: return a.SetDir(in.path());
    case 30: return a.SaveFileAs(in.number(), in.path(), in.number());
    case 31: i2 = in.number(); return a.ActivSave(in.number(), i2);
    case 32: i2 = in.number(); return a.ActivSaveAs(in.path(), i2);
    case 33: i3 = in.number(); return a.CreateToolbar(in.number(), in.text(), i3);
    case 34: return a.GetExecutor(s1);
    case 35: return a.HideAll();
    case 36: return a.ShowAll();
    case 37: return a.SetActiv(in.number());
    case 38: return a.ActivUndo();
    case 39: return a.ActivRedo();
    case 40: return a.GetMegaItems(texts);
    case 41: {
      const int count = in.byte() % 12;
      for (int i = 0; i < count; ++i) texts << in.text();
      return a.SetMegaItems(texts);
    }
    case 42: return a.getListItems(s1);
    case 43: return a.setListItems(in.text());
    case 44: s1 = in.text(), s2 = in.text(); return a.RunExpert(s1, s2);
    case 45: return a.GetAutorEmail(s1);
    case 46: return a.GetStyl(s1);
    case 47: s1 = in.text(); return a.GetScript(s1);
    case 48: a.readLastErrCode(); return a.GetOpenCount(i1);
    default: return a.GetOpenCount(i1);
  }
}

}  // namespace

// The font configuration library keeps its caches to the end of the process, and LeakSanitizer
// reports them at exit; only that system library is let through.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  application();
  Input in(data, size);
  InputPrompter prompter(in);
  NoDesktop desktop;
  auto services = std::make_unique<Services>(&prompter, &desktop);
  auto window = std::make_unique<MainWindow>(*services);
  auto owned = std::make_unique<Automation>(*services);
  Automation& automation = *owned;
  QStringList project, items, slots_;
  automation.hooks().projectList = [&] { return project; };
  automation.hooks().setProjectList = [&](const QStringList& l) { project = l; };
  automation.hooks().listItems = [&] { return items; };
  automation.hooks().setListItems = [&](const QStringList& l) { items = l; };
  automation.hooks().megaSlots = [&] { return slots_; };
  automation.hooks().setMegaSlots = [&](const QStringList& l) { slots_ = l; };
  Workspace& workspace = services->workspace();
  // A bounded number of operations per input, so that one input cannot run for ever.
  for (int step = 0; step < 64 && !in.atEnd(); ++step) {
    const bool ok = runOne(automation, in, in.byte());
    FUZZ_CHECK(!automation.lastOp().isEmpty());
    FUZZ_CHECK(automation.peekLastErrCode() == (ok ? 0 : -1));
    FUZZ_CHECK(ok || !automation.errorMessage().isEmpty());
    FUZZ_CHECK(workspace.activeIndex() >= -1 && workspace.activeIndex() < workspace.count());
    FUZZ_CHECK((workspace.count() == 0) == !workspace.hasActive());
    for (int i = 0; i < workspace.count(); ++i) FUZZ_CHECK(workspace.editor(i) != nullptr);
  }
  owned.reset();
  window.reset();
  services.reset();
  return 0;
}
