#pragma once
// The one table of every markup insertion command: each row gives the command id, its shape
// and its literal texts, so that the toolbar buttons, the "&HTML" menu items, the pop-up menus
// and the tests all read the same result texts. Generated markup (tables, lists) and the
// colour swatches live here too.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// How the result is put together from the selected text S.
enum class MarkupShape {
  Wrap,       // start + S + end
  Append,     // S + start
  Replace,    // start (S is dropped)
  StartOnly,  // start + S
};

// Where a command takes its one value from before it inserts anything.
enum class MarkupValue {
  None,
  Prompt,  // a one-line input box; Cancel gives the default
  Colour,  // the colour dialog, written #RRGGBB; Cancel inserts nothing
};

struct MarkupPrompt {
  QString caption;
  QString prompt;
  QString defaultValue;
};

struct MarkupCommand {
  QString id;
  MarkupShape shape;
  QString start;  // may hold kValueMark where the asked value goes
  QString end;
  MarkupValue value = MarkupValue::None;
  MarkupPrompt prompt = {};
};

namespace markup {

// The place of the asked value in a start text.
inline const QString kValueMark = QStringLiteral("%1");

const QList<MarkupCommand>& commands();
const MarkupCommand* find(const QString& id);

// The text that replaces the selection S. `value` is the asked value of Prompt and Colour
// commands and is put in literally (no further substitution inside it).
QString result(const MarkupCommand& command, const QString& selection,
               const QString& value = QString());

// "#RRGGBB" with upper-case hexadecimal digits.
QString colourText(const QColor& colour);

// Text tags of the "+" pop-up and of "&HTML" › "Tekst", in order: the caption is the tag.
const QStringList& textTags();
// The id of the command a text tag runs ("COMMENT" -> "markup.commentTag").
QString textTagCommandId(const QString& tag);
// "markup.h1" .. "markup.h6".
QString headingCommandId(int level);

// The JavaScript and VBScript templates of the two pop-ups: caption and command id. An id
// that is not in commands() belongs to another module (the new-window script expert).
struct TemplateItem {
  QString caption;
  QString id;
};
const QList<TemplateItem>& javaScriptTemplates();
const QList<TemplateItem>& vbScriptTemplates();

// The sixteen swatches of the toolbar "Kolory", in order.
struct ColourSwatch {
  QString id;
  QString word;   // what is inserted, between two double quotes
  QColor shown;   // the colour the swatch shows
};
const QList<ColourSwatch>& colourSwatches();

// "Generuj tabelę": the text appended after S for R rows of C cells.
QString generatedTable(int rows, int columns);

// "Generuj listę": the separate insertions, in order (each one undo step). The first already
// holds S in front of the opening tag.
enum class ListKind { Ordered, Unordered, Definition };
struct ListCommand {
  QString id;
  QString caption;
  ListKind kind;
};
const QList<ListCommand>& listCommands();
QStringList listInsertions(ListKind kind, const QString& selection, int count);

// The prompts of the generators.
inline const MarkupPrompt kRowsPrompt{QStringLiteral("Liczba wierszy"),
                                      QStringLiteral("Podaj liczbę wierszy"), QStringLiteral("3")};
inline const MarkupPrompt kColumnsPrompt{
    QStringLiteral("Liczba kolumn"), QStringLiteral("Podaj liczbę kolumn"), QStringLiteral("3")};
inline const MarkupPrompt kListPrompt{QStringLiteral("Liczba elemantów"),
                                      QStringLiteral("Z ilu elemantów ma się składać lista?"),
                                      QStringLiteral("3")};

// Reads a typed count: a whole number, spaces around it allowed. On failure `error` holds the
// Polish message to show.
bool parseCount(const QString& typed, int* count, QString* error);
// The largest table (cells) and list (items) the generators build: a mistyped count of
// millions would otherwise freeze the editor.
constexpr int kMaxTableCells = 100000;
constexpr int kMaxListItems = 10000;

}  // namespace markup
