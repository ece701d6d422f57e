#include "experts/experts_module.h"

#include <QAction>
#include <QMenu>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "experts/expert_frame.h"
#include "experts/calendar_dialog.h"
#include "experts/form_dialog.h"
#include "experts/horizontal_line_dialog.h"
#include "experts/marquee_dialog.h"
#include "experts/new_window_dialog.h"
#include "experts/special_chars_dialog.h"
#include "experts/text_dialog.h"

ExpertsModule::ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                             QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("modulEkspertow"));
  commands.define(QStringLiteral("expert.hr"), [this] { openHorizontalLine(); },
                  CommandRegistry::NeedsDocument);
  const auto define = [&commands](const char* id, std::function<void()> run) {
    commands.define(QString::fromLatin1(id), std::move(run), CommandRegistry::NeedsDocument);
  };
  define("expert.marquee", [this] { openMarquee(); });
  define("expert.text", [this] { openText(TextMode::Paragraph); });
  define("expert.font", [this] { openText(TextMode::Font); });
  define("expert.newWindow", [this] { openNewWindow(); });
  define("expert.specialChars", [this] { openSpecialChars(); });
  define("expert.calendar", [this] { openCalendar(); });
  define("edit.insertDate", [this] { openCalendar(); });
  commands.define(QStringLiteral("expert.forms"), [this] { openForms(); },
                  CommandRegistry::NeedsDocument);
}

ExpertsModule::~ExpertsModule() = default;

void ExpertsModule::openHorizontalLine() {
  auto* dialog = new HorizontalLineDialog(m_host->prompter(), m_host->window());
  // Inserts into the document that is active when "&Wstaw" is pressed.
  experts::showModelessExpert(*m_host, dialog, [dialog](const QString& selection) {
    return experts::following(selection, buildHorizontalLine(dialog->settings()));
  });
}

void ExpertsModule::openForms() {
  FormDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.formText());
  });
}

void ExpertsModule::openMarquee() {
  MarqueeDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return buildMarquee(dialog.settings(), selection);
  });
}

void ExpertsModule::openText(TextMode start) {
  TextDialog dialog(*m_host, start, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return buildText(dialog.settings()).around(selection);
  });
}

void ExpertsModule::openNewWindow() {
  NewWindowDialog dialog(m_host->prompter(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, buildNewWindow(dialog.settings()));
  });
}

QString ExpertsModule::newWindowCall(QWidget* parent) {
  NewWindowDialog dialog(m_host->prompter(), parent ? parent : m_host->window());
  if (!m_host->dialogs().runModal(dialog)) return QString();
  return buildNewWindow(dialog.settings());
}

void ExpertsModule::openSpecialChars() {
  SpecialCharsDialog dialog(m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.reference());
  });
}

void ExpertsModule::openCalendar() {
  CalendarDialog dialog(m_today(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.text());
  });
}

namespace {

// "&Znaki specjalne" and "&Kalendarz" of "&Narzędzia" stand after the calculator, or at the
// end while the menu has none.
void placeToolsItems(Services& services) {
  QMenu* tools = services.shell().menu(MainMenu::Tools);
  if (!tools) return;
  QMenu staging;
  commandlayout::fillMenu(services.commands(), &staging,
                          {{"expert.specialChars", QStringLiteral("&Znaki specjalne")},
                           {"expert.calendar", QStringLiteral("&Kalendarz")}});
  QAction* before = nullptr;
  const QList<QAction*> items = tools->actions();
  const QList<QAction*> calculator = services.commands().placements(QStringLiteral("tools.calculator"));
  for (int i = 0; i < items.size(); ++i)
    if (calculator.contains(items[i])) before = items.value(i + 1);
  for (QAction* a : staging.actions()) tools->insertAction(before, a);
}

}  // namespace

ExpertsModule* installExpertsModule(Services& services) {
  auto host = std::make_unique<WorkspaceExpertHost>(
      services.workspace(), [&services]() -> Prompter& { return services.prompter(); },
      services.dialogResult().text, services.shell().widget());
  auto* module = new ExpertsModule(std::move(host), services.commands(), &services);
  services.provide<ExpertsModule>(module);
  if (services.hasShell()) placeToolsItems(services);
  return module;
}
