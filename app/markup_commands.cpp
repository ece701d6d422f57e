/*
 * Carries out the markup insertion commands on one editor through EditorOperations. A table row
 * runs by getting its value from the Prompter (typed text or a chosen colour), then replacing the
 * selection with markup::result of the row, the current selection and that value. The table and
 * list generators ask for counts through askCount, check them against the markup limits and then
 * insert generated text. The case commands rewrite a non-empty selection, and insertTime appends
 * the time. timeOfDayText is a free function, so the time format can be worked out for any locale
 * and time.
 */
#include "app/markup_commands.h"

#include <QLocale>
#include <QTime>

#include "app/editor_operations.h"
#include "common/prompter.h"
#include "app/text_case.h"

// Only a cancelled colour dialog returns false. A Prompt value goes into the result exactly as
// inputBox returns it, and a None row uses an empty value.
bool MarkupCommands::run(const MarkupCommand& command, EditorOperations& ops) {
  QString value;
  switch (command.value) {
    case MarkupValue::None: break;
    case MarkupValue::Prompt:
      value = m_prompter.inputBox(command.prompt.caption, command.prompt.prompt,
                                  command.prompt.defaultValue);
      break;
    case MarkupValue::Colour: {
      const std::optional<QColor> colour = m_prompter.chooseColor(Qt::black);
      if (!colour) return false;
      value = markup::colourText(*colour);
      break;
    }
  }
  ops.setSelText(markup::result(command, ops.selText(), value));
  return true;
}

bool MarkupCommands::run(const QString& id, EditorOperations& ops) {
  const MarkupCommand* command = markup::find(id);
  return command && run(*command, ops);
}

// The parse error is shown here, so callers only return false. A count is written through the
// pointer only as far as markup::parseCount does.
bool MarkupCommands::askCount(const MarkupPrompt& prompt, int* count) {
  const QString typed = m_prompter.inputBox(prompt.caption, prompt.prompt, prompt.defaultValue);
  QString error;
  if (!markup::parseCount(typed, count, &error)) {
    m_prompter.showMessage(error);
    return false;
  }
  return true;
}

bool MarkupCommands::generateTable(EditorOperations& ops) {
  int rows = 0, columns = 0;
  if (!askCount(markup::kRowsPrompt, &rows) || !askCount(markup::kColumnsPrompt, &columns))
    return false;
  // Rows without cells still cost text, so a huge row count alone is refused too.
  const qint64 cells = qint64(qMax(rows, 0)) * qMax(columns, 1);
  // Rows below zero count as 0 and columns below one count as 1. For example, 0 rows by 50 columns
  // is 0 cells, 1000 rows by 0 columns counts as 1000 cells, and 300 by 300 is 90000 cells, all
  // checked against kMaxTableCells.
  if (cells > markup::kMaxTableCells) {
    m_prompter.showMessage(
        QStringLiteral("Tabela może mieć najwyżej %1 komórek.").arg(markup::kMaxTableCells));
    return false;
  }
  // The table is appended after the selected text, so the selection is kept in front of it rather
  // than replaced.
  ops.setSelText(ops.selText() + markup::generatedTable(rows, columns));
  return true;
}

bool MarkupCommands::generateList(markup::ListKind kind, EditorOperations& ops) {
  int count = 0;
  if (!askCount(markup::kListPrompt, &count)) return false;
  if (count > markup::kMaxListItems) {
    m_prompter.showMessage(
        QStringLiteral("Lista może mieć najwyżej %1 elementów.").arg(markup::kMaxListItems));
    return false;
  }
  // Every piece is a separate setSelText call, so each lands where the previous one left the
  // selection and becomes its own undo step.
  for (const QString& piece : markup::listInsertions(kind, ops.selText(), count))
    ops.setSelText(piece);
  return true;
}

void MarkupCommands::upperCase(EditorOperations& ops) {
  const QString s = ops.selText();
  if (!s.isEmpty()) ops.setSelText(textcase::upper(s));
}

void MarkupCommands::lowerCase(EditorOperations& ops) {
  const QString s = ops.selText();
  if (!s.isEmpty()) ops.setSelText(textcase::lower(s));
}

void MarkupCommands::titleCase(EditorOperations& ops) {
  const QString s = ops.selText();
  // A one-character selection is left alone, unlike upperCase and lowerCase, which act on any
  // non-empty selection.
  if (s.size() > 1) ops.setSelText(textcase::title(s));
}

void MarkupCommands::insertTime(EditorOperations& ops) {
  ops.setSelText(ops.selText() + timeOfDayText(QTime::currentTime(), QLocale::system()));
}

QString timeOfDayText(const QTime& time, const QLocale& locale) {
  // The long format may carry a time-zone name ("t"); the time of day is wanted alone.
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Every 't' is removed and the edges are trimmed. For example, "HH:mm:ss t" becomes "HH:mm:ss".
  format.remove(QLatin1Char('t'));
  format = format.trimmed();
  // A long format without seconds falls back to a fixed 24-hour "HH:mm:ss", so the result always
  // shows seconds.
  if (!format.contains(QLatin1Char('s'))) format = QStringLiteral("HH:mm:ss");
  return locale.toString(time, format);
}
