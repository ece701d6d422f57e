#pragma once
// INI profile files with the semantics the stored files were written for:
//  - section and key names match without regard to letter case;
//  - a value read back holds at most 1023 bytes (in Windows-1250);
//  - integers are written in decimal; on reading "0x.." and "$.." are hexadecimal, and a value
//    that is not a number gives the default;
//  - every write updates one key in place and keeps the rest of the file as it was
//    (other sections, other keys, comments, their order); a new key goes to the end of its
//    section, a new section to the end of the file;
//  - the file is Windows-1250 text with CR LF line ends.
// Each write goes to disk at once, through a temporary file that replaces the old one.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class IniFile {
public:
  static constexpr int kMaxValueBytes = 1023;

  explicit IniFile(QString path);

  const QString& path() const { return m_path; }
  // Reads the file again (a missing file gives an empty profile).
  void reload();

  QString readString(const QString& section, const QString& key, const QString& def = {}) const;
  int readInteger(const QString& section, const QString& key, int def = 0) const;
  std::optional<QString> value(const QString& section, const QString& key) const;
  // A count of entries that the file itself gives (templates, tools, applet files): negative
  // counts read as 0, and a count beyond `maxCount` is refused as 0 with a Polish message
  // naming the file in *problem, so no reader loops over a count nobody meant.
  int readCount(const QString& section, const QString& key, int maxCount,
                QString* problem = nullptr) const;
  bool hasSection(const QString& section) const;
  QStringList sections() const;
  QStringList keys(const QString& section) const;

  // Each returns false and sets errorString() (a Polish message naming the file) when the
  // file cannot be written; the file on disk then stays as it was.
  bool writeString(const QString& section, const QString& key, const QString& value);
  bool writeInteger(const QString& section, const QString& key, int value);
  bool eraseSection(const QString& section);
  bool deleteKey(const QString& section, const QString& key);

  // Many writes in one save (a settings dialog writing all its keys): between beginUpdate()
  // and endUpdate() writes change only the profile in memory; endUpdate() saves them at once
  // and, when that fails, returns false with errorString() and forgets them, the file on disk
  // staying as it was. Without them every write is saved on its own.
  void beginUpdate();
  bool endUpdate();

  QString errorString() const { return m_error; }

  // Integer parsing on its own: decimal, "0x"/"$" hexadecimal, optional sign.
  static std::optional<qint64> parseInteger(const QString& text);

private:
  struct Line {
    QString text;     // the line as stored
    QString section;  // for section headers: the name; empty otherwise
    QString key;      // for entries: the key; empty otherwise
    bool header = false;
    QString folded;   // the section or key name, case-folded for lookups
  };
  static Line parseLine(const QString& text);
  bool load(QString* error);
  bool reloadForWrite();
  bool prepareWrite();
  void rebuildIndex();
  bool commit(const QList<Line>& before);
  int findSection(const QString& section) const;
  int findKey(int sectionLine, const QString& key) const;
  int sectionEnd(int sectionLine) const;
  bool save();

  QString m_path;
  QList<Line> m_lines;
  QString m_error;
  // Case-folded names of the first section of each name, and of the keys in it.
  QHash<QString, int> m_sectionIndex;
  QHash<QString, int> m_keyIndex;
  bool m_updating = false;
  bool m_updateFailed = false;
  QList<Line> m_beforeUpdate;
};
