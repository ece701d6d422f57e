#pragma once
// Configuration and user resources in the main window: the configuration at start-up, the
// dialog "Konfiguracja", the "Szablony" and "&Własne" menus, the companion programs, the
// calculator, the help pages, the contact commands, the tip of the day and the about box.
//
// Commands: "config.dialog", "tools.drelko", "tools.ostrel", "tools.sendrik",
// "tools.calculator", "help.help" (F1), "help.htmlCourse" (F2), "help.jsCourse" (F3),
// "help.mail", "help.www", "help.tip", "help.about".
class MainWindow;

void installConfigModule(MainWindow& window);
