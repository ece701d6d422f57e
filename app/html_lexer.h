#pragma once
// The HTML colourer shared by every document tab: nine token classes, each with a foreground,
// a background and a style (1 bold, 2 italic, 4 underline, 8 strike-out). The tokenizer is a
// plain function (html_tokenizer.h); the lexer only maps its classes onto styles.
#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>

#include "app/html_tokenizer.h"

class HtmlLexer : public QsciLexerCustom {
  Q_OBJECT
public:
  explicit HtmlLexer(QObject* parent = nullptr);

  const char* language() const override { return "HTML"; }
  QString description(int style) const override;
  void styleText(int start, int end) override;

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
  void copyFrom(const HtmlLexer* shared);
  QFont m_font;
  int m_styleBits[kHtmlTokenClassCount] = {};
};
