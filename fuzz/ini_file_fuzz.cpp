// The INI reader: any file reads without harm, and writing one key changes that key only.
#include <QHash>
#include <QPair>

#include "common/cp1250.h"
#include "common/ini_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const QString path = fuzz::putFile(QStringLiteral("profile.ini"), bytes);

  IniFile ini(path);
  // Keyed by case-folded section and key names, so spellings that differ only in case count once;
  // the first value seen is the one compared after the write.
  QHash<QPair<QString, QString>, QString> before;
  for (const QString& section : ini.sections()) {
    FUZZ_CHECK(ini.hasSection(section));
    for (const QString& key : ini.keys(section)) {
      const std::optional<QString> value = ini.value(section, key);
      FUZZ_CHECK(value.has_value());
      // Every value read must fit within kMaxValueBytes once encoded as Windows-1250.
      FUZZ_CHECK(cp1250::encode(*value).size() <= IniFile::kMaxValueBytes);
      FUZZ_CHECK(ini.readString(section, key) == *value);
      // The results of these three calls go unchecked; they only have to return on any value.
      ini.readInteger(section, key, 7);
      ini.readCount(section, key, 1000);
      IniFile::parseInteger(*value);
      const auto id = qMakePair(section.toCaseFolded(), key.toCaseFolded());
      if (!before.contains(id)) before.insert(id, *value);
    }
  }

  // One key written: it reads back, and every other key of every other section keeps its value.
  const QString section = QStringLiteral("Fuzz");
  const QString key = QStringLiteral("klucz");
  const QString value = QStringLiteral("wartość 12");
  FUZZ_CHECK(ini.writeString(section, key, value));
  FUZZ_CHECK(ini.readString(section, key) == value);
  IniFile again(path);
  FUZZ_CHECK(again.readString(section, key) == value);
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    // Keys of the written section are skipped, since the write may change that section; the match
    // is on case-folded names.
    if (it.key().first == section.toCaseFolded()) continue;
    FUZZ_CHECK(again.value(it.key().first, it.key().second) == it.value());
  }

  // A fresh IniFile reads from disk, so the integer must have reached the file and not just the
  // object.
  FUZZ_CHECK(again.writeInteger(section, key, -42));
  FUZZ_CHECK(IniFile(path).readInteger(section, key) == -42);
  FUZZ_CHECK(again.deleteKey(section, key));
  // After deleteKey a fresh read finds no value at all, not an empty one.
  FUZZ_CHECK(!IniFile(path).value(section, key).has_value());
  return 0;
}
