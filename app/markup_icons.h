#pragma once
// The pictures of the toolbar buttons that carry no caption, drawn at run time so that they
// scale and need no files: colour swatches, alignment, bullets, form fields, arrows.
#include <QColor>
#include <QIcon>
#include <QString>

namespace markupicons {

enum class Picture {
  AlignLeft, AlignCenter, AlignRight, Email, BulletSquare, BulletDisc, BulletCircle,
  TextField, SelectList, Checkbox, Password, Radio, TextArea, Skeleton, Keywords, Author,
  Redirect, Undo, GoDown, GoUp, MegaPaste, MegaCopy, Syntax, Print, ColourDialog, FontColour,
};

QIcon picture(Picture which);
// A square filled with the colour, framed so that white shows too.
QIcon swatch(const QColor& colour);
// A short label in a framed box, for expert buttons whose captions are long.
QIcon label(const QString& text, const QColor& background);

}  // namespace markupicons
