/*
 * Sets up the configuration module: installConfigModule creates the template and user-tool stores
 * and publishes them and a ServicesTarget through Services, then defines the commands, places them
 * in the menus and registers two start-up steps. Commands are declared from configCommandRows and
 * bound to lambdas that hold a Services pointer. The fixed items are placed once, while the
 * "Szablony" and "&Własne" menus are rebuilt each time their store emits changed. The
 * ServicesTarget is shared through a shared_ptr by the dialog command and the configuration step,
 * so it lives as long as either lambda.
 */
#include "config/config_module.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <memory>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/extension_points.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/shortcut_groups.h"
#include "app/text_templates.h"
#include "app/workspace.h"
#include "common/desktop_services.h"
#include "common/prompter.h"
#include "config/about_box.h"
#include "config/calculator_dialog.h"
#include "config/configuration_dialog.h"
#include "config/configuration_loader.h"
#include "config/contact.h"
#include "config/services_target.h"
#include "config/tip_window.h"
#include "config/tips.h"
#include "config/user_tool_runner.h"

namespace {

// The window is parented to the main window and shown without waiting for it, starting at the
// position tips::randomPosition() gives.
void showTip(Services& services) {
  auto* tip = new TipWindow(services.prompter(), tips::randomPosition(), services.shell().widget());
  tip->show();
}

// Nothing is inserted when the dialog is cancelled, when the calculator reports an error, or when
// no document is active.
void runCalculator(Services& services) {
  CalculatorDialog dialog(services.shell().widget());
  if (dialog.exec() != QDialog::Accepted || dialog.calculator().hasError()) return;
  if (!services.workspace().hasActive()) return;
  EditorOperations ops = services.workspace().active();
  // The selection is replaced by itself followed by the result: with "abc" selected and a value
  // text of "42", the document gets "abc42".
  ops.setSelText(ops.selText() + dialog.valueText());
}

// A value with no key combination (0 from keyCombinationFromShortcutValue) gives an empty
// QKeySequence, which leaves the action without a shortcut.
QKeySequence sequenceFor(int value) {
  const int combination = keyCombinationFromShortcutValue(value);
  return combination ? QKeySequence(combination) : QKeySequence();
}

// Removes the items of a run-time menu: the registry's placements and the menu's separators.
void clearPlacements(QMenu* menu) {
  // Deleting an action also takes it out of the menu. clear() then drops only what is left, which
  // is the separators the menu itself created.
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) delete a;
  menu->clear();
}

// Every lambda captures a raw Services pointer, so Services must outlive the registry's commands.
// Only the dialog command also holds the ServicesTarget, through the shared pointer.
void defineCommands(Services& services, const std::shared_ptr<ServicesTarget>& target) {
  CommandRegistry& c = services.commands();
  // The rows are declared here, before placeCommands reads them back through c.row(), so this
  // function must run first.
  c.declare(configCommandRows());
  Services* s = &services;
  c.define(QStringLiteral("config.dialog"), [s, target] {
    ConfigurationDialog dialog(*target, s->prompter(), s->shell().widget());
    dialog.exec();
  });
  // The program folder is read once and copied into each companion lambda.
  const QString folder = QCoreApplication::applicationDirPath();
  c.define(QStringLiteral("tools.drelko"), [s, folder] { startCompanion(*s, QStringLiteral("drelko"), folder); });
  c.define(QStringLiteral("tools.ostrel"), [s, folder] { startCompanion(*s, QStringLiteral("ostrel"), folder); });
  c.define(QStringLiteral("tools.sendrik"), [s, folder] { startCompanion(*s, QStringLiteral("sendrik"), folder); });
  c.define(QStringLiteral("tools.calculator"), [s] { runCalculator(*s); });
  c.define(QStringLiteral("help.help"), [s] { openProgramFile(*s, QStringLiteral("pomoc/index.html")); });
  c.define(QStringLiteral("help.htmlCourse"), [s] { openProgramFile(*s, QStringLiteral("pomoc/html/index.htm")); });
  c.define(QStringLiteral("help.jsCourse"), [s] { openProgramFile(*s, QStringLiteral("kurs/index.html")); });
  c.define(QStringLiteral("help.mail"), [s] { s->desktop().openUrl(QUrl(contact::kMailUrl)); });
  c.define(QStringLiteral("help.www"), [s] { s->desktop().openUrl(QUrl(contact::kWebUrl)); });
  c.define(QStringLiteral("help.tip"), [s] { showTip(*s); });
  c.define(QStringLiteral("help.about"), [s] {
    AboutBox box(s->desktop(), s->shell().widget());
    box.exec();
  });
}

void placeCommands(Services& services) {
  CommandRegistry& c = services.commands();
  QMenu* tools = services.shell().menu(MainMenu::Tools);
  // The first existing item is taken before anything is inserted. With an empty menu it is
  // nullptr, and insertAction then appends.
  QAction* first = tools->actions().isEmpty() ? nullptr : tools->actions().first();
  // The companions and the calculator go first, before what the menu already holds.
  QMenu staging;
  // The layout is filled into a throwaway menu and its actions are moved, so they can be inserted
  // in front of `first` in their layout order.
  commandlayout::fillMenu(c, &staging, toolsMenuLayout());
  for (QAction* a : staging.actions()) tools->insertAction(first, a);
  // The result reads: the four tool entries, a separator, what the menu held before, a separator,
  // then "&Konfiguracja".
  tools->insertSeparator(first);
  tools->addSeparator();
  commandlayout::fillMenu(c, tools, {{"config.dialog", "&Konfiguracja", "Konfiguracja programu"}});

  QMenu* help = services.shell().menu(MainMenu::Help);
  commandlayout::fillMenu(c, help, helpMenuLayout());
  // The help keys work wherever the focus is; no file changes them.
  for (const char* id : {"help.help", "help.htmlCourse", "help.jsCourse"}) {
    const QString command = QString::fromLatin1(id);
    for (QAction* a : c.placements(command)) {
      // The key comes from the declared row, not from any file, and c.row() must find the row,
      // which defineCommands declared.
      a->setShortcut(sequenceFor(c.row(command)->shortcut));
      a->setShortcutContext(Qt::ApplicationShortcut);
    }
  }
}

// "Szablony" and "&Własne" follow their stores: one command per entry, "template.<n>" and
// "usertool.<n>" from 1, placed in the menu with the entry's name and shortcut.
void followStores(Services& services, TextTemplates& templates, UserToolStore& tools) {
  Services* s = &services;
  QMenu* templatesMenu = services.extensions().menu(QStringLiteral("Szablony"));
  // The connection's context is the menu, so the rebuild stops if the menu is destroyed. Each
  // change clears the menu and defines template.1 … template.N again from the current entries.
  QObject::connect(&templates, &TextTemplates::changed, templatesMenu, [s, &templates, templatesMenu] {
    CommandRegistry& c = s->commands();
    clearPlacements(templatesMenu);
    templatesMenu->addSeparator();
    for (int n = 1; n <= templates.entries().size(); ++n) {
      const TemplateEntry& entry = templates.entries()[n - 1];
      const QString id = QStringLiteral("template.%1").arg(n);
      // The lambda checks n again when it runs, because the list may shrink after the command was
      // defined: with 3 entries left, template.5 does nothing.
      c.define(id, [s, &templates, n] {
        if (n > templates.entries().size() || !s->workspace().hasActive()) return;
        EditorOperations ops = s->workspace().active();
        ops.setSelText(ops.selText() + templates.entries()[n - 1].text);
      }, CommandRegistry::NeedsDocument | CommandRegistry::ChangesDocument);
      QAction* action = c.place(id, entry.name);
      action->setShortcut(sequenceFor(entry.shortcut));
      // The action carries the template text as data, next to the command that inserts it.
      action->setData(entry.text);
      action->setStatusTip(QStringLiteral("Wstaw szablon \"%1\"").arg(entry.name));
      templatesMenu->addAction(action);
    }
  });
  QMenu* toolsMenu = services.extensions().menu(QStringLiteral("Własne"));
  QObject::connect(&tools, &UserToolStore::changed, toolsMenu, [s, &tools, toolsMenu] {
    CommandRegistry& c = s->commands();
    clearPlacements(toolsMenu);
    toolsMenu->addSeparator();
    for (int n = 1; n <= tools.tools().size(); ++n) {
      const UserTool& tool = tools.tools()[n - 1];
      const QString id = QStringLiteral("usertool.%1").arg(n);
      // Like the templates, the command checks its index against the current list before running
      // the tool.
      c.define(id, [s, &tools, n] {
        if (n <= tools.tools().size()) runUserTool(*s, tools.tools()[n - 1]);
      });
      QAction* action = c.place(id, tool.name);
      action->setShortcut(sequenceFor(tool.shortcut));
      action->setStatusTip(tool.program);
      toolsMenu->addAction(action);
    }
  });
}

}  // namespace

// The command table for CommandRegistry::declare. The menu layouts below give their own captions,
// and for Drelko and the calculator these add an accelerator that the row lacks.
QList<CommandRegistry::Row> configCommandRows() {
  return {
      {"config.dialog", "&Konfiguracja", "Konfiguracja programu"},
      {"tools.drelko", "Drelko", "Kreator przycisków graficznych"},
      {"tools.ostrel", "ostrel", "Wstawianie apletów Javy"},
      {"tools.sendrik", "Sendrik", "Uruchom program Sendrik"},
      {"tools.calculator", "Kalkulator", "Kalkulator; wynik trafia do dokumentu"},
      {"help.help", "&Pomoc", "Pomoc do programu", 0, 112},
      {"help.htmlCourse", "Kurs &HTML", "Kurs języka HTML", 0, 113},
      {"help.jsCourse", "&Kurs JavaScript", "Kurs języka JavaScript", 0, 114},
      {"help.mail", "Wyślij pocz&tę", "Napisz do autorów programu"},
      {"help.www", "Vorna &WWW", "Strona programu w sieci"},
      {"help.tip", "Pokaż poradę &dnia", "Porada dnia"},
      {"help.about", "&O Programie", "Informacje o programie"},
  };
}

QList<LayoutItem> toolsMenuLayout() {
  return {{"tools.drelko", "&Drelko", "Kreator przycisków graficznych"},
          {"tools.ostrel", "ostrel", "Wstawianie apletów Javy"},
          {"tools.sendrik", "Sendrik", "Uruchom program Sendrik"},
          {"tools.calculator", "Ka&lkulator", "Kalkulator; wynik trafia do dokumentu"}};
}

// The two separators split the help menu into three groups: the help pages, the contact commands,
// then the tip and the about box.
QList<LayoutItem> helpMenuLayout() {
  return {{"help.help", "&Pomoc", "Pomoc do programu"},
          {"help.htmlCourse", "Kurs &HTML", "Kurs języka HTML"},
          {"help.jsCourse", "&Kurs JavaScript", "Kurs języka JavaScript"},
          commandlayout::separator(),
          {"help.mail", "Wyślij pocz&tę", "Napisz do autorów programu"},
          {"help.www", "Vorna &WWW", "Strona programu w sieci"},
          commandlayout::separator(),
          {"help.tip", "Pokaż poradę &dnia", "Porada dnia"},
          {"help.about", "&O Programie", "Informacje o programie"}};
}

void installConfigModule(Services& services) {
  auto* templates = new TextTemplates(&services);
  auto* tools = new UserToolStore(&services);
  services.provide<TextTemplates>(templates);
  services.provide<UserToolStore>(tools);
  // Services only receives the raw pointer. Ownership stays with the shared_ptr copies held by the
  // dialog command and the configuration step.
  auto target = std::make_shared<ServicesTarget>(services, *templates, *tools);
  services.provide<ConfigurationTarget>(target.get());
  // The store connections are made before any start-up step runs, so a changed signal emitted
  // later, during the configuration step included, rebuilds the menus.
  followStores(services, *templates, *tools);
  defineCommands(services, target);
  placeCommands(services);
  Services* s = &services;
  // Each problem the loader reports is shown on its own, and the general failure message comes
  // after them when the load did not succeed.
  services.setStartupStep(StartupStep::Configuration, [s, target] {
    const ConfigurationLoadResult result = LoadConfiguration(*target);
    for (const QString& problem : result.problems) s->prompter().showMessage(problem);
    if (!result.ok) s->prompter().showMessage(kConfigurationLoadFailed);
  });
  services.setStartupStep(StartupStep::TipOfTheDay, [s] {
    // The tip of the day appears only when the tips file exists.
    if (QFileInfo::exists(configpaths::tips())) showTip(*s);
  });
}
