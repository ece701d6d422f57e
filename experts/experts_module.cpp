#include "experts/experts_module.h"

#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "experts/expert_frame.h"
#include "experts/horizontal_line_dialog.h"
#include "experts/table_dialog.h"

ExpertsModule::ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                             QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("modulEkspertow"));
  commands.define(QStringLiteral("expert.hr"), [this] { openHorizontalLine(); },
                  CommandRegistry::NeedsDocument);
  commands.define(QStringLiteral("expert.table"), [this] { openTable(); },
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

void ExpertsModule::openTable() {
  experts::TableDialog dialog(m_host->prompter(), m_host->dialogs(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.tableText());
  });
}

ExpertsModule* installExpertsModule(Services& services) {
  auto host = std::make_unique<WorkspaceExpertHost>(
      services.workspace(), [&services]() -> Prompter& { return services.prompter(); },
      services.dialogResult().text, services.shell().widget());
  auto* module = new ExpertsModule(std::move(host), services.commands(), &services);
  services.provide<ExpertsModule>(module);
  return module;
}
