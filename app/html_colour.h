#pragma once
// Colours in generated HTML and CSS: "#" and six upper-case hexadecimal digits, red, green,
// blue (pure red is #FF0000); never lower case, never the short form. Every command, expert
// and dialog that writes a colour into a document writes it through this function.
#include <QColor>
#include <QString>

QString htmlColourText(const QColor& colour);
