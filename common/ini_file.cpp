/*
 * Reads and writes Windows-1250 INI files line by line, so comments, blank lines and key order
 * survive a rewrite. Lines are parsed into Line records, and two indexes map folded section names
 * and section-key pairs to the first matching line; every lookup goes through them, so only the
 * first section of a name and the first key in it count. Each write reloads from disk, edits the
 * line list and saves, restoring the lines when saving fails. beginUpdate/endUpdate group several
 * writes into one reload and one save.
 */
#include "common/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

#include "common/cp1250.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

// Names match regardless of surrounding spaces and letter case; case folding also covers letters
// beyond ASCII.
QString folded(const QString& name) { return name.trimmed().toCaseFolded(); }

QString keyId(const QString& section, const QString& key) {
  // A trimmed name read from a line cannot contain a line break, so '\n' separates the section and
  // key in one index id: "Foldery" and "Strony" give "foldery\nstrony".
  return folded(section) + QChar(u'\n') + folded(key);
}

// The text as it will read back from disk: characters outside the code page become '?'.
QString storable(const QString& text) { return cp1250::decode(cp1250::encode(text)); }

}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) { reload(); }

IniFile::Line IniFile::parseLine(const QString& text) {
  Line line;
  line.text = text;
  const QString trimmed = text.trimmed();
  // The section name runs to the first ']', or to the line end when there is none, and text after
  // ']' is dropped: " [ Foldery ] x" gives "Foldery".
  if (trimmed.startsWith(u'[')) {
    const qsizetype close = trimmed.indexOf(u']');
    line.header = true;
    line.section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
    line.folded = line.section.toCaseFolded();
    return line;
  }
  // Comment lines, like lines without a key, keep only their text and are written back unchanged.
  if (trimmed.startsWith(u';')) return line;
  const qsizetype eq = text.indexOf(u'=');
  // A key needs text before the first '=': "=value", or a name of only spaces, leaves the line
  // without a key.
  if (eq > 0) {
    line.key = text.left(eq).trimmed();
    line.folded = line.key.toCaseFolded();
  }
  return line;
}

bool IniFile::load(QString* error) {
  m_lines.clear();
  bool ok = true;
  // A missing file is not an error: it loads as an empty list of lines.
  if (QFileInfo::exists(m_path)) {
    const textfile::ReadResult read = textfile::read(m_path);
    if (read.ok) {
      const QStringList texts = textlines::split(read.text);
      m_lines.reserve(texts.size());
      for (const QString& text : texts) m_lines << parseLine(text);
    } else {
      ok = false;
      if (error) *error = read.error;
    }
  }
  // Rebuilt even after a failed read, so the indexes match the now empty line list.
  rebuildIndex();
  return ok;
}

void IniFile::reload() {
  m_error.clear();
  load(&m_error);
}

bool IniFile::reloadForWrite() {
  // Another profile object or program may have changed the file since it was read: each write
  // starts from what is on disk, as a key-by-key profile writer must. A file that exists but
  // cannot be read is never overwritten.
  m_error.clear();
  return load(&m_error);
}

void IniFile::rebuildIndex() {
  m_sectionIndex.clear();
  m_keyIndex.clear();
  QString current;
  // firstOfName is false before any header, so keys above the first section are never indexed;
  // keys under a repeated header are skipped too.
  bool firstOfName = false;
  for (int i = 0; i < m_lines.size(); ++i) {
    const Line& line = m_lines.at(i);
    if (line.header) {
      current = line.folded;
      firstOfName = !m_sectionIndex.contains(current);
      if (firstOfName) m_sectionIndex.insert(current, i);
    } else if (firstOfName && !line.key.isEmpty()) {
      const QString id = current + QChar(u'\n') + line.folded;
      // Only the first line of a key in a section counts: "a=1" followed by "a=2" reads as 1.
      if (!m_keyIndex.contains(id)) m_keyIndex.insert(id, i);
    }
  }
}

int IniFile::findSection(const QString& section) const {
  return m_sectionIndex.value(folded(section), -1);
}

int IniFile::findKey(int sectionLine, const QString& key) const {
  if (sectionLine < 0) return -1;
  return m_keyIndex.value(m_lines.at(sectionLine).folded + QChar(u'\n') + folded(key), -1);
}

int IniFile::sectionEnd(int sectionLine) const {
  int end = sectionLine + 1;
  while (end < m_lines.size() && !m_lines.at(end).header) ++end;
  return end;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  const int line = m_keyIndex.value(keyId(section, key), -1);
  if (line < 0) return std::nullopt;
  const QString& text = m_lines.at(line).text;
  // Everything after the first '=' is the value, so "url=a=b" gives "a=b", with surrounding spaces
  // trimmed.
  QString v = text.mid(text.indexOf(u'=') + 1).trimmed();
  // One character per byte in the code page, so the byte limit is a character limit.
  if (v.size() > kMaxValueBytes) v.truncate(kMaxValueBytes);
  return v;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
  return value(section, key).value_or(def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
  const std::optional<QString> text = value(section, key);
  if (!text) return def;
  const std::optional<qint64> number = parseInteger(*text);
  if (!number) return def;
  // 32-bit values written in hexadecimal ("$80000005") keep their bit pattern.
  if (*number < std::numeric_limits<int>::min() ||
      *number > qint64(std::numeric_limits<quint32>::max()))
    return def;
  return static_cast<int>(static_cast<quint32>(*number));
}

int IniFile::readCount(const QString& section, const QString& key, int maxCount,
                       QString* problem) const {
  const std::optional<QString> text = value(section, key);
  if (!text) return 0;
  const std::optional<qint64> number = parseInteger(*text);
  // A missing, non-numeric, zero or negative count gives 0, which callers read as no entries.
  if (!number || *number <= 0) return 0;
  if (*number <= maxCount) return int(*number);
  // A count above maxCount also gives 0 and, when asked for, a Polish message naming the file,
  // key, value and limit.
  if (problem)
    *problem = QStringLiteral("Plik %1: wartość %2=%3 w sekcji [%4] jest za duża (najwyżej %5); "
                              "wpisy z tego pliku pominięto.")
                   .arg(QDir::toNativeSeparators(m_path), key, text->trimmed(), section,
                        QString::number(maxCount));
  return 0;
}

std::optional<qint64> IniFile::parseInteger(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  qint64 result = 0;
  // "$" and "0x" introduce hexadecimal. A sign after the prefix is refused ("$-1" gives nothing),
  // although toLongLong would take it.
  if (t.startsWith(u'$')) {
    const QString digits = t.mid(1);
    if (digits.isEmpty() || digits.startsWith(u'+') || digits.startsWith(u'-')) return std::nullopt;
    result = digits.toLongLong(&ok, 16);
  } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    const QString digits = t.mid(2);
    if (digits.isEmpty() || digits.startsWith(u'+') || digits.startsWith(u'-')) return std::nullopt;
    result = digits.toLongLong(&ok, 16);
  } else {
    // Decimal digits only, with an optional sign; toLongLong alone would also take "0x".
    qsizetype i = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
    // A lone sign or empty text is not a number.
    if (i >= t.size()) return std::nullopt;
    for (; i < t.size(); ++i)
      if (t.at(i) < u'0' || t.at(i) > u'9') return std::nullopt;
    result = t.toLongLong(&ok, 10);
  }
  // Digits beyond the qint64 range make toLongLong fail, which also gives nothing.
  if (!ok) return std::nullopt;
  return result;
}

bool IniFile::hasSection(const QString& section) const { return findSection(section) >= 0; }

QStringList IniFile::sections() const {
  QStringList names;
  for (const Line& line : m_lines)
    if (line.header && m_sectionIndex.value(line.folded) == &line - m_lines.constData())
      names << line.section;
  return names;
}

QStringList IniFile::keys(const QString& section) const {
  QStringList names;
  const int start = findSection(section);
  if (start < 0) return names;
  const int end = sectionEnd(start);
  for (int i = start + 1; i < end; ++i) {
    const Line& line = m_lines.at(i);
    // Lists each key once, in its first spelling, from the first section of that name only.
    if (!line.key.isEmpty() && m_keyIndex.value(keyId(section, line.key)) == i) names << line.key;
  }
  return names;
}

void IniFile::beginUpdate() {
  // Nested calls do nothing; there is no counter, so the first endUpdate ends the whole update.
  if (m_updating) return;
  // Disk is read once for the whole update. A failed read is remembered, so writes during the
  // update refuse and endUpdate saves nothing.
  m_updateFailed = !reloadForWrite();
  m_beforeUpdate = m_lines;
  m_updating = true;
}

bool IniFile::endUpdate() {
  if (!m_updating) return true;
  m_updating = false;
  // A file that could not be read at beginUpdate() is never overwritten.
  const bool ok = !m_updateFailed && save();
  if (!ok) {
    // After a failed save the lines return to what beginUpdate read; after a failed read the file
    // is read again, since the update left an empty list.
    if (!m_updateFailed) m_lines = m_beforeUpdate;
    else load(nullptr);
    rebuildIndex();
  }
  m_beforeUpdate.clear();
  return ok;
}

bool IniFile::prepareWrite() {
  // Inside an update, writes work on the lines read by beginUpdate and succeed only if that read
  // did.
  if (m_updating) return !m_updateFailed;
  return reloadForWrite();
}

bool IniFile::commit(const QList<Line>& before) {
  rebuildIndex();
  // Inside an update the changes stay in memory until endUpdate saves them all.
  if (m_updating) return true;
  if (save()) return true;
  // A failed save puts the lines back, so memory matches the file; m_error keeps the reason from
  // save().
  m_lines = before;
  rebuildIndex();
  return false;
}

bool IniFile::save() {
  QStringList texts;
  texts.reserve(m_lines.size());
  for (const Line& line : m_lines) texts << line.text;
  QString error;
  if (textfile::writeLines(m_path, texts, &error)) return true;
  m_error = error;
  return false;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  const QString sectionName = section.trimmed();
  const QString keyName = key.trimmed();
  // Names that would read back differently are refused: a key containing '=' or starting with '['
  // or ';', and a section containing ']'.
  if (sectionName.isEmpty() || keyName.isEmpty() || keyName.contains(u'=') ||
      sectionName.contains(u']') || keyName.startsWith(u'[') || keyName.startsWith(u';')) {
    m_error = QStringLiteral("Nie mogę zapisać pliku %1: nieprawidłowa nazwa sekcji lub klucza.")
                  .arg(m_path);
    return false;
  }
  if (!prepareWrite()) return false;
  // Inside an update no per-write snapshot is taken; endUpdate restores m_beforeUpdate instead.
  const QList<Line> before = m_updating ? QList<Line>() : m_lines;

  // A line break inside a value would split the entry; such texts are stored encoded by their
  // callers, and a stray break becomes a space here.
  QString clean = value.trimmed();
  clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
  clean.replace(u'\r', u' ');
  clean.replace(u'\n', u' ');

  const int sectionLine = findSection(sectionName);
  if (sectionLine < 0) {
    // A new section goes at the end of the file together with its first key. storable() turns
    // characters outside the code page into '?' here, as the file will hold them.
    m_lines << parseLine(storable(QLatin1Char('[') + sectionName + QLatin1Char(']')));
    m_lines << parseLine(storable(keyName + QLatin1Char('=') + clean));
    return commit(before);
  }
  const int keyLine = findKey(sectionLine, keyName);
  if (keyLine >= 0) {
    // The stored spelling of the key stays.
    m_lines[keyLine] = parseLine(storable(m_lines.at(keyLine).key + QLatin1Char('=') + clean));
    return commit(before);
  }
  int at = sectionEnd(sectionLine);
  while (at - 1 > sectionLine && m_lines.at(at - 1).text.trimmed().isEmpty()) --at;
  m_lines.insert(at, parseLine(storable(keyName + QLatin1Char('=') + clean)));
  return commit(before);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
  return writeString(section, key, QString::number(value));
}

bool IniFile::eraseSection(const QString& section) {
  if (!prepareWrite()) return false;
  const int start = findSection(section);
  // Erasing a section that is not there succeeds without saving.
  if (start < 0) return true;
  const QList<Line> before = m_updating ? QList<Line>() : m_lines;
  // Removes the header and every line up to the next header, comments and blank lines included,
  // but only for the first section of that name.
  m_lines.remove(start, sectionEnd(start) - start);
  return commit(before);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
  if (!prepareWrite()) return false;
  const int line = findKey(findSection(section), key);
  // Deleting a key that is not there succeeds without saving.
  if (line < 0) return true;
  const QList<Line> before = m_updating ? QList<Line>() : m_lines;
  m_lines.remove(line);
  return commit(before);
}
