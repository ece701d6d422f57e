#pragma once
// Splits HTML source into the nine token classes of the syntax colouring. Works on any slice of
// a document given the state at the slice's start, so an editor colours only what it shows.
#include <QList>
#include <QString>
#include <QStringView>

enum HtmlTokenClass {
  HtmlText = 0,        // txt: plain text between tags
  HtmlComment,         // com
  HtmlKnownTag,        // key: a tag name of the colourer's set
  HtmlAttributeName,   // id
  HtmlAttributeValue,  // val
  HtmlCharReference,   // and: & name-or-number ;
  HtmlSymbol,          // smb: < > / = and the like
  HtmlSpace,           // spc
  HtmlUnknownTag,      // nn: a tag name the colourer does not know
  kHtmlTokenClassCount
};

// The key prefix of each class in the configuration ("txt", "com", "key", "id", "val", "and",
// "smb", "spc", "nn").
QString htmlTokenClassPrefix(HtmlTokenClass tokenClass);

// Whether a name is a known start-tag name / end-tag name (without regard to case).
bool isKnownStartTag(QStringView name);
bool isKnownEndTag(QStringView name);

struct HtmlToken {
  int start;   // offset in the slice
  int length;
  HtmlTokenClass tokenClass;
};

// Lexer state between slices.
enum class HtmlLexState {
  Text,           // outside tags
  TagName,        // after "<", before the name
  EndTagName,     // after "</", before the name
  InTag,          // inside a tag after its name
  AttrValue,      // after "=" inside a tag
  DoubleQuoted,   // in a "..." value
  SingleQuoted,   // in a '...' value
  Comment,        // inside <!-- ... -->
};

struct HtmlLexResult {
  QList<HtmlToken> tokens;
  HtmlLexState endState;
};

HtmlLexResult tokenizeHtml(QStringView text, HtmlLexState startState = HtmlLexState::Text);
