#include "experts/experts_module.h"

#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/style_editor_service.h"
#include "app/tag_names.h"
#include "app/workspace.h"
#include "experts/expert_frame.h"
#include "experts/horizontal_line_dialog.h"
#include "experts/page_properties_dialog.h"
#include "experts/style_editor_dialog.h"

ExpertsModule::ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                             QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("modulEkspertow"));
  commands.define(QStringLiteral("expert.hr"), [this] { openHorizontalLine(); },
                  CommandRegistry::NeedsDocument);
  commands.define(QStringLiteral("expert.page"), [this] { openPageProperties(); },
                  CommandRegistry::NeedsDocument);
  commands.define(QStringLiteral("expert.pageItem"), [this] { openPageProperties(); },
                  CommandRegistry::NeedsDocument);
  commands.define(QStringLiteral("expert.style"), [this] { openStyleEditor(); },
                  CommandRegistry::NeedsDocument);
  m_host->styleEditor = [this](const QString&, QWidget* parent) { return runStyleEditor(parent); };
}

ExpertsModule::~ExpertsModule() = default;

void ExpertsModule::openHorizontalLine() {
  auto* dialog = new HorizontalLineDialog(m_host->prompter(), m_host->window());
  // Inserts into the document that is active when "&Wstaw" is pressed.
  experts::showModelessExpert(*m_host, dialog, [dialog](const QString& selection) {
    return experts::following(selection, buildHorizontalLine(dialog->settings()));
  });
}

void ExpertsModule::openPageProperties() {
  PagePropertiesDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return buildPage(dialog.settings(), selection);
  });
}

QString ExpertsModule::runStyleEditor(QWidget* parent) {
  StyleEditorDialog dialog(m_host->prompter(), m_tagNames, parent ? parent : m_host->window());
  return experts::runReturningDialog(*m_host, dialog, [&dialog] { return dialog.text(); });
}

void ExpertsModule::openStyleEditor() {
  experts::insertAfterSelection(*m_host, runStyleEditor(m_host->window()));
}

ExpertsModule* installExpertsModule(Services& services) {
  auto host = std::make_unique<WorkspaceExpertHost>(
      services.workspace(), [&services]() -> Prompter& { return services.prompter(); },
      services.dialogResult().text, services.shell().widget());
  auto* module = new ExpertsModule(std::move(host), services.commands(), &services);
  services.provide<ExpertsModule>(module);
  // The tag list is looked up at each use: the tags module may come later, or not at all.
  module->setTagNames([&services] {
    const TagNames* tags = services.find<TagNames>();
    return tags ? tags->names() : QStringList();
  });
  services.provide<StyleEditorService>(
      new StyleEditorService([module](QWidget* parent) { return module->runStyleEditor(parent); },
                             module));
  // "Nowy dokument": a new empty document, then the page properties expert on it.
  services.commands().define(QStringLiteral("file.newWithExpert"), [&services, module] {
    services.workspace().newDocumentTab(Workspace::kNewDocument);
    module->openPageProperties();
  });
  return module;
}
