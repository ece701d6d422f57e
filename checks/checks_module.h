#pragma once
// The commands "Sprawdź odnośniki" (the active document), "Sprawdź odnośniki projektu" and
// "Sprawdź stronę" in the menu "Narzędzia"; their results go to the program's one result
// window. What the checks
// need from other modules (transfer times, the tag dictionary, the project's pages) comes in
// CheckSources, filled by the composition root.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "app/command_registry.h"
#include "app/check_window.h"
#include "checks/link_check.h"
#include "checks/page_check.h"

class QsciScintilla;
class Services;

namespace checks {

struct CheckSources {
  TransferTimes transferTimes;
  AttributeLookup attributes;
  std::function<QStringList()> projectPages;  // absolute paths of the project's pages
};

class ChecksModule : public QObject {
  Q_OBJECT
public:
  ChecksModule(Services& services, CheckSources sources, QObject* parent = nullptr);

  static QList<CommandRegistry::Row> commandRows();

  void checkLinks();
  void checkProjectLinks();
  void checkPage();

  // The result window (made at the first check), for the tests.
  CheckWindow* window() const { return existingCheckWindow(m_services); }
  // Brings the finding's page to the front (the checked editor while it is open, else its
  // file, opened when it is not) with the caret at the start of its line.
  void openFinding(const Finding& finding);

private:
  using DocumentCheck = std::function<Report(const QString& text, const QString& path,
                                             const std::atomic<bool>& cancel)>;

  void run(const QString& title, CheckWindow::Work work);
  // Runs `check` on the active document: its bytes are copied now and decoded on the check's
  // thread, so a large page never holds up the window.
  void checkActiveDocument(const QString& title, DocumentCheck check);

  Services& m_services;
  CheckSources m_sources;
  QPointer<QsciScintilla> m_checkedEditor;  // the document a check of the active one read
  QString m_checkedPath;
};

ChecksModule* installChecksModule(Services& services, CheckSources sources);

}  // namespace checks
