/*
 * Inspects a page's bytes to tell whether its letters ą ś ź Ą Ś Ź are written in Windows-1250 or
 * ISO-8859-2 bytes, and builds the warnings shown before a project conversion. checkPage finds the
 * first META charset declaration and tests the bytes as UTF-8; otherwise one pass counts the
 * letter bytes of each code page by line. It then picks the page the bytes suggest and the page
 * assumed for the file, where a recognised declaration wins, and lists findings with their lines.
 * checkFile and checkProject run it over the page entries, and conversionWarnings with
 * conversionQuestion turn the results into one question.
 */
#include "project/code_page_check.h"

#include <QFileInfo>
#include <array>

#include "common/code_pages.h"
#include "common/cp1250.h"
#include "common/text_file.h"

namespace codepage {
namespace {

// Ą Ś Ź ą ś ź in each code page.
constexpr std::array<unsigned char, 6> kWindowsBytes = {0xA5, 0x8C, 0x8F, 0xB9, 0x9C, 0x9F};
constexpr std::array<unsigned char, 6> kIsoBytes = {0xA1, 0xA6, 0xAC, 0xB1, 0xB6, 0xBC};
// The three arrays are parallel: position i is one letter, its byte in each code page and its
// Unicode character.
const char16_t kLetters[] = u"ĄŚŹąśź";

// What an ISO-8859-2 page shows for the Windows-1250 letter bytes.
const char16_t kIsoReading[] = u"Ľ\u008C\u008Fš\u009C\u009F";

// The two byte sets share no byte, so one table serves both; a byte of neither set keeps set 0 and
// index 0.
struct ByteClass {
  // 0 none, 1 a Windows-1250 letter, 2 an ISO-8859-2 letter; index into the six letters.
  std::array<signed char, 256> set{};
  std::array<signed char, 256> index{};
  ByteClass() {
    for (int i = 0; i < 6; ++i) {
      set[kWindowsBytes[i]] = 1;
      index[kWindowsBytes[i]] = static_cast<signed char>(i);
      set[kIsoBytes[i]] = 2;
      index[kIsoBytes[i]] = static_cast<signed char>(i);
    }
  }
};

const ByteClass& byteClass() {
  static const ByteClass instance;
  return instance;
}

// How a byte of the trap reads now: the character, or "bajt 0x8C" for a control byte.
QString readingOf(unsigned char byte, CodePage page) {
  // Called only for bytes of either set; with an ISO-8859-2 page the Windows-1250 letter bytes
  // that read as C1 controls (below 0xA0) are named by value, otherwise the Windows-1250 decoding
  // of the byte is shown.
  const int i = byteClass().index[byte];
  if (page == CodePage::Iso8859_2) {
    const QChar ch(kIsoReading[i]);
    return ch.unicode() < 0xA0 ? QStringLiteral("bajt 0x") + QString::number(byte, 16).toUpper()
                               : QString(ch);
  }
  return QString(cp1250::toUnicode(byte));
}

int lineAt(const QByteArray& bytes, qsizetype position) {
  int line = 1;
  const char* p = bytes.constData();
  for (qsizetype i = 0; i < position; ++i) {
    if (p[i] == '\n') ++line;
    else if (p[i] == '\r' && (i + 1 >= bytes.size() || p[i + 1] != '\n')) ++line;
  }
  return line;
}

// The characters that end a charset value, so charset="iso-8859-2"> yields iso-8859-2.
bool isValueEnd(char c) {
  return c == '"' || c == '\'' || c == ';' || c == '>' || c == ' ' || c == '\t' || c == '\r' ||
         c == '\n' || c == '/';
}

// The charset= of the first META element that has one, and where it starts.
void findDeclaration(const QByteArray& bytes, PageCheck& check) {
  // The lowercase copy has the same length as the bytes, so offsets found in it cut the value out
  // of the original bytes.
  const QByteArray lower = bytes.toLower();
  qsizetype from = 0;
  for (;;) {
    const qsizetype meta = lower.indexOf("<meta", from);
    if (meta < 0) return;
    // A META tag without '>' runs to the end of the bytes; only a "charset" before the tag's end
    // belongs to it.
    qsizetype end = lower.indexOf('>', meta);
    if (end < 0) end = lower.size();
    qsizetype at = lower.indexOf("charset", meta);
    while (at >= 0 && at < end) {
      qsizetype i = at + 7;
      while (i < end && (lower[i] == ' ' || lower[i] == '\t')) ++i;
      // Only "charset" followed, after blanks, by '=' counts, whether it stands alone or inside a
      // content attribute.
      if (i < end && lower[i] == '=') {
        ++i;
        while (i < end && (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '"' ||
                           lower[i] == '\''))
          ++i;
        qsizetype stop = i;
        while (stop < end && !isValueEnd(lower[stop])) ++stop;
        // An empty value leaves declared empty, which the findings treat as no declaration; the
        // line recorded is that of "<meta", not of the value.
        check.declared = QString::fromLatin1(bytes.mid(i, stop - i));
        check.declaredLine = lineAt(bytes, meta);
        check.declaredPage = codePageOfCharset(check.declared);
        return;
      }
      at = lower.indexOf("charset", at + 7);
    }
    from = meta + 5;
  }
}

}  // namespace

// Case and surrounding blanks are ignored; any other name, UTF-8 included, gives Unknown.
CodePage codePageOfCharset(const QString& name) {
  const QString n = name.trimmed().toLower();
  if (n == QLatin1String("windows-1250") || n == QLatin1String("cp1250") ||
      n == QLatin1String("x-cp1250"))
    return CodePage::Windows1250;
  if (n == QLatin1String("iso-8859-2") || n == QLatin1String("iso8859-2") ||
      n == QLatin1String("latin2") || n == QLatin1String("l2"))
    return CodePage::Iso8859_2;
  return CodePage::Unknown;
}

QString codePageName(CodePage page) {
  switch (page) {
    case CodePage::Windows1250: return QStringLiteral("Windows-1250");
    case CodePage::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case CodePage::Utf8: return QStringLiteral("UTF-8");
    default: return QString();
  }
}

namespace {

// The line of the first byte that is not ASCII.
int firstHighByteLine(const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (uchar(bytes[i]) >= 0x80) return lineAt(bytes, i);
  return 1;
}

// Uses the label table of codepages, which knows UTF-8, unlike codePageOfCharset.
bool declaresUtf8(const PageCheck& check) {
  return codepages::fromLabel(check.declared.toLatin1()) == codepages::CodePage::Utf8;
}

}  // namespace

PageCheck checkPage(const QByteArray& bytes) {
  PageCheck check;
  findDeclaration(bytes, check);
  codepages::Utf8Check utf8;
  utf8.feed(bytes);
  utf8.finish();
  // Such a page returns early, with no letter counts, no trap lines and bytesPage set to UTF-8.
  if (utf8.valid() && utf8.multiByte()) {
    check.bytesPage = check.assumed = CodePage::Utf8;
    QList<Finding>& f = check.findings;
    if (check.declared.isEmpty())
      f.append({1, QStringLiteral("Nie deklaruje strony kodowej (brak charset= w znaczniku META)")});
    else
      f.append({check.declaredLine, QStringLiteral("Deklaruje stronę kodową: ") + check.declared});
    const int line = firstHighByteLine(bytes);
    f.append({line, QStringLiteral("Bajty strony są w UTF-8")});
    if (!check.declared.isEmpty() && !declaresUtf8(check))
      f.append({line, QStringLiteral("Deklaruje %1, a bajty wyglądają na UTF-8").arg(check.declared)});
    return check;
  }

  // One pass: counts, the first line of each set, and the bytes of either set by line.
  struct Hit {
    int line;
    unsigned char byte;
  };
  QList<Hit> windowsHits, isoHits;
  int line = 1;
  int firstWindows = 0, firstIso = 0;
  const auto& classes = byteClass();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char c = p[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == '\r') {
      if (i + 1 >= n || p[i + 1] != '\n') ++line;
      continue;
    }
    const int set = classes.set[c];
    if (set == 1) {
      // The post-increment makes only the first letter of each set record its line.
      if (!check.windowsLetters++) firstWindows = line;
      windowsHits.append({line, c});
    } else if (set == 2) {
      if (!check.isoLetters++) firstIso = line;
      isoHits.append({line, c});
    }
  }
  // A Windows-1250 letter byte is a control character or a rare letter in ISO-8859-2, while
  // the ISO-8859-2 letter bytes are ordinary signs in Windows-1250 (± ¶ ¦): any of the former
  // tells Windows-1250.
  if (check.windowsLetters) check.bytesPage = CodePage::Windows1250;
  else if (check.isoLetters) check.bytesPage = CodePage::Iso8859_2;
  // A recognised declaration decides the assumed page over the byte evidence; with neither,
  // assumed stays as initialised.
  if (check.declaredPage != CodePage::Unknown) check.assumed = check.declaredPage;
  else if (check.bytesPage != CodePage::Unknown) check.assumed = check.bytesPage;

  QList<Finding>& f = check.findings;
  if (check.declared.isEmpty())
    f.append({1, QStringLiteral("Nie deklaruje strony kodowej (brak charset= w znaczniku META)")});
  else
    f.append({check.declaredLine, QStringLiteral("Deklaruje stronę kodową: ") + check.declared});

  if (!check.windowsLetters && !check.isoLetters) {
    f.append({1, QStringLiteral("Bez liter ą ś ź Ą Ś Ź: obie strony kodowe zapisują ją tak samo")});
  } else {
    // The line of whichever set appears first, 0 meaning none: firstWindows 0 and firstIso 4 give
    // 4; 7 and 3 give 3.
    f.append({firstWindows && (!firstIso || firstWindows <= firstIso) ? firstWindows : firstIso,
              QStringLiteral("Bajty liter ą ś ź Ą Ś Ź według Windows-1250: %1, według "
                             "ISO-8859-2: %2")
                  .arg(check.windowsLetters)
                  .arg(check.isoLetters)});
    // An unrecognised declared name also differs from bytesPage here, so it is reported as a
    // mismatch too.
    if (!check.declared.isEmpty() && check.declaredPage != check.bytesPage)
      f.append({check.bytesPage == CodePage::Windows1250 ? firstWindows : firstIso,
                QStringLiteral("Deklaruje %1, a bajty wyglądają na %2")
                    .arg(check.declared, codePageName(check.bytesPage))});
  }

  // A declaration of UTF-8 over bytes that are not UTF-8, when no letter said so already.
  if (declaresUtf8(check) && !utf8.valid() && !check.windowsLetters && !check.isoLetters)
    f.append({firstHighByteLine(bytes),
              QStringLiteral("Deklaruje %1, a bajty nie są UTF-8").arg(check.declared)});

  // The trap: bytes of the other set in a page of the assumed code page, by line.
  const QList<Hit>& trap = check.assumed == CodePage::Iso8859_2 ? windowsHits : isoHits;
  // The hits are in line order, so each line's changes flush once; current starts at 0, which no
  // hit has, so the first flush is empty. seen lists each byte once per line, and trapLines counts
  // the lines listed.
  int current = 0;
  QStringList changes;
  bool seen[256] = {};
  const auto flush = [&] {
    if (!changes.isEmpty()) {
      f.append({current, QStringLiteral("Konwersja zamieni: ") + changes.join(QStringLiteral(", "))});
      ++check.trapLines;
    }
    changes.clear();
    std::fill(std::begin(seen), std::end(seen), false);
  };
  for (const Hit& hit : trap) {
    if (hit.line != current) {
      flush();
      current = hit.line;
    }
    if (seen[hit.byte]) continue;
    seen[hit.byte] = true;
    // With an ISO-8859-2 page, byte 0x8C gives "bajt 0x8C na Ś".
    changes << readingOf(hit.byte, check.assumed) + QStringLiteral(" na ") +
                   QChar(kLetters[classes.index[hit.byte]]);
  }
  flush();
  return check;
}

CodePage targetOf(Mode mode) {
  return mode == Mode::ToIso ? CodePage::Iso8859_2 : CodePage::Windows1250;
}

bool alreadyIn(const PageCheck& check, Mode mode) {
  // The byte evidence wins; the declaration decides only when no letter byte gave a page. A UTF-8
  // page never matches either target.
  if (check.bytesPage != CodePage::Unknown) return check.bytesPage == targetOf(mode);
  return check.declaredPage == targetOf(mode);
}

FileCheck checkFile(const QString& path) {
  FileCheck result;
  result.path = path;
  const textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    result.check.findings.append({0, read.error});
    return result;
  }
  result.readable = true;
  result.check = checkPage(read.bytes);
  return result;
}

QList<FileCheck> checkProject(const QStringList& entries) {
  QList<FileCheck> out;
  for (const QString& entry : entries) {
    if (!isPageEntry(entry)) continue;
    if (!QFileInfo::exists(entry)) {
      FileCheck missing;
      missing.path = entry;
      missing.check.findings.append({0, QStringLiteral("Plik nie istnieje")});
      out.append(missing);
      continue;
    }
    out.append(checkFile(entry));
  }
  return out;
}

QStringList conversionWarnings(const QList<FileCheck>& checks, Mode mode) {
  QStringList out;
  for (const FileCheck& c : checks) {
    // At most one warning per readable file, "already in" taking precedence over trap lines.
    if (!c.readable) continue;
    if (alreadyIn(c.check, mode))
      out << c.path + QStringLiteral(": już w ") + codePageName(targetOf(mode));
    else if (c.check.trapLines > 0)
      out << c.path +
                 QStringLiteral(": konwersja zamieni znaki w %1 liniach na litery ą ś ź Ą Ś Ź")
                     .arg(c.check.trapLines);
  }
  return out;
}

QString conversionQuestion(const QStringList& warnings, Mode mode) {
  return QStringLiteral("Sprawdziłem strony projektu przed konwersją do %1:\n")
             .arg(codePageName(targetOf(mode))) +
         warnings.join(QLatin1Char('\n')) +
         QStringLiteral("\n\nKonwertować mimo to wszystkie strony projektu?");
}

}  // namespace codepage
