/*
 * Supplies the script editor's fixed texts as function-local static tables. Each table is built
 * once, on first call, and handed out by const reference, so the references and the pointers
 * templateById returns stay valid for the rest of the run. lines() assembles multi-line entries.
 * apply() merges a template with the selected text according to its Shape. The remaining functions
 * only read the tables.
 */
#include "scripts/script_editor_texts.h"

#include <cstring>

#include "common/text_lines.h"

namespace scripteditor {
namespace {

// Joins the entries with textlines::joinCrLf and cuts the last two characters, one CR LF pair, so
// a block ends on its last line's text. An empty QString entry yields a blank line; this is how
// the "JS" template gets three empty lines between "<!--" and "-->".
QString lines(const QStringList& list) { return textlines::joinCrLf(list).chopped(2); }

// Decodes the literal as UTF-8, so the Polish letters in texts such as "odp.domyślna" come through
// as single characters.
QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The order here is the toolbar order. After templates pass an empty suffix ({}), while Around
// templates carry their opening in text and their closing in suffix. Only "F" and "JS" carry a
// hint; the others pass an empty QString.
const QList<Template>& templates() {
  static const QList<Template> all{
      {"szablonIf", utf8("if"), QString(), Shape::After,
       lines({utf8("if ( ) {"), utf8("}"), utf8("else {"), utf8("}")}), {}},
      {"szablonWith", utf8("z"), QString(), Shape::After,
       lines({utf8("with ( Objekt )") + utf8(" {"), utf8("}")}), {}},
      {"szablonFor", utf8("for"), QString(), Shape::After,
       lines({utf8("for ( ; ; )") + utf8(" {"), utf8("}")}), {}},
      {"szablonFunkcja", utf8("F"), utf8("funkcja"), Shape::After,
       lines({utf8("function nazwa_funkcji()") + utf8(" { "), utf8(" } ")}), {}},
      {"szablonWrite", utf8("document.write"), QString(), Shape::Around, utf8("document.write('"),
       utf8("')")},
      {"szablonAlert", utf8("alert"), QString(), Shape::Around, utf8("alert('"), utf8("');")},
      {"szablonConfirm", utf8("confirm"), QString(), Shape::Around, utf8("confirm('"), utf8("');")},
      {"szablonPrompt", utf8("prompt"), QString(), Shape::After,
       utf8("prompt(") + utf8("'pytanie'") + utf8(",") + utf8("'odp.domyślna'") + utf8(")"), {}},
      {"szablonJS", utf8("JS"), utf8("Wstaw szablon skryptu"), Shape::After,
       lines({utf8("<SCRIPT LANGUAGE=\"JavaScipt\">"), utf8("<!--"), QString(), QString(), QString(),
              utf8("-->"), utf8("</SCRIPT>")}),
       {}},
  };
  return all;
}

// A linear search with strcmp, so id must be a non-null, NUL-terminated name. An unknown id gives
// nullptr. The ids in templates() all differ, so at most one entry matches, and the pointer refers
// into the static table.
const Template* templateById(const char* id) {
  for (const Template& t : templates())
    if (std::strcmp(t.id, id) == 0) return &t;
  return nullptr;
}

// After keeps the selection and appends: "x" with "if" gives "x" followed by the if/else block.
// Around wraps it: "hi" with "alert" gives "alert('hi');", and an empty selection gives
// "alert('');".
QString apply(const Template& t, const QString& selected) {
  return t.shape == Shape::After ? selected + t.text : t.text + selected + t.suffix;
}

// Six lines, two of them blank between the comment markers, which is one blank line fewer than the
// "JS" template. The text is built anew on each call rather than kept in a static.
QString newScriptText() {
  return lines({utf8("<SCRIPT LANGUAGE=\"JavaScipt\">"), utf8("<!--"), QString(), QString(), utf8("-->"),
                utf8("</SCRIPT>")});
}

// The 23 entries keep the order shown here rather than alphabetical order (ARRAY follows
// DOCUMENT). Twelve of them have an empty member list ({}).
const QList<BrowserObject>& browserObjects() {
  static const QList<BrowserObject> all{
      {utf8("ANCHOR"), {}},
      {utf8("BUTTON"), {}},
      {utf8("CHECKBOX"), {}},
      {utf8("DATE"),
       {utf8("getdate()"), utf8("getDay()"), utf8("getHours()"), utf8("getMinutes"), utf8("getMonth()"),
        utf8("getSeconds()"), utf8("getTime()"), utf8("getTimeZoneOffset()"), utf8("getYear()"),
        utf8("setDate()"), utf8("setHours()"), utf8("setMinutes()"), utf8("setMonth()"), utf8("setSeconds()"),
        utf8("setTime()"), utf8("setYear()")}},
      {utf8("DOCUMENT"),
       {utf8("DOCUMENT.alinkColor"), utf8("DOCUMENT.anchors[]"), utf8("DOCUMENT.bgColor"),
        utf8("DOCUMENT.cookie"), utf8("DOCUMENT.embeds"), utf8("DOCUMENT.fgColor"), utf8("DOCUMENT.forms[]"),
        utf8("DOCUMENT.lastModified"), utf8("DOCUMENT.linkColor"), utf8("DOCUMENT.links[]"),
        utf8("DOCUMENT.location"), utf8("DOCUMENT.referrer"), utf8("DOCUMENT.title"),
        utf8("DOCUMENT.vlinkcolor"), utf8("DOCUMENT.clear()"), utf8("DOCUMENT.close()"),
        utf8("DOCUMENT.open()"), utf8("DOCUMENT.write(' ')"), utf8("DOCUMENT.writeln(' ')")}},
      {utf8("ARRAY"), {}},
      {utf8("FORM"),
       {utf8("DOCUMENT.FORM.action"), utf8("DOCUMENT.FORM.elements[]"), utf8("DOCUMENT.FORM.encoding"),
        utf8("DOCUMENT.FORM.length"), utf8("DOCUMENT.FORM.method"), utf8("DOCUMENT.FORM.reset"),
        utf8("DOCUMENT.FORM.target")}},
      {utf8("FRAME"),
       {utf8("FRAME.frames"), utf8("FRAME.name"), utf8("FRAME.length"), utf8("FRAME.parent"), utf8("FRAME.self"),
        utf8("FRAME.window"), utf8("FRAME.blur()"), utf8("FRAME.clearTimeout"), utf8("FRAME.focus"),
        utf8("FRAME.setTimeOut")}},
      {utf8("HIDDEN"), {}},
      {utf8("HISTORY"),
       {utf8("HISTORY.length"), utf8("HISTORY.back()"), utf8("HISTORY.forward()"), utf8("HISTORY.go()")}},
      {utf8("LINK"),
       {utf8("DOCUMENT.LINK.hash"), utf8("DOCUMENT.LINK.host"), utf8("DOCUMENT.LINK.hostname"),
        utf8("DOCUMENT.LINK.href"), utf8("DOCUMENT.LINK.pathname"), utf8("DOCUMENT.LINK.port"),
        utf8("DOCUMENT.LINK.protocol"), utf8("DOCUMENT.LINK.search"), utf8("DOCUMENT.LINK.target")}},
      {utf8("LOCATION"),
       {utf8("LOCATION.hash"), utf8("LOCATION.host"), utf8("LOCATION.hostname"), utf8("LOCATION.href"),
        utf8("LOCATION.pathname"), utf8("LOCATION.port"), utf8("LOCATION.protocol"), utf8("LOCATION.search"),
        utf8("LOCATION.reload()"), utf8("LOCATION.replace()")}},
      {utf8("MATH"),
       {utf8("MATH.ABS()"), utf8("MATH.ACOS()"), utf8("MATH.ASIN()"), utf8("MATH.ATAN()"), utf8("MATH.CEIL()"),
        utf8("MATH.COS()"), utf8("MATH.E"), utf8("MATH.EXP()"), utf8("MATH.FLOOR()"), utf8("MATH.LN2")}},
      {utf8("NAWIGATOR"),
       {utf8("NAVIGATOR.appcodename"), utf8("NAVIGATOR.appname"), utf8("NAVIGATOR.appVersion"),
        utf8("NAVIGATOR.JavaEnabled()"), utf8("NAVIGATOR.,mimetypes"), utf8("NAVIGATOR.plugins")}},
      {utf8("PASSWORD"), {}},
      {utf8("RADIO"), {}},
      {utf8("RESET"), {}},
      {utf8("SELECT"), {}},
      {utf8("STRING"),
       {utf8("length"), utf8("anchor(' ')"), utf8("big()"), utf8("blink()"), utf8("bold()"), utf8("charAt()"),
        utf8("fixed()"), utf8("fontcolor(' ')"), utf8("fontsize()"), utf8("indexOf()"), utf8("italics()"),
        utf8("lastindexOf()"), utf8("link(' ')"), utf8("small()"), utf8("split()"), utf8("strike()"), utf8("sub()"),
        utf8("substring()"), utf8("sup()"), utf8("toLOwerCase()"), utf8("toUpperCase()")}},
      {utf8("SUBMIT"), {}},
      {utf8("TEXT"), {}},
      {utf8("TEXTAREA"), {}},
      {utf8("WINDOW"),
       {utf8("WINDOW.defaultStatus"), utf8("WINDOW.frames[]"), utf8("WINDOW.length"), utf8("WINDOW.name"),
        utf8("WINDOW.opener"), utf8("WINDOW.parent"), utf8("WINDOW.self"), utf8("WINDOW.status"),
        utf8("WINDOW.top"), utf8("WINDOW.alert(' ')"), utf8("WINDOW.blur()"), utf8("WINDOW.clearTimeOut()"),
        utf8("WINDOW.close()"), utf8("WINDOW.confirm(' ')"), utf8("WINDOW.focus()"), utf8("WINDOW.open()"),
        utf8("WINDOW.prompt(' ',' ')"), utf8("WINDOW.scroll()"), utf8("WINDOW.setTimeOut")}},
  };
  return all;
}

// Eighteen names, three rows of six, in the order the list shows them.
const QStringList& eventNames() {
  static const QStringList names{
      "OnBlur",      "OnChange",    "OnClick",    "OnDblClick",  "OnFocus",    "OnKeyDown",
      "OnKeyPres",   "OnKeyUp",     "OnLoad",     "OnMouseDown", "OnMouseMove", "OnMouseOut",
      "OnMouseOver", "OnMouseUp",   "OnReset",    "OnSelect",    "OnSubmit",   "OnUnLoad"};
  return names;
}

// Fifty-three words, eight rows of six and a last row of five, in alphabetical order.
const QStringList& reservedWords() {
  static const QStringList words{
      "abstract",   "boolean",   "break",        "byte",      "case",      "catch",
      "char",       "class",     "const",        "continue",  "default",   "do",
      "double",     "else",      "extends",      "false",     "final",     "finally",
      "float",      "for",       "function",     "goto",      "if",        "implements",
      "import",     "in",        "instanceof",   "int",       "interface", "long",
      "native",     "new",       "null",         "package",   "private",   "protected",
      "public",     "return",    "short",        "static",    "super",     "switch",
      "synchronized", "this",    "throw",        "throws",    "transient", "true",
      "try",        "var",       "void",         "while",     "with"};
  return words;
}

}  // namespace scripteditor
