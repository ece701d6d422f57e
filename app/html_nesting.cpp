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

struct Names {
  QHash<QByteArray, NameId> ids;
  QList<QByteArray> names;
  QSet<NameId> voids, rawText, optionalEnd, closesP;
  QSet<qint64> closePairs;  // start << 32 | open

  NameId intern(QByteArrayView name) {
    const auto it = ids.constFind(name.toByteArray());
    if (it != ids.constEnd()) return *it;
    if (names.size() >= kMaxNames) return kNoElement;
    const NameId id = NameId(names.size());
    names.append(name.toByteArray());
    ids.insert(name.toByteArray(), id);
    return id;
  }
  NameId known(const char* name) { return intern(QByteArrayView(name)); }
  void pair(const char* start, const char* open) {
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

NameId nameIdOf(QByteArrayView name) {
  if (name.isEmpty() || !isNameStart(name[0])) return kNoElement;
  return nameId(name.toByteArray().toUpper());
}

NameId nameIdOf(QStringView name) {
  if (name.isEmpty() || name[0].unicode() > 0x7F) return kNoElement;
  return nameIdOf(QByteArrayView(name.toString().toUpper().toUtf8()));
}

QByteArray nameOf(NameId id) {
  const Names& n = names();
  return id >= 0 && id < n.names.size() ? n.names[id] : QByteArray();
}

bool isVoid(NameId id) { return names().voids.contains(id); }
bool isRawText(NameId id) { return names().rawText.contains(id); }
bool isOptionalEnd(NameId id) { return names().optionalEnd.contains(id); }
bool closes(NameId start, NameId open) {
  return start >= 0 && open >= 0 && names().closePairs.contains(qint64(start) << 32 | open);
}

}  // namespace htmlnesting
