/*
 * Keeps one session's dictionaries. nameFor lists the installed dictionaries on its first call
 * only. forLanguage opens a dictionary on its first request and hands it to adopt, which stores it
 * with the user's words added. The user's word file is read only when the first readable
 * dictionary arrives; m_added then feeds every later one. pageText and markedWords check a whole
 * page outside the editor.
 */
#include "checks/page_spelling.h"

#include "checks/spell_words.h"

namespace spelling {

Dictionaries::Dictionaries(QStringList folders, QString userWords)
    : m_folders(std::move(folders)), m_userWords(std::move(userWords)) {}

Dictionaries::~Dictionaries() = default;

QString Dictionaries::nameFor(const QString& lang) {
  if (!m_listed) {
    m_installed = installedDictionaries(m_folders);
    m_listed = true;
  }
  return dictionaryFor(lang, m_installed);
}

std::shared_ptr<Speller> openDictionary(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString base = folder + u'/' + name;
    std::unique_ptr<Speller> speller =
        Speller::open(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"));
    if (speller) return std::shared_ptr<Speller>(std::move(speller));
  }
  return nullptr;
}

Speller* Dictionaries::forLanguage(const QString& lang) {
  const QString name = nameFor(lang);
  if (name.isEmpty()) return nullptr;
  auto it = m_open.find(name);
  if (it != m_open.end()) return it->get();
  // adopt stores even a null result, so a dictionary that cannot be read is not tried again;
  // m_open.value then gives that null.
  adopt(name, openDictionary(name, m_folders));
  return m_open.value(name).get();
}

void Dictionaries::adopt(const QString& name, std::shared_ptr<Speller> speller) {
  if (speller) {
    if (!m_read) {
      // Words read from the file go before those added earlier in the session, and the file is
      // read only once, at the first readable dictionary.
      if (!m_userWords.isEmpty()) m_added = readUserWords(m_userWords) + m_added;
      m_read = true;
    }
    for (const QString& word : std::as_const(m_added)) speller->add(word);
  }
  m_open.insert(name, std::move(speller));
}

void Dictionaries::addUserWord(const QString& word) {
  m_added << word;
  for (const std::shared_ptr<Speller>& s : m_open)
    if (s) s->add(word);
}

QString pageText(const QByteArray& bytes, codepages::CodePage fallback) {
  const codepages::Detection found = codepages::detect(bytes, fallback);
  QByteArrayView body(bytes);
  // With a BOM, the length of the UTF-8 BOM is cut off before the bytes are converted from the
  // detected code page.
  if (found.format.bom) body = body.sliced(codepages::kUtf8Bom.size());
  return QString::fromUtf8(codepages::toEditor(body, found.format.codePage));
}

QList<MarkedWord> markedWords(QStringView text, Speller& speller) {
  QList<MarkedWord> marked;
  // Line and column of `scanned`, moved forward only: one pass over the text in all.
  int line = 1, column = 1;
  qsizetype scanned = 0;
  for (const Word& w : checkableWords(text)) {
    if (speller.check(w.text)) continue;
    for (; scanned < w.position; ++scanned) {
      const QChar c = text[scanned];
      if (c == u'\n') {
        ++line;
        column = 1;
      } else if (!c.isLowSurrogate()) {
        // Characters, not UTF-16 units: a letter beyond the basic plane counts once.
        ++column;
      }
    }
    marked.append({line, column, w.text});
  }
  return marked;
}

}  // namespace spelling
