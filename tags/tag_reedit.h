#pragma once
// The re-edit of the tag under the caret, without widgets: finding the tag and its working
// text, taking the working text apart into attribute rows, style and rest, and building the
// tag back from them.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "tags/positioned_text.h"

struct ReeditTarget {
  enum Status {
    NotInTag,          // caret outside a tag, or an empty name
    NoAttributeFile,   // the tag has no attribute file
    EndTag,            // the name begins with "/"
    Unclosed,          // no ">" before the next "<" or the end of the text
    Ready,
  };
  Status status = NotInTag;
  QString name;        // as written in the document
  int nameStart = 0;   // position of the name's first character
  int tagStart = 0;    // position of the "<"
  int closeAt = 0;     // position of the ">" (Ready only)
  QString working;     // the tag between "<" and ">" less the name's first character

  // Whether the name is selected in the editor: every case past the first three checks.
  bool selectsName() const { return status == Unclosed || status == Ready; }
};

// `selStart` is the editor's selection start; the scan begins with the character before it.
// `hasAttributeFile` answers for the upper-case tag name.
ReeditTarget findReeditTarget(const PositionedText& text, int selStart,
                              const std::function<bool(const QString&)>& hasAttributeFile);

struct ReeditRow {
  QString name;
  QString value;  // normally begins with "="; empty: the attribute is not written
};

struct ReeditFields {
  QString style;            // `style="..."` or empty
  QList<ReeditRow> rows;    // one per attribute, in attribute-file order
  QString rest;             // everything else the tag held
};

// Splits the working text: the style attribute, the attributes found as whole names in the
// upper-case text (after a blank, before "=", a blank or the end; a value runs to the next
// space), and what is left after
// the rest of the name (`tagName` characters from the start) is cut off.
ReeditFields parseReeditText(const QString& working, const QStringList& attributes,
                             const QString& tagName);

// "<" + tag + " NAME" + value for every row with a value + the style and then the rest, each as
// an editor holding it returns its text (every line ending in CR LF). A style holding only
// blanks is left out, and so is such a rest unless a style is written, so a re-edit without
// changes gives a tag without style back as it was.
QString rebuildTag(const QString& tagName, const QList<ReeditRow>& rows, const QString& style,
                   const QString& rest);

// What a value chosen from the value list or the colour dialog puts into a value cell: "=" and
// the value, in double quotes when HTML needs them (anything beyond letters, digits, "-", ".",
// "_" and ":"), so that it joins its attribute name like a parsed value does.
QString valueCellText(const QString& value);
// What the file button puts there: "=" and the file in double quotes.
QString fileCellText(const QString& file);
// A colour as #RRGGBB, upper-case hexadecimal.
QString colorText(int red, int green, int blue);

// Blank texts (spaces, tabs, line breaks) count as empty.
bool isBlank(const QString& text);
