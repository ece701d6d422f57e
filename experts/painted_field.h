#pragma once
// A colour field's list painted in the colour chosen for it, its text in black or white,
// whichever reads better on it.
#include <QColor>
#include <QComboBox>
#include <QString>

namespace experts {

inline void paintField(QComboBox* field, const QColor& colour) {
  const QColor text = colour.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
  field->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: %2; }")
                           .arg(colour.name(), text.name()));
}

}  // namespace experts
