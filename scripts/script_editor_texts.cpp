#include "scripts/script_editor_texts.h"

#include <cstring>

#include "common/text_lines.h"

namespace scripteditor {
namespace {

QString lines(const QStringList& list) { return textlines::joinCrLf(list).chopped(2); }

QString s(const char* text) { return QString::fromUtf8(text); }

}  // namespace

const QList<Template>& templates() {
  static const QList<Template> all{
      {"szablonIf", s("if"), QString(), Shape::After,
       lines({s("if ( ) {"), s("}"), s("else {"), s("}")}), {}},
      {"szablonWith", s("z"), QString(), Shape::After,
       lines({s("with ( Objekt )") + s(" {"), s("}")}), {}},
      {"szablonFor", s("for"), QString(), Shape::After,
       lines({s("for ( ; ; )") + s(" {"), s("}")}), {}},
      {"szablonFunkcja", s("F"), s("funkcja"), Shape::After,
       lines({s("function nazwa_funkcji()") + s(" { "), s(" } ")}), {}},
      {"szablonWrite", s("document.write"), QString(), Shape::Around, s("document.write('"),
       s("')")},
      {"szablonAlert", s("alert"), QString(), Shape::Around, s("alert('"), s("');")},
      {"szablonConfirm", s("confirm"), QString(), Shape::Around, s("confirm('"), s("');")},
      {"szablonPrompt", s("prompt"), QString(), Shape::After,
       s("prompt(") + s("'pytanie'") + s(",") + s("'odp.domyślna'") + s(")"), {}},
      {"szablonJS", s("JS"), s("Wstaw szablon skryptu"), Shape::After,
       lines({s("<SCRIPT LANGUAGE=\"JavaScipt\">"), s("<!--"), QString(), QString(), QString(),
              s("-->"), s("</SCRIPT>")}),
       {}},
  };
  return all;
}

const Template* templateById(const char* id) {
  for (const Template& t : templates())
    if (std::strcmp(t.id, id) == 0) return &t;
  return nullptr;
}

QString apply(const Template& t, const QString& selected) {
  return t.shape == Shape::After ? selected + t.text : t.text + selected + t.suffix;
}

QString newScriptText() {
  return lines({s("<SCRIPT LANGUAGE=\"JavaScipt\">"), s("<!--"), QString(), QString(), s("-->"),
                s("</SCRIPT>")});
}

const QList<BrowserObject>& browserObjects() {
  static const QList<BrowserObject> all{
      {s("ANCHOR"), {}},
      {s("BUTTON"), {}},
      {s("CHECKBOX"), {}},
      {s("DATE"),
       {s("getdate()"), s("getDay()"), s("getHours()"), s("getMinutes"), s("getMonth()"),
        s("getSeconds()"), s("getTime()"), s("getTimeZoneOffset()"), s("getYear()"),
        s("setDate()"), s("setHours()"), s("setMinutes()"), s("setMonth()"), s("setSeconds()"),
        s("setTime()"), s("setYear()")}},
      {s("DOCUMENT"),
       {s("DOCUMENT.alinkColor"), s("DOCUMENT.anchors[]"), s("DOCUMENT.bgColor"),
        s("DOCUMENT.cookie"), s("DOCUMENT.embeds"), s("DOCUMENT.fgColor"), s("DOCUMENT.forms[]"),
        s("DOCUMENT.lastModified"), s("DOCUMENT.linkColor"), s("DOCUMENT.links[]"),
        s("DOCUMENT.location"), s("DOCUMENT.referrer"), s("DOCUMENT.title"),
        s("DOCUMENT.vlinkcolor"), s("DOCUMENT.clear()"), s("DOCUMENT.close()"),
        s("DOCUMENT.open()"), s("DOCUMENT.write(' ')"), s("DOCUMENT.writeln(' ')")}},
      {s("ARRAY"), {}},
      {s("FORM"),
       {s("DOCUMENT.FORM.action"), s("DOCUMENT.FORM.elements[]"), s("DOCUMENT.FORM.encoding"),
        s("DOCUMENT.FORM.length"), s("DOCUMENT.FORM.method"), s("DOCUMENT.FORM.reset"),
        s("DOCUMENT.FORM.target")}},
      {s("FRAME"),
       {s("FRAME.frames"), s("FRAME.name"), s("FRAME.length"), s("FRAME.parent"), s("FRAME.self"),
        s("FRAME.window"), s("FRAME.blur()"), s("FRAME.clearTimeout"), s("FRAME.focus"),
        s("FRAME.setTimeOut")}},
      {s("HIDDEN"), {}},
      {s("HISTORY"),
       {s("HISTORY.length"), s("HISTORY.back()"), s("HISTORY.forward()"), s("HISTORY.go()")}},
      {s("LINK"),
       {s("DOCUMENT.LINK.hash"), s("DOCUMENT.LINK.host"), s("DOCUMENT.LINK.hostname"),
        s("DOCUMENT.LINK.href"), s("DOCUMENT.LINK.pathname"), s("DOCUMENT.LINK.port"),
        s("DOCUMENT.LINK.protocol"), s("DOCUMENT.LINK.search"), s("DOCUMENT.LINK.target")}},
      {s("LOCATION"),
       {s("LOCATION.hash"), s("LOCATION.host"), s("LOCATION.hostname"), s("LOCATION.href"),
        s("LOCATION.pathname"), s("LOCATION.port"), s("LOCATION.protocol"), s("LOCATION.search"),
        s("LOCATION.reload()"), s("LOCATION.replace()")}},
      {s("MATH"),
       {s("MATH.ABS()"), s("MATH.ACOS()"), s("MATH.ASIN()"), s("MATH.ATAN()"), s("MATH.CEIL()"),
        s("MATH.COS()"), s("MATH.E"), s("MATH.EXP()"), s("MATH.FLOOR()"), s("MATH.LN2")}},
      {s("NAWIGATOR"),
       {s("NAVIGATOR.appcodename"), s("NAVIGATOR.appname"), s("NAVIGATOR.appVersion"),
        s("NAVIGATOR.JavaEnabled()"), s("NAVIGATOR.,mimetypes"), s("NAVIGATOR.plugins")}},
      {s("PASSWORD"), {}},
      {s("RADIO"), {}},
      {s("RESET"), {}},
      {s("SELECT"), {}},
      {s("STRING"),
       {s("length"), s("anchor(' ')"), s("big()"), s("blink()"), s("bold()"), s("charAt()"),
        s("fixed()"), s("fontcolor(' ')"), s("fontsize()"), s("indexOf()"), s("italics()"),
        s("lastindexOf()"), s("link(' ')"), s("small()"), s("split()"), s("strike()"), s("sub()"),
        s("substring()"), s("sup()"), s("toLOwerCase()"), s("toUpperCase()")}},
      {s("SUBMIT"), {}},
      {s("TEXT"), {}},
      {s("TEXTAREA"), {}},
      {s("WINDOW"),
       {s("WINDOW.defaultStatus"), s("WINDOW.frames[]"), s("WINDOW.length"), s("WINDOW.name"),
        s("WINDOW.opener"), s("WINDOW.parent"), s("WINDOW.self"), s("WINDOW.status"),
        s("WINDOW.top"), s("WINDOW.alert(' ')"), s("WINDOW.blur()"), s("WINDOW.clearTimeOut()"),
        s("WINDOW.close()"), s("WINDOW.confirm(' ')"), s("WINDOW.focus()"), s("WINDOW.open()"),
        s("WINDOW.prompt(' ',' ')"), s("WINDOW.scroll()"), s("WINDOW.setTimeOut")}},
  };
  return all;
}

const QStringList& eventNames() {
  static const QStringList names{
      "OnBlur",      "OnChange",    "OnClick",    "OnDblClick",  "OnFocus",    "OnKeyDown",
      "OnKeyPres",   "OnKeyUp",     "OnLoad",     "OnMouseDown", "OnMouseMove", "OnMouseOut",
      "OnMouseOver", "OnMouseUp",   "OnReset",    "OnSelect",    "OnSubmit",   "OnUnLoad"};
  return names;
}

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
