#include "scripts/scripts_module.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QPointer>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/services.h"
#include "app/shell.h"
#include "scripts/quick_list_panel.h"
#include "app/workspace.h"

void installScriptsModule(Services& services) {
  auto* module = new ScriptsModule(services);
  services.provide<ScriptsModule>(module);
  services.provide<MegaClipboard>(&module->megaSlots());
  services.provide<QuickListPanel>(module->quickLists());
  services.extensions().addMenu(QStringLiteral("Mega"), module->megaMenu());
  services.extensions().addMenu(QStringLiteral("List"), module->quickLists()->listsMenu());
}

ScriptsModule::ScriptsModule(Services& services) : QObject(&services), m_services(services) {
  setObjectName(QStringLiteral("modulSkryptow"));
  buildMegaMenu();

  CommandRegistry& c = services.commands();
  const int doc = CommandRegistry::NeedsDocument;
  c.declare({
      {"mega.paste", "Wstaw z Vivezevorka", "Wstaw tekst z Vivezevorka", doc, 24662},
      {"mega.copy", "Kopiuj do Vivezevorka", "Kopiuj zaznaczony tekst do Vivezevorka", doc, 24643},
  });
  c.define("mega.paste", [this] { openMegaMenu(MegaClipboard::Insert); });
  c.define("mega.copy", [this] { openMegaMenu(MegaClipboard::Copy); });
  commandlayout::fillMenu(c, services.shell().menu(MainMenu::Edit),
                          {{"mega.paste"}, {"mega.copy"}});

  QWidget* page = services.shell().sidePage(SideTab::Lists);
  m_lists = new QuickListPanel(services, page);
  page->layout()->addWidget(m_lists);
}

void ScriptsModule::buildMegaMenu() {
  m_megaMenu = new QMenu(m_services.shell().widget());
  m_megaMenu->setObjectName(QStringLiteral("Megapopup1"));
  m_megaMenu->addSeparator();
  QAction* title = m_megaMenu->addAction(QStringLiteral("Vivezevorek"));
  title->setEnabled(false);
  m_megaMenu->addSeparator();
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k) {
    QAction* a = m_megaMenu->addAction(MegaClipboard::caption(k, QString()));
    a->setObjectName(QStringLiteral("mega%1").arg(k));
    connect(a, &QAction::triggered, this, [this, k] { chooseSlot(k); });
  }
  m_megaMenu->addSeparator();
  connect(m_megaMenu, &QMenu::aboutToShow, this, &ScriptsModule::refreshCaptions);
}

void ScriptsModule::refreshCaptions() {
  for (int k = 0; k < MegaClipboard::kSlotCount; ++k)
    if (auto* a = m_megaMenu->findChild<QAction*>(QStringLiteral("mega%1").arg(k)))
      a->setText(m_mega.caption(k));
}

void ScriptsModule::openMegaMenu(MegaClipboard::Mode mode, QsciScintilla* scriptEditor) {
  m_mega.setMode(mode);
  m_scriptEditor = scriptEditor;
  m_megaMenu->popup(QCursor::pos());
}

void ScriptsModule::chooseSlot(int k) {
  const bool script = m_mega.mode() == MegaClipboard::InsertIntoScript ||
                      m_mega.mode() == MegaClipboard::CopyFromScript;
  QsciScintilla* target = script ? m_scriptEditor : m_services.workspace().activeEditor();
  if (!target) return;
  EditorOperations ops(target);
  m_mega.choose(k, ops);
}
