#pragma once
// Markup insertion, text utilities, find and replace, printing and the syntax switch in the
// main window: defines their commands, fills the toolbars "Tekst", "Fonty", "Tabele", "Listy",
// "Formularze", "Struktura dokumentu", "Skrypty", "Kolory", "Eksperci", "Edycja" (and
// "Drukuj" of "Główne opcje"), the menus "&Edycja" and "&Pliki" › "&Drukuj", and owns the
// pop-up menus and the two search dialogs.
#include <QList>
#include <QObject>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/search_state.h"

class EditorOperations;
class FindDialog;
class QMenu;
class ReplaceDialog;
class Services;

// Makes the module and publishes it (find<MarkupModule>()).
void installMarkupModule(Services& services);

class MarkupModule : public QObject {
  Q_OBJECT
public:
  explicit MarkupModule(Services& services);
  // The module's command table.
  static QList<CommandRegistry::Row> commandRows();
  // The items it puts into "&Edycja".
  static QList<LayoutItem> editMenuLayout();

  SearchState& searchState() { return m_search; }
  // The dialogs, made at their first opening and kept (hidden) afterwards.
  FindDialog* findDialog();
  ReplaceDialog* replaceDialog();
  // The pop-up menus by object name: "menuNaglowki", "menuZnaczniki", "menuListy",
  // "menuSzablonyJS", "menuSzablonyVBS".
  QMenu* popup(const QString& name) const;

private:
  void defineCommands();
  void buildPopups();
  void buildToolbars();
  void buildMenus();
  void openPopup(const QString& name);
  void focusEditor(const EditorOperations& ops);
  void findNext();
  void findNextForReplace();
  void replace();
  void replaceAll();
  void toggleSyntax();

  Services& m_services;
  QList<QMenu*> m_popups;
  SearchState m_search;
  FindDialog* m_findDialog = nullptr;
  ReplaceDialog* m_replaceDialog = nullptr;
};
