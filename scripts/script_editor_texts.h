#pragma once
// The fixed texts of the script editor: its templates, the browser objects of the page
// "Obiekty" and the two built-in lists of the page "Listy".
#include <QList>
#include <QString>
#include <QStringList>

namespace scripteditor {

inline const QString kTitleNew = QStringLiteral("Edytor skryptów:  Nowy skrypt");
inline const QString kTitlePrefix = QStringLiteral("Edytor skryptów: ");
// The folder of the script files, relative to the program folder.
inline const QString kScriptFolder = QStringLiteral("skrypt");

// How a template goes into the script.
enum class Shape {
  After,   // the selection is kept and the text follows it
  Around,  // prefix + the selection + suffix replaces the selection
};
struct Template {
  const char* id;  // object name of its action
  QString caption;
  QString hint;
  Shape shape;
  QString text;    // After: the text; Around: the prefix
  QString suffix;  // Around only
};
// The templates of the toolbars, in toolbar order: "if", "z", "for", "F", "document.write",
// "alert", "confirm", "prompt" and "JS".
const QList<Template>& templates();
const Template* templateById(const char* id);
// The result of a template on the selected text.
QString apply(const Template& t, const QString& selected);
// The whole text that "&Nowy" puts in place of the script.
QString newScriptText();

struct BrowserObject {
  QString name;
  QStringList members;
};
// The 23 objects of the page "Obiekty" with their members, texts as shown.
const QList<BrowserObject>& browserObjects();

// The list "Zdarzenia" (18 names) and "Słowa zarezerwowane" (53 words).
const QStringList& eventNames();
const QStringList& reservedWords();

}  // namespace scripteditor
