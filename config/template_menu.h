#pragma once
// The templates as the "Szablony" menu holds them, for the completion list "Lista szablonów",
// and their insertion: the template text follows the active document's selection.
#include <QList>

#include "config/templates.h"

class MainWindow;

// Names, texts and shortcuts of the templates in the menu, in menu order.
QList<TemplateEntry> currentTemplates(const MainWindow& window);
// SetSelText(GetSelText + text) on the active document; nothing without a document.
void insertTemplate(MainWindow& window, const QString& text);
