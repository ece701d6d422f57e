#pragma once
// Spelling of a whole page, as `vorna-cli spell` reports it, and the dictionaries of the
// program: opened on first use, one per language, each with the user's word list.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "checks/speller.h"
#include "common/code_pages.h"

namespace spelling {

// Where the user's words are kept, in the program folder.
inline constexpr const char* kUserWordsFile = "dane/slownik_uzytkownika.txt";

// The dictionaries of the languages pages ask for, each opened once, the user's words added.
class Dictionaries {
public:
  // `folders`: where dictionaries are looked for; `userWords`: the user's list (may be empty).
  Dictionaries(QStringList folders, QString userWords);
  ~Dictionaries();

  // The dictionary for a page's language (see dictionaryFor); null when none is installed.
  Speller* forLanguage(const QString& lang);
  // The name ("pl_PL") forLanguage() takes for `lang`; empty when none.
  QString nameFor(const QString& lang);
  // Whether the dictionary of that name is open already.
  bool isOpen(const QString& name) const { return m_open.contains(name); }
  // A dictionary read elsewhere (on a thread of its own) taken in; null for one that could not
  // be read. The user's words are added to it.
  void adopt(const QString& name, std::shared_ptr<Speller> speller);
  // A word the user added: every dictionary opened now or later knows it.
  void addUserWord(const QString& word);
  const QString& userWordsPath() const { return m_userWords; }

private:
  QStringList m_folders;
  QString m_userWords;
  QStringList m_installed;
  bool m_listed = false;
  QStringList m_added;  // the user's words (read once) and those added since
  bool m_read = false;
  QHash<QString, std::shared_ptr<Speller>> m_open;
};

// The dictionary "name" ("pl_PL") from the first of `folders` that has it; null when none can
// be read. Touches nothing shared: it may run on any thread.
std::shared_ptr<Speller> openDictionary(const QString& name, const QStringList& folders);

struct MarkedWord {
  int line = 0;    // from 1
  int column = 0;  // from 1, in characters of the line
  QString word;
  bool operator==(const MarkedWord&) const = default;
};

// The page's text as the program opens it: its code page detected (the declaration, a BOM,
// UTF-8 bytes, else `fallback`), every line break CR LF.
QString pageText(const QByteArray& bytes, codepages::CodePage fallback);

// The words of the page the speller marks, in order.
QList<MarkedWord> markedWords(QStringView text, Speller& speller);

}  // namespace spelling
