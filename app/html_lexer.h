#pragma once
// The HTML colourer shared by every document tab: nine token classes, each with a foreground,
// a background and a style (1 bold, 2 italic, 4 underline, 8 strike-out). The tokenizer is a
// plain function (html_tokenizer.h); the lexer only maps its classes onto styles.
#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <vector>

#include "app/html_nesting.h"
#include "app/html_tokenizer.h"

class HtmlLexer : public QsciLexerCustom {
  Q_OBJECT
public:
  explicit HtmlLexer(QObject* parent = nullptr);

  const char* language() const override { return "HTML"; }
  QString description(int style) const override;
  // Colours what the control asks for. A request that reaches far ahead (a jump towards the end
  // of a large page, or a very long line) colours only its end plus a margin and marks the
  // text between as not coloured yet, so a jump costs the same on every page size.
  void styleText(int start, int end) override;
  // Colours the part of the page the editor shows if it is marked as not coloured yet; called
  // before each paint.
  void colourShownPart();

  // Colours the whole page at once when it is at most `maxBytes` long (folding everything
  // needs the fold level of every line); false when it is longer and nothing was done.
  bool colourWholePage(long maxBytes);

  // The style of text not coloured yet; it looks like plain text.
  static constexpr int kUncoloured = 31;
  // Elements nested deeper than this are not counted for folding.
  static constexpr int kMaxFoldDepth = 1000;

  void setClassStyle(HtmlTokenClass tokenClass, const QColor& foreground,
                     const QColor& background, int styleBits);
  QColor classForeground(HtmlTokenClass tokenClass) const;
  QColor classBackground(HtmlTokenClass tokenClass) const;
  int classStyleBits(HtmlTokenClass tokenClass) const;
  // The editor font: family and size for every class (the style bits add bold, italic ...).
  void setEditorFont(const QFont& font);
  QFont editorFont() const { return m_font; }

  // The control colours one editor per colourer, so every document gets its own colourer that
  // takes its classes and font from one shared colourer and follows its changes.
  void follow(const HtmlLexer* shared);

signals:
  void stylesChanged();

private:
  void applyFont(HtmlTokenClass tokenClass);
  // Where colouring can restart at or before a byte offset: a line start, or in a long line the
  // place after a ">".
  long restartPoint(long position) const;
  // Colours [from, end) (to the end of the last line or line piece it reaches).
  void colour(long from, long end);
  void copyFrom(const HtmlLexer* shared);

  // The elements open at a place, as a node of a tree shared by every line: a line's state
  // names its node, so a line is coloured again from its own state, and equal nestings share
  // one node.
  struct OpenElement {
    int parent;
    htmlnesting::NameId name;
    int depth;
  };
  // Follows the tags of a lexed piece from an open-elements node; returns the node at its end.
  struct Nesting {
    int node = 0;
    bool inOpeningTag = false;  // inside a start tag whose element is counted open
    bool inComment = false;     // a comment folds like an element
    int lowest = 0;             // the least fold depth since the line's start
  };
  int foldDepth(const Nesting& nesting) const {
    return m_open[nesting.node].depth + (nesting.inComment ? 1 : 0);
  }
  void followTags(QStringView text, const HtmlLexResult& lexed, HtmlLexState startState,
                  Nesting& nesting);
  int openChild(int node, htmlnesting::NameId name);
  int closeElements(int node, int count) const;
  int nodeOfState(long lineState) const;
  // Opens the folds whose head line stopped heading one (done after colouring: the control
  // must not be asked to fold while it colours).
  void reopenFolds();
  QList<long> m_reopen;

  std::vector<OpenElement> m_open{{-1, htmlnesting::kNoElement, 0}};
  QHash<qint64, int> m_openIndex;
  QFont m_font;
  int m_styleBits[kHtmlTokenClassCount] = {};
};
