#pragma once
// The text expert's text: a paragraph, font, heading or a row of inline elements around the
// selection, chosen by its four modes.
#include <QString>
#include <QStringList>

enum class TextMode { Paragraph, Font, Heading, Other };

struct TextSettings {
  TextMode mode = TextMode::Paragraph;
  // "&Akapit"
  bool paragraphAlignOn = false;
  QString paragraphAlign;
  // "&Font"
  bool fontNameOn = false;
  QString fontName = QStringLiteral("Arial");
  bool fontSizeOn = false;
  int fontSize = 4;
  bool fontColourOn = false;
  QString fontColour = QStringLiteral("black");
  // "&Nagłówek"
  int headingLevel = 6;  // 1 to 6
  bool headingAlignOn = false;
  QString headingAlign;
  // "&Inne": the ticked names; written in the order of textOtherTags().
  QStringList otherTags;
  // The panels' texts, each line followed by CR LF.
  bool styleOn = false;
  QString style = QStringLiteral("\r\n\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n");
  bool scriptOn = false;
  QString script = QStringLiteral("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  bool operator==(const TextSettings&) const = default;
};

// The names of the "&Inne" list, in their order.
const QStringList& textOtherTags();

struct TextWrap {
  QString start;
  QString end;
  QString around(const QString& selection) const { return start + selection + end; }
};

// What goes before and after the selection in the chosen mode.
TextWrap buildText(const TextSettings& settings);

// The point size at which the sample shows an HTML font size (1 to 7).
int textSamplePointSize(int htmlSize);
