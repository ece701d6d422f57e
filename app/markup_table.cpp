/*
 * Builds the markup command table once, on first use, from small helper constructors, and turns a
 * command, the selected text and an asked value into the text that replaces the selection. Lookups
 * by id scan that table in order. The file also keeps fixed lists (text tags, script templates,
 * colour swatches, list kinds) as function-local statics, and builds generated table and list text
 * from counts. parseCount reads a typed count but enforces no range, and neither do the
 * generators, so any limit is left to the caller.
 */
#include "app/markup_table.h"

#include "app/html_colour.h"

namespace markup {
namespace {

// Only the frameset and frame rows use CRLF; every other multi-line text is joined with LF.
const QString LF = QStringLiteral("\n");
const QString CRLF = QStringLiteral("\r\n");

// value and prompt take their defaults from the struct, None and empty, so the start text is used
// verbatim.
MarkupCommand wrap(const QString& id, const QString& start, const QString& end) {
  return {id, MarkupShape::Wrap, start, end};
}
MarkupCommand append(const QString& id, const QString& text) {
  return {id, MarkupShape::Append, text, QString()};
}
// The start text should hold kValueMark: fillValue returns a start without it unchanged, so the
// asked value would be dropped.
MarkupCommand wrapAsking(const QString& id, const QString& start, const QString& end,
                         const MarkupPrompt& prompt) {
  return {id, MarkupShape::Wrap, start, end, MarkupValue::Prompt, prompt};
}

// find returns the first row with a given id, so each id must be unique here; a duplicate would
// hide the later row.
QList<MarkupCommand> buildCommands() {
  QList<MarkupCommand> c;
  // Toolbar "Tekst", "Wyrównanie".
  c << append("markup.paragraph", "<P>");
  c << wrap("markup.divLeft", "<DIV align=left>", "</DIV>");
  c << wrap("markup.divRight", "<DIV align=right>", "</DIV>");
  c << wrap("markup.divCenter", "<DIV align=\"center\">", "</DIV>");
  c << wrap("markup.pLeft", "<P align=\"left\">", "</P>");
  c << wrap("markup.pCenter", "<P align=\"center\">", "</P>");
  c << wrap("markup.pRight", "<P align=\"right\">", "</P>");
  c << wrap("markup.comment", "<!-- ", " -->");
  c << wrapAsking("markup.email", "<A HREF=\"mailto:%1\">", "</A>",
                  {"E-mail", "Podaj adres e-mail", ""});
  // Produces "markup.h1" to "markup.h6", e.g. level 2 gives "<H2>" and "</H2>".
  for (int level = 1; level <= 6; ++level) {
    const QString tag = QStringLiteral("H%1").arg(level);
    c << wrap(headingCommandId(level), "<" + tag + ">", "</" + tag + ">");
  }
  // Text tags: one rule for all, BR and WBR get their end tag too. CENTER doubles as the
  // "Centruj" button, B, I, U, S as the buttons of the same captions.
  for (const QString& tag : textTags()) c << wrap(textTagCommandId(tag), "<" + tag + ">", "</" + tag + ">");

  // Toolbar "Fonty".
  c << wrap("markup.fontName", "<FONT face=\"Arial\">", "</FONT>");
  // A Colour command fills %1 with colourText, e.g. red gives "<FONT color=\"#FF0000\">" + S +
  // "</FONT>".
  c << MarkupCommand{"markup.fontColor", MarkupShape::Wrap, "<FONT color=\"%1\">", "</FONT>",
                     MarkupValue::Colour};
  c << wrapAsking("markup.fontSize", "<FONT size=%1>", "</FONT>",
                  {"Font", "Podaj rozmiar czcionki", "3"});
  c << wrap("markup.fontBigger", "<FONT size=+1>", "</FONT>");
  c << wrap("markup.fontSmaller", "<FONT size=-1>", "</FONT>");

  // Toolbar "Tabele".
  c << wrap("markup.table", "<TABLE border=3>", "</TABLE>");
  c << wrap("markup.tr", "<TR>", "</TR>");
  c << wrap("markup.th", "<TH>", "</TH>");
  c << wrap("markup.td", "<TD>", "</TD>");

  // Toolbar "Listy".
  c << append("markup.dd", "<DD>");
  c << append("markup.dt", "<DT>");
  c << append("markup.ol", "<OL>");
  c << append("markup.ul", "<UL>");
  c << append("markup.li", "<LI>");
  c << append("markup.ulSquare", "<UL type=square>");
  c << append("markup.ulDisc", "<UL type=disc>");
  c << append("markup.ulCircle", "<UL type=circle>");

  // Toolbar "Formularze".
  c << wrapAsking("markup.form", "<FORM ACTION=\"Mailto:%1\" METHOD=\"post\">", "</FORM>",
                  {"Adres", "Podaj adres pocztowy", ""});
  c << append("markup.inputText", "<INPUT TYPE=TEXT NAME=\"nazwa\">");
  c << append("markup.select", "<SELECT NAME=\"nazwa\">" + LF +
                                   "<OPTION VALUE=\"\">opcja do wyboru" + LF +
                                   "<OPTION VALUE=\"\">opcja do wyboru" + LF +
                                   "<OPTION VALUE=\"\">opcja do wyboru" + LF + "</SELECT>");
  c << append("markup.checkbox", "<INPUT type=\"checkbox\" name=\"Nazwa\">");
  c << append("markup.password", "<INPUT type=\"password\" name=\"Nazwa\">");
  c << append("markup.radio", "<INPUT TYPE=RADIO NAME=\"nazwa\">");
  c << wrap("markup.textarea", "<TEXTAREA NAME=\"Nazwa\" COLS=\"60\" ROWS=\"10\">", "</TEXTAREA>");
  c << append("markup.reset", "<INPUT TYPE=RESET VALUE=\"Usuń wszystko\">");
  c << append("markup.submit", "<INPUT TYPE=SUBMIT VALUE=\"Wyślij\">");

  // "Ramki".
  c << wrap("markup.frameset", "<FRAMESET rows=\"20%,*\">" + CRLF, "</FRAMESET>");
  // StartOnly puts "<FRAME>" and CRLF in front of the selection and adds no end tag.
  c << MarkupCommand{"markup.frame", MarkupShape::StartOnly, "<FRAME>" + CRLF, QString()};
  c << wrap("markup.iframe", "<IFRAME>", "</IFRAME>");

  // Toolbar "Struktura dokumentu".
  c << MarkupCommand{"markup.skeleton", MarkupShape::Replace,
                     "<HTML>" + LF + "<HEAD> <TITLE> </TITLE>" + LF +
                         "<META http-equiv=\"content-type\" content=\"text/html; "
                         "charset=\"iso-8859-2\">" +
                         LF + "<META name=\"generator\" content=\"VORNA\">" + LF + "</HEAD>" + LF +
                         "<BODY>" + LF + LF + LF + LF + "</BODY> </HTML>",
                     QString()};
  c << append("markup.charsetIso",
              "<META http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-2\">");
  c << append("markup.charsetWindows",
              "<META http-equiv=\"Content-type\" content=\"text/html; charset=windows-1250\">");
  c << append("markup.keywords",
              "<META name=\"keywords\"content=\"Tu wpisz słowa oddzielone przecinkiem\">");
  c << append("markup.author", "<META name=\"Autor\" content=\"Autor\">");
  c << append("markup.refresh", "<META http-equiv=\"refresh\" content=\"adres\">");

  // Toolbar "Skrypty" and its two template pop-ups.
  c << append("markup.jsDeclaration", "<SCRIPT language=\"JavaScript\">" + LF + "<!--" + LF +
                                          LF + "//-->" + LF + "</SCRIPT>");
  c << append("markup.vbsDeclaration", "<SCRIPT language=\"VBScript\">" + LF + "<!--" + LF + LF +
                                           "-->" + LF + "</SCRIPT>");
  c << append("markup.jsFunction", "function nazwa_funkcji()" + QStringLiteral(" { ") + LF + " } ");
  c << append("markup.jsLoop", "for ( ; ; )" + QStringLiteral(" {") + LF + "}");
  c << append("markup.jsIf", "if ( ) {" + LF + "}" + LF + "else {" + LF + "}");
  c << wrap("markup.jsAlert", "alert('", "'" + QStringLiteral(");"));
  c << wrap("markup.jsConfirm", "confirm('", "'" + QStringLiteral(");"));
  c << append("markup.jsPrompt", QStringLiteral("prompt(") + "'" + "pytanie" + "'" + "," + "'" +
                                     "odp.domyślna" + "'" + ")");
  c << append("markup.jsWith", "with ( Objekt )" + QStringLiteral(" {") + LF + "}");
  c << append("markup.vbsFunction", " Function nazwa()" + LF + LF + "End Function");
  c << append("markup.vbsIf", "If  then" + LF + LF + "Else" + LF + LF + "End If");

  // Toolbar "Kolory".
  for (const ColourSwatch& s : colourSwatches()) c << append(s.id, "\"" + s.word + "\"");

  // Other insertions: the ">" button of "Edycja" and the colour dialog of "Eksperci".
  c << append("markup.greaterThan", ">");
  // The start is only the mark, so the result is S followed by the chosen colour, e.g. "x#00FF00".
  c << MarkupCommand{"expert.color", MarkupShape::Append, "%1", QString(), MarkupValue::Colour};

  // The selection turned into a frame, a link or a button.
  c << wrap("text.frame", "<TABLE border=2><TR><TD>", "</TD></TR></TABLE>");
  c << wrapAsking("text.link", "<A href=\"%1\">", "</A>",
                  {"Zaznaczony tekst zamień na odnośnik", "Podaj adres:", "www.adres"});
  c << wrap("text.button", "<BUTTON>", "</BUTTON>");
  return c;
}

// The start text with the value put in place of the mark, once, literally.
QString fillValue(const QString& start, const QString& value) {
  // Only the first mark is replaced, and the value is spliced in as it is, so a "%1" inside it
  // stays. Example: "<FONT size=%1>" with value "5" finds the mark at 11 and yields "<FONT
  // size=5>".
  const int at = start.indexOf(kValueMark);
  // Without a mark the value is dropped and the start is returned unchanged.
  if (at < 0) return start;
  return start.left(at) + value + start.mid(at + kValueMark.size());
}

}  // namespace

// The static is initialised on the first call, and the language makes that initialisation
// thread-safe. Pointers and references into it stay valid for the rest of the program.
const QList<MarkupCommand>& commands() {
  static const QList<MarkupCommand> table = buildCommands();
  return table;
}

// Linear scan in table order. An id that is not in the table, such as "expert.newWindow" from the
// JavaScript templates, gives nullptr, so callers must check the result.
const MarkupCommand* find(const QString& id) {
  for (const MarkupCommand& c : commands())
    if (c.id == id) return &c;
  return nullptr;
}

// None commands skip fillValue, so a literal %1 in their start is kept. Example: Append
// "markup.li" with S "x" gives "x<LI>"; Wrap "markup.email" with value "a@b" and S "me" gives "<A
// HREF=\"mailto:a@b\">me</A>".
QString result(const MarkupCommand& command, const QString& selection, const QString& value) {
  const QString start =
      command.value == MarkupValue::None ? command.start : fillValue(command.start, value);
  switch (command.shape) {
    case MarkupShape::Wrap: return start + selection + command.end;
    case MarkupShape::Append: return selection + start;
    case MarkupShape::Replace: return start;
    case MarkupShape::StartOnly: return start + selection;
  }
  // Reached only for a shape outside the four enumerators; the selection is then left unchanged.
  return selection;
}

QString colourText(const QColor& colour) { return htmlColourText(colour); }

const QStringList& textTags() {
  static const QStringList tags{"B",   "BIG", "BLINK",  "BR",     "CENTER", "COMMENT", "DIV",
                                "I",   "NOBR", "P",     "PRE",    "S",      "SMALL",   "STRIKE",
                                "STRONG", "SUB", "SUP", "U",      "WBR"};
  return tags;
}

QString textTagCommandId(const QString& tag) {
  // "Komentarz" (<!-- -->) already owns markup.comment.
  if (tag == QLatin1String("COMMENT")) return QStringLiteral("markup.commentTag");
  // Every other tag is lower-cased, e.g. "STRIKE" gives "markup.strike".
  return QStringLiteral("markup.") + tag.toLower();
}

QString headingCommandId(int level) { return QStringLiteral("markup.h%1").arg(level); }

// "Otwórz okno" names a command that is not in commands(), so find returns nullptr for it.
const QList<TemplateItem>& javaScriptTemplates() {
  static const QList<TemplateItem> items{
      {"Funkcja", "markup.jsFunction"},     {"Pętla", "markup.jsLoop"},
      {"Warunek", "markup.jsIf"},           {"Otwórz okno", "expert.newWindow"},
      {"Alarm", "markup.jsAlert"},          {"Potwierdzenie", "markup.jsConfirm"},
      {"Prompt", "markup.jsPrompt"},        {"z (with)", "markup.jsWith"}};
  return items;
}

const QList<TemplateItem>& vbScriptTemplates() {
  static const QList<TemplateItem> items{{"Funkcja", "markup.vbsFunction"},
                                         {"Warunek", "markup.vbsIf"}};
  return items;
}

// buildCommands inserts each word between double quotes, e.g. "\"#FF00FF\"" for fuchsia and
// "\"navy\"" for navy; the QColor only paints the swatch.
const QList<ColourSwatch>& colourSwatches() {
  static const QList<ColourSwatch> swatches{
      {"colors.black", "black", QColor(0x00, 0x00, 0x00)},
      {"colors.white", "white", QColor(0xFF, 0xFF, 0xFF)},
      {"colors.maroon", "maroon", QColor(0x80, 0x00, 0x00)},
      {"colors.navy", "navy", QColor(0x00, 0x00, 0x80)},
      {"colors.red", "red", QColor(0xFF, 0x00, 0x00)},
      {"colors.lime", "lime", QColor(0x00, 0xFF, 0x00)},
      {"colors.yellow", "yellow", QColor(0xFF, 0xFF, 0x00)},
      {"colors.purple", "purple", QColor(0x80, 0x00, 0x80)},
      {"colors.gray", "gray", QColor(0x80, 0x80, 0x80)},
      {"colors.blue", "blue", QColor(0x00, 0x00, 0xFF)},
      {"colors.fuchsia", "#FF00FF", QColor(0xFF, 0x00, 0xFF)},
      {"colors.aqua", "#00FFFF", QColor(0x00, 0xFF, 0xFF)},
      {"colors.silver", "silver", QColor(0xC0, 0xC0, 0xC0)},
      {"colors.green", "green", QColor(0x00, 0x80, 0x00)},
      {"colors.olive", "olive", QColor(0x80, 0x80, 0x00)},
      {"colors.teal", "#008080", QColor(0x00, 0x80, 0x80)},
  };
  return swatches;
}

// The row of cells is built once and repeated for each row. Example: 2 rows of 1 column give "
// <TABLE border=3> <TR><TD> </TD>\n </TR> <TR><TD> </TD>\n </TR></TABLE>". With zero or negative
// counts the loops do not run, so rows 0 gives " <TABLE border=3></TABLE>".
QString generatedTable(int rows, int columns) {
  QString cells;
  for (int c = 0; c < columns; ++c) cells += QStringLiteral("<TD> </TD>") + LF;
  QString t = QStringLiteral(" <TABLE border=3>");
  for (int r = 0; r < rows; ++r) t += QStringLiteral(" <TR>") + cells + QStringLiteral(" </TR>");
  t += QStringLiteral("</TABLE>");
  return t;
}

const QList<ListCommand>& listCommands() {
  static const QList<ListCommand> items{
      {"markup.listOrdered", "&Uporządkowana", ListKind::Ordered},
      {"markup.listUnordered", "&Nieuporządkowana", ListKind::Unordered},
      {"markup.listDefinition", "&Definicyjna", ListKind::Definition}};
  return items;
}

// Returns count + 2 steps, and only the first carries the selection. Example: Ordered, S "a",
// count 2 gives "a<OL>\n", "<LI>\n", "<LI>\n", "</OL>". A count of 0 or less leaves only the
// opening and the closing tags.
QStringList listInsertions(ListKind kind, const QString& selection, int count) {
  QString opening, item, closing;
  switch (kind) {
    case ListKind::Ordered:
      opening = "<OL>" + LF, item = "<LI>" + LF, closing = "</OL>";
      break;
    case ListKind::Unordered:
      // Unlike the other two kinds, the unordered opening tag has no LF after it.
      opening = "<UL>", item = "<LI>" + LF, closing = "</UL>";
      break;
    case ListKind::Definition:
      opening = "<DL>" + LF, item = QStringLiteral("<DT>") + " <DD>" + LF, closing = "</DL>";
      break;
  }
  QStringList steps{selection + opening};
  for (int i = 0; i < count; ++i) steps << item;
  steps << closing;
  return steps;
}

// The typed text is trimmed and read as a base-10 int, so " 7 " gives 7 while "3.5" and "" fail.
// Zero and negative numbers are accepted. count must not be null, error may be. On failure count
// is left untouched, and the message quotes the untrimmed text.
bool parseCount(const QString& typed, int* count, QString* error) {
  bool ok = false;
  const int n = typed.trimmed().toInt(&ok);
  if (!ok) {
    if (error) *error = QStringLiteral("„%1” nie jest liczbą całkowitą.").arg(typed);
    return false;
  }
  *count = n;
  return true;
}

}  // namespace markup
