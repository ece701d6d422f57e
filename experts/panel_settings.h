#pragma once
// The script and style panels inside an expert's settings: whether the box is on, and the text
// as it reaches the output (every line followed by CR LF).
#include "experts/code_panel.h"

namespace experts {

inline void readPanel(const CodePanel& panel, bool& on, QString& text) {
  on = panel.isOn();
  text = panel.textWithLineEnds();
}

// The reverse: a text with CR LF line ends back into the panel (each line ending with a line
// feed, as the panels start), without ticking it.
inline void writePanel(CodePanel& panel, bool on, const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!text.isEmpty()) panel.setText(lines);
  panel.setOn(on);
}

}  // namespace experts
