/*
 * Wraps a Hunspell dictionary pair for Qt strings: open() loads it and chooses how words become
 * the dictionary's bytes, encode and decode convert each way, and check() caches each answer in
 * m_known so repeated words skip Hunspell. Free functions list the dictionary pairs in folders,
 * choose one for a page language with Polish as fallback, and read and extend a user word file of
 * one UTF-8 word per line.
 */
#include "checks/speller.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/single_byte.h"
#include "common/text_file.h"

namespace spelling {

// Null when a file is unreadable or the declared encoding is not UTF-8, ISO 8859-2, Windows-1250
// or ISO 8859-1; names are upper-cased with '-' removed, so "iso-8859-2" and "ISO8859-2" match
// alike.
std::unique_ptr<Speller> Speller::open(const QString& affPath, const QString& dicPath) {
  if (!QFileInfo(affPath).isReadable() || !QFileInfo(dicPath).isReadable()) return nullptr;
  std::unique_ptr<Speller> speller(new Speller);
  speller->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
                                                   QFile::encodeName(dicPath).constData());
  const QString encoding =
      QString::fromStdString(speller->m_hunspell->get_dict_encoding()).toUpper().remove(u'-');
  // UTF-8 needs neither a code page nor the Latin-1 flag, so encode falls through to toUtf8.
  if (encoding == u"UTF8") {
  } else if (encoding == u"ISO88592") {
    speller->m_page = &iso88592Page();
  } else if (encoding == u"CP1250" || encoding == u"WINDOWS1250") {
    speller->m_page = &windows1250Page();
  } else if (encoding == u"ISO88591") {
    speller->m_latin1 = true;
  } else {
    return nullptr;
  }
  return speller;
}

Speller::~Speller() = default;

// Fails when a character has no byte in the dictionary's encoding: a zero from the code page, or a
// character above 0xFF for Latin-1.
bool Speller::encode(const QString& word, std::string* out) const {
  QByteArray bytes;
  if (m_page) {
    bytes.reserve(word.size());
    for (const QChar c : word) {
      const unsigned char b = m_page->fromUnicode(c.unicode());
      if (b == 0) return false;
      bytes.append(char(b));
    }
  } else if (m_latin1) {
    for (const QChar c : word)
      if (c.unicode() > 0xFF) return false;
    bytes = word.toLatin1();
  } else {
    bytes = word.toUtf8();
  }
  *out = bytes.toStdString();
  return true;
}

QString Speller::decode(const std::string& bytes) const {
  const QByteArray b = QByteArray::fromStdString(bytes);
  if (m_page) return m_page->decode(b);
  if (m_latin1) return QString::fromLatin1(b);
  return QString::fromUtf8(b);
}

bool Speller::check(const QString& word) {
  const auto it = m_known.constFind(word);
  if (it != m_known.constEnd()) return *it;
  std::string bytes;
  // A word the encoding cannot express counts as right and is never underlined; every answer is
  // cached by exact text, so each case form is looked up separately.
  const bool right = !encode(word, &bytes) || m_hunspell->spell(bytes);
  m_known.insert(word, right);
  return right;
}

// Suggestions are not cached; a word that cannot be encoded gets none.
QStringList Speller::suggestions(const QString& word) {
  std::string bytes;
  if (!encode(word, &bytes)) return {};
  QStringList out;
  for (const std::string& s : m_hunspell->suggest(bytes)) out << decode(s);
  return out;
}

void Speller::add(const QString& word) {
  std::string bytes;
  if (encode(word, &bytes)) m_hunspell->add(bytes);
  // The cache marks the word right even when it cannot be encoded, so it is no longer underlined.
  m_known.insert(word, true);
}

QStringList dictionaryFolders() {
  return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
          QStringLiteral("/usr/share/myspell/dicts")};
}

// A name counts only when NAME.aff and NAME.dic share a folder; duplicates from later folders are
// skipped and the list is sorted.
QStringList installedDictionaries(const QStringList& folders) {
  QStringList names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QFileInfo& aff : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files)) {
      const QString name = aff.completeBaseName();
      if (dir.exists(name + QStringLiteral(".dic")) && !names.contains(name)) names << name;
    }
  }
  names.sort();
  return names;
}

// After '-' becomes '_', tries language_COUNTRY, then language_language, then the language alone
// or any name starting with language_: "de" with de_AT and de_DE installed picks de_DE. With no
// match the same search runs for pl_PL, and the result is empty only if that fails too.
QString dictionaryFor(const QString& lang, const QStringList& installed) {
  QString wanted = lang.trimmed();
  wanted.replace(u'-', u'_');
  const QString language = wanted.section(u'_', 0, 0).toLower();
  const auto pick = [&installed](const QString& language, const QString& country) -> QString {
    if (language.isEmpty()) return {};
    if (!country.isEmpty())
      for (const QString& name : installed)
        if (name.compare(language + u'_' + country, Qt::CaseInsensitive) == 0) return name;
    for (const QString& name : installed)
      if (name.compare(language + u'_' + language, Qt::CaseInsensitive) == 0) return name;
    for (const QString& name : installed)
      if (name.compare(language, Qt::CaseInsensitive) == 0 ||
          name.startsWith(language + u'_', Qt::CaseInsensitive))
        return name;
    return {};
  };
  QString name = pick(language, wanted.section(u'_', 1, 1));
  if (name.isEmpty()) name = pick(QStringLiteral("pl"), QStringLiteral("PL"));
  return name;
}

// A missing file gives an empty list with ok true; only an existing file that cannot be opened
// sets ok false. Lines are trimmed and empty ones dropped.
QStringList readUserWords(const QString& path, bool* ok) {
  if (ok) *ok = true;
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  QStringList words;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QString word = QString::fromUtf8(line).trimmed();
    if (!word.isEmpty()) words << word;
  }
  return words;
}

bool addUserWord(const QString& path, const QString& word, QString* error) {
  bool ok = false;
  QStringList words = readUserWords(path, &ok);
  if (!ok) {
    // Never written over: the words in it would be lost.
    if (error) *error = QStringLiteral("Nie mogę odczytać pliku %1.").arg(QDir::toNativeSeparators(path));
    return false;
  }
  // A word already present returns true without writing; otherwise the whole file is rewritten
  // with the new word last, after its folder is created.
  if (words.contains(word)) return true;
  words << word;
  QByteArray bytes;
  for (const QString& w : words) bytes += w.toUtf8() + '\n';
  QDir().mkpath(QFileInfo(path).absolutePath());
  return textfile::writeBytes(path, bytes, error);
}

}  // namespace spelling
