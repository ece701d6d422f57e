#pragma once
// Pieces the benchmark programs share: a page of a given size, prompts and outside actions that
// answer without a person, and a main that runs the benchmarks with a QApplication.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "common/desktop_services.h"
#include "common/prompter.h"

namespace benchsupport {

// Table markup with Polish letters in Windows-1250, repeated up to `bytes`.
inline QByteArray pageOfSize(qint64 bytes) {
  const QByteArray block =
      "<TABLE BORDER=1 WIDTH=\"100%\"><TR><TD ALIGN=center>Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 "
      "ja\x9f\xf1</TD>\r\n<TD><A HREF=\"strona.html\">odno\x9cnik</A> &nbsp; <!-- uwaga -->"
      "</TD></TR></TABLE>\r\n<P>Zwyk\xb3y akapit tekstu z <B>pogrubieniem</B> i <I>kursyw\xb9</I>."
      "</P>\r\n";
  QByteArray page;
  page.reserve(bytes + block.size());
  while (page.size() < bytes) page += block;
  return page;
}

// Answers every question with `answer` and cancels every dialog.
class SilentPrompter : public Prompter {
public:
  explicit SilentPrompter(int answer = Cancel) : m_answer(answer) {}
  int askQuestion(const QString&, const QString&, bool, bool, bool) override { return m_answer; }
  void showMessage(const QString&) override {}
  std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  QString openFileName(const FileDialogRequest&) override { return {}; }
  QString saveFileName(const FileDialogRequest&) override { return {}; }
  QString existingDirectory(const QString&, const QString&) override { return {}; }
  std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
  std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }

private:
  int m_answer;
};

class NoDesktop : public DesktopServices {
public:
  bool openUrl(const QUrl&) override { return false; }
  bool startProgram(const QString&, const QStringList&, const QString&) override { return false; }
};

inline int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
