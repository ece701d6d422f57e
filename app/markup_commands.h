#pragma once
// Runs the insertion commands of the markup table on a document: asks for the value a row
// needs, then ends with SetSelText of the result (the generators with several).
#include <QString>

#include "app/markup_table.h"

class EditorOperations;
class Prompter;

class MarkupCommands {
public:
  explicit MarkupCommands(Prompter& prompter) : m_prompter(prompter) {}

  // Runs a row of the markup table. Returns false when nothing was inserted (colour dialog
  // cancelled).
  bool run(const MarkupCommand& command, EditorOperations& ops);
  // Runs the row with this id; false for an unknown id.
  bool run(const QString& id, EditorOperations& ops);
  // "Generuj tabelę": rows and columns asked, S + table appended. False when a count is not a
  // whole number (the error is shown, nothing inserted).
  bool generateTable(EditorOperations& ops);
  // "&Uporządkowana", "&Nieuporządkowana", "&Definicyjna": each piece its own undo step.
  bool generateList(markup::ListKind kind, EditorOperations& ops);

  // The selection-to-text commands of the "Zaznaczony tekst na" menus.
  void upperCase(EditorOperations& ops);
  void lowerCase(EditorOperations& ops);
  void titleCase(EditorOperations& ops);
  // Appends the time of day.
  void insertTime(EditorOperations& ops);

private:
  bool askCount(const MarkupPrompt& prompt, int* count);

  Prompter& m_prompter;
};

// The time of day in the locale's long time format without a time-zone name ("14:05:07").
class QTime;
class QLocale;
QString timeOfDayText(const QTime& time, const QLocale& locale);
