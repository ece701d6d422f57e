#pragma once
// Configuration and user resources: the configuration at start-up, the dialog "Konfiguracja",
// the templates and user tools (their stores, TextTemplates and UserToolStore, published in
// Services, and the "Szablony" and "&Własne" menus built from them), the companion programs,
// the calculator, the help pages, the contact commands, the tip of the day and the about box.
#include <QList>

#include "app/command_layout.h"
#include "app/command_registry.h"

class Services;

void installConfigModule(Services& services);

// The module's command table and the layouts of its places in "&Narzędzia" and "Po&moc".
QList<CommandRegistry::Row> configCommandRows();
QList<LayoutItem> toolsMenuLayout();
QList<LayoutItem> helpMenuLayout();
