#include "tags/tag_reedit.h"

#include "app/html_colour.h"
#include "tags/check_in_tag.h"
#include "common/text_lines.h"

ReeditTarget findReeditTarget(const PositionedText& text, int selStart,
                              const std::function<bool(const QString&)>& hasAttributeFile) {
  ReeditTarget target;
  const TagAtPosition tag = checkInTag(selStart - 1, text);
  const QString upper = tag.name.toUpper();
  if (!tag.inTag || upper.isEmpty()) return target;
  if (!hasAttributeFile(upper)) {
    target.status = ReeditTarget::NoAttributeFile;
    return target;
  }
  if (upper.startsWith(u'/')) {
    target.status = ReeditTarget::EndTag;
    return target;
  }
  target.name = tag.name;
  target.nameStart = tag.nameStart;
  target.tagStart = tag.nameStart - 1;

  // Forwards from the character after the name's first one to the first ">" or "<".
  int position = tag.nameStart + 1;
  int chunk = 256;
  while (position <= text.length()) {
    const QString piece = text.range(position, position + chunk);
    for (qsizetype i = 0; i < piece.size(); ++i) {
      const QChar c = piece.at(i);
      if (c == u'<') {
        target.status = ReeditTarget::Unclosed;
        return target;
      }
      if (c == u'>') {
        target.closeAt = position + int(i);
        target.working = text.range(tag.nameStart + 1, target.closeAt);
        target.status = ReeditTarget::Ready;
        return target;
      }
    }
    position += int(piece.size());
    chunk = std::min(chunk * 2, 1 << 16);
  }
  target.status = ReeditTarget::Unclosed;
  return target;
}

namespace {

const QString kStyleMark = QStringLiteral("STYLE=\"");

QString takeStyle(QString& w) {
  const qsizetype p = w.toUpper().indexOf(kStyleMark);
  if (p < 0) return QString();
  const qsizetype from = p + kStyleMark.size();
  qsizetype close = w.indexOf(u'"', from);
  const QString inner = w.mid(from, close < 0 ? -1 : close - from);
  w.remove(p, (close < 0 ? w.size() : close + 1) - p);
  return QStringLiteral("style=\"") + inner + u'"';
}

bool isBlankChar(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Where the attribute `name` stands in `upper` as a whole name: after a blank (or the closing
// quote of the value before it), and followed by "=", a blank or the end. A name inside another
// (ID in HIDDEN, LABEL in ARIA-LABEL) or inside a value is passed over, so the attribute files
// need no particular order. -1 when none.
qsizetype findWholeName(const QString& upper, const QString& name) {
  for (qsizetype p = upper.indexOf(name, 1); p >= 0; p = upper.indexOf(name, p + 1)) {
    const qsizetype after = p + name.size();
    const QChar before = upper.at(p - 1);
    if (!isBlankChar(before) && before != u'"' && before != u'\'') continue;
    if (after == upper.size() || upper.at(after) == u'=' || isBlankChar(upper.at(after)))
      return p;
  }
  return -1;
}

// The value of an attribute found at p: the first character after the name always, then up
// to the next space. An attribute standing last with nothing after it (CHECKED at the end of
// the tag) has no value to take; it stays in the text and reaches the rest, instead of being
// dropped from the tag on writing back.
QString takeAttribute(QString& w, const QString& name) {
  const qsizetype p = findWholeName(w.toUpper(), name);
  if (p < 0) return QString();
  const qsizetype valueStart = p + name.size();
  if (valueStart >= w.size()) return QString();
  qsizetype end = w.indexOf(u' ', valueStart + 1);
  if (end < 0) end = w.size();
  const QString value = w.mid(valueStart, end - valueStart);
  w.remove(p, end - p);
  return value;
}

}  // namespace

ReeditFields parseReeditText(const QString& working, const QStringList& attributes,
                             const QString& tagName) {
  ReeditFields fields;
  QString w = working;
  w.replace(u'\r', u' ');
  fields.style = takeStyle(w);
  for (const QString& name : attributes) {
    ReeditRow row{name, QString()};
    if (!name.isEmpty()) row.value = takeAttribute(w, name);
    fields.rows.append(row);
  }
  w.remove(0, tagName.size());
  fields.rest = w;
  return fields;
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString rebuildTag(const QString& tagName, const QList<ReeditRow>& rows, const QString& style,
                   const QString& rest) {
  QString tag = u'<' + tagName;
  for (const ReeditRow& row : rows) {
    if (!row.value.isEmpty()) tag += u' ' + row.name + row.value;
  }
  const bool withStyle = !isBlank(style);
  if (withStyle) tag += u' ' + textlines::joinCrLf(textlines::split(style));
  // A blank rest is the blanks that stood between the attributes taken out. Alone after the
  // attributes it is left out, so an unchanged tag stays on its line as it was; after a style,
  // which ends its line anyway, it is written as "Skrypt" holds it.
  if (!rest.isEmpty() && (withStyle || !isBlank(rest)))
    tag += u' ' + textlines::joinCrLf(textlines::split(rest));
  return tag;
}

QString valueCellText(const QString& value) {
  bool plain = !value.isEmpty();
  for (const QChar c : value) {
    const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                         (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_' ||
                         c == u':';
    if (!allowed) plain = false;
  }
  if (plain || (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))) {
    return u'=' + value;
  }
  return QStringLiteral("=\"") + value + u'"';
}

QString fileCellText(const QString& file) { return QStringLiteral("=\"") + file + u'"'; }

QString colorText(int red, int green, int blue) { return htmlColourText(QColor(red, green, blue)); }
