#include "config/config_module.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <memory>

#include "config/about_box.h"
#include "config/calculator_dialog.h"
#include "app/command_registry.h"
#include "config/configuration_dialog.h"
#include "config/configuration_loader.h"
#include "config/contact.h"
#include "common/desktop_services.h"
#include "app/main_window.h"
#include "config/main_window_target.h"
#include "common/prompter.h"
#include "config/tip_window.h"
#include "config/tips.h"
#include "config/user_tool_runner.h"
#include "app/workspace.h"

namespace {

void showTip(MainWindow& window) {
  auto* tip = new TipWindow(window.prompter(), tips::randomPosition(), &window);
  tip->show();
}

void runCalculator(MainWindow& window) {
  CalculatorDialog dialog(&window);
  if (dialog.exec() != QDialog::Accepted || dialog.calculator().hasError()) return;
  if (!window.workspace().hasActive()) return;
  EditorOperations ops = window.workspace().active();
  ops.setSelText(ops.selText() + dialog.valueText());
}

void defineCommands(MainWindow& window, const std::shared_ptr<MainWindowTarget>& target) {
  CommandRegistry& c = window.commands();
  MainWindow* w = &window;
  c.define(QStringLiteral("config.dialog"), [w, target] {
    ConfigurationDialog dialog(*target, w->prompter(), w);
    dialog.exec();
  });
  const QString folder = QCoreApplication::applicationDirPath();
  c.define(QStringLiteral("tools.drelko"), [w, folder] { startCompanion(*w, QStringLiteral("drelko"), folder); });
  c.define(QStringLiteral("tools.ostrel"), [w, folder] { startCompanion(*w, QStringLiteral("ostrel"), folder); });
  c.define(QStringLiteral("tools.sendrik"), [w, folder] { startCompanion(*w, QStringLiteral("sendrik"), folder); });
  c.define(QStringLiteral("tools.calculator"), [w] { runCalculator(*w); });
  c.define(QStringLiteral("help.help"), [w] { openProgramFile(*w, QStringLiteral("pomoc/index.html")); });
  c.define(QStringLiteral("help.htmlCourse"), [w] { openProgramFile(*w, QStringLiteral("pomoc/html/index.htm")); });
  c.define(QStringLiteral("help.jsCourse"), [w] { openProgramFile(*w, QStringLiteral("kurs/index.html")); });
  c.define(QStringLiteral("help.mail"), [w] { w->desktop().openUrl(QUrl(contact::kMailUrl)); });
  c.define(QStringLiteral("help.www"), [w] { w->desktop().openUrl(QUrl(contact::kWebUrl)); });
  c.define(QStringLiteral("help.tip"), [w] { showTip(*w); });
  c.define(QStringLiteral("help.about"), [w] {
    AboutBox box(w->desktop(), w);
    box.exec();
  });
}

void placeCommands(MainWindow& window) {
  CommandRegistry& c = window.commands();
  QMenu* tools = window.menu(MainMenu::Tools);
  QAction* first = tools->actions().isEmpty() ? nullptr : tools->actions().first();
  const auto insert = [&](const char* id, const char* caption, const char* hint) {
    tools->insertAction(first, c.place(QString::fromLatin1(id), QString::fromUtf8(caption),
                                       QString::fromUtf8(hint)));
  };
  insert("tools.drelko", "&Drelko", "Kreator przycisków graficznych");
  insert("tools.ostrel", "ostrel", "Wstawianie apletów Javy");
  insert("tools.sendrik", "Sendrik", "Uruchom program Sendrik");
  insert("tools.calculator", "Ka&lkulator", "Kalkulator; wynik trafia do dokumentu");
  tools->insertSeparator(first);
  tools->addSeparator();
  tools->addAction(c.place(QStringLiteral("config.dialog"), QStringLiteral("&Konfiguracja"),
                           QStringLiteral("Konfiguracja programu")));

  QMenu* help = window.menu(MainMenu::Help);
  QAction* helpItem = c.place(QStringLiteral("help.help"), QStringLiteral("&Pomoc"),
                              QStringLiteral("Pomoc do programu"));
  helpItem->setShortcut(QKeySequence(Qt::Key_F1));
  QAction* html = c.place(QStringLiteral("help.htmlCourse"), QStringLiteral("Kurs &HTML"),
                          QStringLiteral("Kurs języka HTML"));
  html->setShortcut(QKeySequence(Qt::Key_F2));
  QAction* js = c.place(QStringLiteral("help.jsCourse"), QStringLiteral("&Kurs JavaScript"),
                        QStringLiteral("Kurs języka JavaScript"));
  js->setShortcut(QKeySequence(Qt::Key_F3));
  for (QAction* a : {helpItem, html, js}) a->setShortcutContext(Qt::ApplicationShortcut);
  help->addAction(helpItem);
  help->addAction(html);
  help->addAction(js);
  help->addSeparator();
  help->addAction(c.place(QStringLiteral("help.mail"), QStringLiteral("Wyślij pocz&tę"),
                          QStringLiteral("Napisz do autorów programu")));
  help->addAction(c.place(QStringLiteral("help.www"), QStringLiteral("Vorna &WWW"),
                          QStringLiteral("Strona programu w sieci")));
  help->addSeparator();
  help->addAction(c.place(QStringLiteral("help.tip"), QStringLiteral("Pokaż poradę &dnia"),
                          QStringLiteral("Porada dnia")));
  help->addAction(c.place(QStringLiteral("help.about"), QStringLiteral("&O Programie"),
                          QStringLiteral("Informacje o programie")));
}

}  // namespace

void installConfigModule(MainWindow& window) {
  auto target = std::make_shared<MainWindowTarget>(window);
  defineCommands(window, target);
  placeCommands(window);
  MainWindow* w = &window;
  window.setStartupStep(StartupStep::Configuration, [w, target] {
    const ConfigurationLoadResult result = LoadConfiguration(*target);
    for (const QString& problem : result.problems) w->prompter().showMessage(problem);
    if (!result.ok) w->prompter().showMessage(kConfigurationLoadFailed);
  });
  window.setStartupStep(StartupStep::TipOfTheDay, [w] {
    if (QFileInfo::exists(configpaths::tips())) showTip(*w);
  });
}
