#pragma once
// A Hunspell dictionary with the answers it gave kept per word, the choice of the dictionary for
// a page's language among those the system has installed, and the user's own word list.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class SingleByteCodePage;

namespace spelling {

class Speller {
public:
  // A dictionary from its two files ("pl_PL.aff", "pl_PL.dic"); null when they cannot be read or
  // are in an encoding the program cannot write.
  static std::unique_ptr<Speller> open(const QString& affPath, const QString& dicPath);
  ~Speller();

  // False for a word the dictionary does not know. A word the dictionary's encoding cannot
  // hold (letters of another alphabet) is not its business and counts as right.
  bool check(const QString& word);
  QStringList suggestions(const QString& word);
  // Known from now on (the user's list, "Dodaj do słownika").
  void add(const QString& word);

private:
  Speller() = default;
  // The word in the dictionary's encoding; false when it cannot be written there.
  bool encode(const QString& word, std::string* out) const;
  QString decode(const std::string& bytes) const;

  std::unique_ptr<Hunspell> m_hunspell;
  const SingleByteCodePage* m_page = nullptr;  // null: UTF-8
  bool m_latin1 = false;
  QHash<QString, bool> m_known;
};

// The folders searched for dictionaries: the system's hunspell and myspell folders.
QStringList dictionaryFolders();
// The names ("pl_PL", "en_US") of the dictionaries found in `folders`, sorted.
QStringList installedDictionaries(const QStringList& folders);
// The dictionary for a page in language `lang` ("en", "en-GB", "" for none): the one of that
// language and country, else one of that language (its own country first: "de_DE" for "de"),
// else the Polish one; empty when none of them is installed.
QString dictionaryFor(const QString& lang, const QStringList& installed);

// The user's word list: UTF-8, one word a line; none when there is no file. `ok` is false when
// the file exists but cannot be read.
QStringList readUserWords(const QString& path, bool* ok = nullptr);
// Adds a word to the list, writing the whole list again at once; false with the reason.
bool addUserWord(const QString& path, const QString& word, QString* error);

}  // namespace spelling
