#pragma once
// Markup insertion, text utilities, find and replace, printing and the syntax switch in the
// main window: defines their commands, fills the toolbars "Tekst", "Fonty", "Tabele", "Listy",
// "Formularze", "Struktura dokumentu", "Skrypty", "Kolory", "Eksperci", "Edycja" (and
// "Drukuj" of "Główne opcje"), the menus "&Edycja" and "&Pliki" › "&Drukuj", and owns the
// pop-up menus and the two search dialogs.
#include <QObject>

#include "app/search_state.h"

class EditorOperations;
class FindDialog;
class MainWindow;
class QMenu;
class ReplaceDialog;

void installMarkupModule(MainWindow& window);

class MarkupModule : public QObject {
  Q_OBJECT
public:
  explicit MarkupModule(MainWindow& window);

  SearchState& searchState() { return m_search; }
  // The dialogs, made at their first opening and kept (hidden) afterwards.
  FindDialog* findDialog();
  ReplaceDialog* replaceDialog();
  // The pop-up menus by object name: "menuNaglowki", "menuZnaczniki", "menuListy",
  // "menuSzablonyJS", "menuSzablonyVBS".
  QMenu* popup(const QString& name) const;

  // The module of a window; null before installMarkupModule.
  static MarkupModule* of(const MainWindow& window);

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

  MainWindow& m_window;
  SearchState m_search;
  FindDialog* m_findDialog = nullptr;
  ReplaceDialog* m_replaceDialog = nullptr;
};
