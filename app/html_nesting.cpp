/*
 * Interns upper-case element names as small integer ids and answers the nesting rules about them
 * from one table built on first use. names() holds that table: its constructor interns every
 * listed name, then fills the void, raw-text and optional-end sets and the packed (start, open)
 * pairs in which a start tag closes an open element. The public functions turn away names that do
 * not start with an ASCII letter, upper-case the rest and intern them, so one name in any letter
 * case gets one id.
 */
#include "app/html_nesting.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace htmlnesting {
namespace {

// Distinct names kept; a page inventing more gets kNoElement for the rest (they do not nest).
constexpr int kMaxNames = 4096;

const char* const kVoid[] = {"AREA",   "BASE",  "BASEFONT", "BGSOUND", "BR",     "COL",
                             "EMBED",  "FRAME", "HR",       "IMG",     "INPUT",  "ISINDEX",
                             "KEYGEN", "LINK",  "META",     "NEXTID",  "PARAM",  "SOURCE",
                             "SPACER", "TRACK", "WBR"};
const char* const kRawText[] = {"SCRIPT", "STYLE", "TEXTAREA", "TITLE", "XMP"};
const char* const kOptionalEnd[] = {"P",     "LI",    "DT",    "DD",      "TD",       "TH",
                                    "TR",    "THEAD", "TBODY", "TFOOT",   "OPTION",   "OPTGROUP",
                                    "RB",    "RT",    "RP",    "RTC",     "COLGROUP", "CAPTION"};
// Elements whose start tag closes an open P.
const char* const kClosesP[] = {
    "ADDRESS", "ARTICLE", "ASIDE",  "BLOCKQUOTE", "CENTER", "DETAILS", "DIALOG", "DIR",
    "DIV",     "DL",      "FIELDSET", "FIGCAPTION", "FIGURE", "FOOTER", "FORM", "H1",
    "H2",      "H3",      "H4",     "H5",         "H6",     "HEADER",  "HGROUP", "HR",
    "MAIN",    "MENU",    "NAV",    "OL",         "P",      "PRE",     "SEARCH", "SECTION",
    "TABLE",   "UL",      "LISTING"};

// ids maps a name to its id and names maps an id back to its name by index, so the two always hold
// the same names.
struct Names {
  QHash<QByteArray, NameId> ids;
  QList<QByteArray> names;
  QSet<NameId> voids, rawText, optionalEnd, closesP;
  QSet<qint64> closePairs;  // start << 32 | open

  // Ids are handed out in order of first sight; once kMaxNames names are kept, a new name gets
  // kNoElement and is not stored, so every id stays below kMaxNames.
  NameId intern(QByteArrayView name) {
    // A look-up without a copy of the name.
    const auto it = ids.constFind(QByteArray::fromRawData(name.data(), name.size()));
    if (it != ids.constEnd()) return *it;
    if (names.size() >= kMaxNames) return kNoElement;
    const NameId id = NameId(names.size());
    names.append(name.toByteArray());
    // The stored key is a real copy, since the look-up key above only points into the caller's
    // bytes.
    ids.insert(name.toByteArray(), id);
    return id;
  }
  NameId known(const char* name) { return intern(QByteArrayView(name)); }
  void pair(const char* start, const char* open) {
    // The start id fills the high 32 bits and the open id the low ones: start 3 with open 5 gives
    // 3 << 32 | 5.
    closePairs.insert(qint64(known(start)) << 32 | known(open));
  }

  Names() {
    for (const char* n : kVoid) voids.insert(known(n));
    for (const char* n : kRawText) rawText.insert(known(n));
    for (const char* n : kOptionalEnd) optionalEnd.insert(known(n));
    for (const char* n : kClosesP) pair(n, "P");
    pair("LI", "LI");
    for (const char* a : {"DT", "DD"})
      for (const char* b : {"DT", "DD"}) pair(a, b);
    for (const char* a : {"TD", "TH"})
      for (const char* b : {"TD", "TH"}) pair(a, b);
    pair("TR", "TR");
    for (const char* a : {"THEAD", "TBODY", "TFOOT"})
      for (const char* b : {"THEAD", "TBODY", "TFOOT", "CAPTION", "COLGROUP"}) pair(a, b);
    pair("TR", "CAPTION"), pair("TR", "COLGROUP");
    pair("OPTION", "OPTION");
    pair("OPTGROUP", "OPTION"), pair("OPTGROUP", "OPTGROUP");
    for (const char* a : {"RB", "RT", "RP", "RTC"})
      for (const char* b : {"RB", "RT", "RP"}) pair(a, b);
    pair("RTC", "RTC");
    pair("BODY", "HEAD");
  }
};

Names& names() {
  static Names n;
  return n;
}

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

NameId nameId(QByteArrayView upperName) {
  if (upperName.isEmpty() || !isNameStart(upperName[0])) return kNoElement;
  return names().intern(upperName);
}

// Names of up to 64 bytes are upper-cased into a stack buffer, mapping only a to z; longer ones go
// through an upper-cased copy.
NameId nameIdOf(QByteArrayView name) {
  if (name.isEmpty() || !isNameStart(name[0])) return kNoElement;
  char upper[64];
  if (name.size() > qsizetype(sizeof upper)) return nameId(name.toByteArray().toUpper());
  for (qsizetype i = 0; i < name.size(); ++i)
    upper[i] = name[i] >= 'a' && name[i] <= 'z' ? char(name[i] - 'a' + 'A') : name[i];
  return names().intern(QByteArrayView(upper, name.size()));
}

// A name starting beyond ASCII is no element. ASCII names are narrowed into the buffer and
// upper-cased by the byte version; names over 64 characters take the UTF-8 path.
NameId nameIdOf(QStringView name) {
  if (name.isEmpty() || name[0].unicode() > 0x7F) return kNoElement;
  char ascii[64];
  if (name.size() > qsizetype(sizeof ascii)) return nameIdOf(QByteArrayView(name.toUtf8()));
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    // A name with letters beyond ASCII is kept as it is, upper-cased the slow way.
    if (c > 0x7F) return nameId(name.toString().toUpper().toUtf8());
    ascii[i] = char(c);
  }
  return nameIdOf(QByteArrayView(ascii, name.size()));
}

QByteArray nameOf(NameId id) {
  const Names& n = names();
  return id >= 0 && id < n.names.size() ? n.names[id] : QByteArray();
}

bool isVoid(NameId id) { return names().voids.contains(id); }
bool isRawText(NameId id) { return names().rawText.contains(id); }
bool isOptionalEnd(NameId id) { return names().optionalEnd.contains(id); }
// Either id being kNoElement answers false before packing, so a name past the interning bound
// never closes nor is closed.
bool closes(NameId start, NameId open) {
  return start >= 0 && open >= 0 && names().closePairs.contains(qint64(start) << 32 | open);
}

}  // namespace htmlnesting
