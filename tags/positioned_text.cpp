/*
 * Builds string-backed views and clamps ranges before they reach the reader.
 */
#include "tags/positioned_text.h"

#include <algorithm>

PositionedText PositionedText::ofString(const QString& text) {
  const QString* held = &text;
  return PositionedText(int(text.size()),
                        [held](int from, int to) { return held->mid(from - 1, to - from); });
}

QString PositionedText::range(int from, int to) const {
  from = std::max(from, 1);
  // On length 3, range(0, 9) calls reader(1, 4).
  to = std::min(to, m_length + 1);
  if (from >= to) return QString();
  return m_reader(from, to);
}
