#include "experts/experts_module.h"

#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "common/prompter.h"
#include "experts/expert_frame.h"
#include "experts/frame_dialog.h"
#include "experts/horizontal_line_dialog.h"

ExpertsModule::ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                             QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("modulEkspertow"));
  commands.define(QStringLiteral("expert.hr"), [this] { openHorizontalLine(); },
                  CommandRegistry::NeedsDocument);
  commands.define(QStringLiteral("expert.frames"), [this] { openFrames(); },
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

void ExpertsModule::openFrames() {
  FramesDialog dialog(m_host->prompter(), m_host->window());
  if (!m_host->dialogs().runModal(dialog)) return;
  // "&Wstaw" has checked the text already; a runner that confirms without it is told the same.
  const FramesDialog::Output out = dialog.output();
  if (!out.error.isEmpty()) {
    m_host->prompter().showMessage(out.error);
    return;
  }
  experts::insertAfterSelection(*m_host, out.text);
}

ExpertsModule* installExpertsModule(Services& services) {
  auto host = std::make_unique<WorkspaceExpertHost>(
      services.workspace(), [&services]() -> Prompter& { return services.prompter(); },
      services.dialogResult().text, services.shell().widget());
  auto* module = new ExpertsModule(std::move(host), services.commands(), &services);
  services.provide<ExpertsModule>(module);
  return module;
}
