/*
 * Checks a page's markup apart from its links: the nesting of elements, attributes against the tag
 * dictionary, repeated IDs, form fields without labels, skipped heading levels, obsolete elements
 * under an HTML5 doctype, and a missing TITLE or charset. pageReport decides HTML5 from the
 * doctype and feeds each tag to a PageChecker. The checker keeps a stack of open elements, with a
 * count per name, and closes elements whose end tag is optional the way the next start tag
 * implies. finish reports what stays open, merges the structure checker's findings without
 * repeating elements already named, then sorts by line and caps the list.
 */
#include "checks/page_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "app/html_elements.h"
#include "checks/markup_scan.h"
#include "checks/structure_check.h"

namespace checks {

namespace {

// Void elements are never pushed, and their end tags are ignored.
bool isVoid(const QString& t) {
  static const QSet<QString> kVoid = {"AREA",  "BASE",   "BASEFONT", "BGSOUND", "BR",
                                      "COL",   "EMBED",  "FRAME",    "HR",      "IMG",
                                      "INPUT", "ISINDEX", "KEYGEN",  "LINK",    "META",
                                      "PARAM", "SOURCE", "SPACER",   "TRACK",   "WBR"};
  return kVoid.contains(t);
}

// Elements whose end tag a page may leave out.
bool endIsOptional(const QString& t) {
  static const QSet<QString> kOptional = {"P",     "LI",    "DT",    "DD",       "TR",
                                          "TD",    "TH",    "OPTION", "OPTGROUP", "THEAD",
                                          "TBODY", "TFOOT", "COLGROUP", "HTML",  "HEAD",
                                          "BODY",  "RP",    "RT"};
  return kOptional.contains(t);
}

// Start tags that end an open P.
bool closesParagraph(const QString& t) {
  static const QSet<QString> kBlocks = {
      "ADDRESS", "ARTICLE", "ASIDE", "BLOCKQUOTE", "CENTER", "DIR",    "DIV",    "DL",
      "FIELDSET", "FIGURE", "FOOTER", "FORM",      "H1",     "H2",     "H3",     "H4",
      "H5",      "H6",      "HEADER", "HR",        "MENU",   "NAV",    "OL",     "P",
      "PRE",     "SECTION", "TABLE",  "UL",        "LISTING", "XMP",   "PLAINTEXT"};
  return kBlocks.contains(t);
}

// The open elements a start tag ends implicitly (innermost first, up to a boundary).
QStringList implicitlyClosed(const QString& t) {
  if (t == u"LI") return {"LI"};
  if (t == u"DT" || t == u"DD") return {"DT", "DD"};
  if (t == u"TD" || t == u"TH") return {"TD", "TH"};
  if (t == u"TR") return {"TD", "TH", "TR"};
  if (t == u"TBODY" || t == u"TFOOT" || t == u"THEAD")
    return {"TD", "TH", "TR", "TBODY", "THEAD", "TFOOT", "COLGROUP"};
  if (t == u"OPTION") return {"OPTION"};
  if (t == u"OPTGROUP") return {"OPTION", "OPTGROUP"};
  if (t == u"BODY") return {"HEAD"};
  return {};
}

bool isFormField(const Tag& tag) {
  if (tag.name == u"SELECT" || tag.name == u"TEXTAREA") return true;
  if (tag.name != u"INPUT") return false;
  const Attribute* type = tag.attribute(u"TYPE");
  const QString t = type ? type->value.trimmed().toLower() : QString();
  static const QStringList kLabelled = {"hidden", "submit", "reset", "button", "image"};
  // An INPUT without TYPE has t empty and so counts as a field.
  return !kLabelled.contains(t);
}

int headingLevel(const QString& t) {
  // "H3" gives 3; "HR" gives 0.
  if (t.size() == 2 && t[0] == u'H' && t[1] >= u'1' && t[1] <= u'6') return t[1].unicode() - '0';
  return 0;
}

QString tagText(const QString& name) { return u'<' + name + u'>'; }

// Elements HTML5 dropped: those of the dictionary and the older ones it never listed.
bool isObsoleteElement(const QString& t) {
  static const QSet<QString> kOlder = {"ACRONYM", "BLINK",  "KEYGEN", "LAYER",     "ILAYER",
                                       "LISTING", "MULTICOL", "NEXTID", "NOBR",    "NOEMBED",
                                       "NOLAYER", "PLAINTEXT", "SPACER", "XMP"};
  return htmlelements::isObsolete(t) || kOlder.contains(t);
}

// A custom element's name holds a hyphen; the page defines it, so it is not unknown.
bool isCustomElement(const QString& name) { return name.contains(u'-'); }

class PageChecker {
public:
  PageChecker(const QString& file, const AttributeLookup& attributes, bool html5)
      : m_file(file), m_lookup(attributes), m_html5(html5) {}

  void tag(const Tag& tag) {
    if (tag.end)
      endTag(tag);
    else
      startTag(tag);
  }

  // The stack's leftovers come first, then elements closed early by a parent whose own end tag
  // never came. The latter are sorted by opening line and name, so the output does not depend on
  // hash order. Both go through addStructural before addStructure, so the structure checker's
  // findings about the same elements are dropped.
  void finish(Report& report, const QList<StructureFinding>& structure) {
    // Elements still open at the end (those whose end tag is required).
    for (const Open& o : m_stack)
      if (!endIsOptional(o.name)) notClosed(o);
    QList<Open> leftOpen;
    for (auto it = m_closedEarly.cbegin(); it != m_closedEarly.cend(); ++it)
      for (const Early& e : it.value()) leftOpen.append({it.key(), e.openedAt});
    std::sort(leftOpen.begin(), leftOpen.end(), [](const Open& a, const Open& b) {
      return a.line != b.line ? a.line < b.line : a.name < b.name;
    });
    for (const Open& o : leftOpen) notClosed(o);
    addStructure(structure);
    for (const Field& f : m_fields)
      if (f.id.isEmpty() || !m_labelFor.contains(f.id))
        add(f.line, QStringLiteral("Pole formularza %1 bez etykiety (LABEL)").arg(tagText(f.name)));
    if (!m_hasTitle)
      add(m_headLine, QStringLiteral("Brak tytułu strony (TITLE)"));
    if (!m_hasCharset)
      add(m_headLine, QStringLiteral("Brak deklaracji strony kodowej (META z charset=)"));
    // Stable, so findings on one line keep the order in which they were made.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    // The list is cut to the limit, and one more finding on the last kept line tells how many were
    // dropped.
    if (m_findings.size() > kMaxPageFindings) {
      const qsizetype left = m_findings.size() - kMaxPageFindings;
      m_findings.resize(kMaxPageFindings);
      m_findings.append({m_file, m_findings.last().line,
                         QStringLiteral("... i %1 dalszych uwag").arg(left)});
    }
    report.findings = std::move(m_findings);
  }

private:
  struct Open {
    QString name;
    int line;
  };
  struct Field {
    QString name;
    QString id;
    int line;
  };

  void add(int line, const QString& text) { m_findings.append({m_file, line, text}); }
  // A finding of this scan about the structure. The checker library names the same fault by
  // another element or on another line (the start of what it closes), so its findings about
  // an element this scan has already spoken of are left out.
  void addStructural(int line, const QStringList& elements, const QString& text) {
    for (const QString& e : elements) m_structural.insert(e);
    add(line, text);
  }
  void notClosed(const Open& o) {
    addStructural(o.line, {o.name}, QStringLiteral("Element %1 nie jest zamknięty").arg(tagText(o.name)));
  }

  void addStructure(const QList<StructureFinding>& structure) {
    for (const StructureFinding& f : structure) {
      if (f.kind == StructureFinding::UnknownElement) {
        // The dictionary knows elements newer than the library's list.
        if (!htmlelements::isKnown(f.element) && !isCustomElement(f.element)) add(f.line, f.text);
        continue;
      }
      if (!m_structural.contains(f.element)) add(f.line, f.text);
    }
  }

  // push and pop keep m_openCount equal to each name's occurrences in m_stack, so isOpen needs no
  // walk of the stack.
  void push(const QString& name, int line) {
    m_stack.append({name, line});
    ++m_openCount[name];
  }
  void pop() {
    --m_openCount[m_stack.last().name];
    if (m_stack.last().name == u"LABEL") --m_labelDepth;
    m_stack.removeLast();
  }
  bool isOpen(const QString& name) const { return m_openCount.value(name) > 0; }

  void startTag(const Tag& tag) {
    const QString& name = tag.name;
    attributes(tag);
    if (name == u"HEAD" && m_headLine == 1) m_headLine = tag.line;
    if (name == u"TITLE") m_hasTitle = true;
    if (m_html5 && isObsoleteElement(name))
      add(tag.line, QStringLiteral("Element %1 jest przestarzały (nie należy do HTML5)")
                        .arg(tagText(name)));
    if (name == u"META") {
      const Attribute* charset = tag.attribute(u"CHARSET");
      const Attribute* content = tag.attribute(u"CONTENT");
      if ((charset && !charset->value.trimmed().isEmpty()) ||
          (content && content->value.contains(QLatin1String("charset="), Qt::CaseInsensitive)))
        m_hasCharset = true;
    }
    // Only an absent ALT is reported; ALT="" counts as present.
    if (name == u"IMG" && !tag.attribute(u"ALT"))
      add(tag.line, QStringLiteral("Obrazek <IMG> bez atrybutu ALT"));
    if (name == u"LABEL") {
      // FOR values are only collected here; they are matched against field IDs in finish, since a
      // LABEL may come after its field.
      if (const Attribute* f = tag.attribute(u"FOR")) m_labelFor.insert(f->value.trimmed());
    }
    // A field inside an open LABEL, or with TITLE or ARIA-LABEL, counts as labelled; the rest wait
    // for finish.
    if (isFormField(tag) && m_labelDepth == 0 && !tag.attribute(u"TITLE") &&
        !tag.attribute(u"ARIA-LABEL")) {
      const Attribute* id = tag.attribute(u"ID");
      m_fields.append({name, id ? id->value.trimmed() : QString(), tag.line});
    }
    if (const int level = headingLevel(name)) {
      // Only a step down by more than one is reported: H1 then H3 is, H3 then H2 is not. The first
      // heading may have any level.
      if (m_lastHeading && level > m_lastHeading + 1)
        add(tag.line, QStringLiteral("Nagłówek %1 po %2 pomija poziom")
                          .arg(tagText(name), tagText(QStringLiteral("H%1").arg(m_lastHeading))));
      m_lastHeading = level;
    }
    // What this start tag closes without an end tag.
    if (isOpen(QStringLiteral("P")) && closesParagraph(name)) closeImplicitly({"P"});
    if (const QStringList closed = implicitlyClosed(name); !closed.isEmpty())
      closeImplicitly(closed);
    if (isVoid(name) || tag.selfClosing) return;
    push(name, tag.line);
    if (name == u"LABEL") ++m_labelDepth;
  }

  // Pops the innermost open elements while they are in `names` and may end unwritten.
  void closeImplicitly(const QStringList& names) {
    // Only across elements with optional end tags: <P><B>... <DIV> leaves B open.
    int k = int(m_stack.size()) - 1;
    while (k >= 0 && endIsOptional(m_stack[k].name) && !names.contains(m_stack[k].name)) --k;
    // The walk stopped at an element that needs its end tag, or found nothing to close: the stack
    // is left as it is.
    if (k < 0 || !names.contains(m_stack[k].name)) return;
    while (int(m_stack.size()) > k) pop();
  }

  void endTag(const Tag& tag) {
    const QString& name = tag.name;
    if (isVoid(name)) return;  // </BR> and the like: nothing to close, nothing harmed
    if (!isOpen(name)) {
      if (auto early = m_closedEarly.find(name);
          early != m_closedEarly.end() && !early->isEmpty()) {
        const Early e = early->takeLast();
        addStructural(e.closedAt, {e.closer, name},
                      QStringLiteral("Źle zagnieżdżone: </%1>, a %2 z wiersza %3 jest jeszcze otwarty")
                          .arg(e.closer, tagText(name))
                          .arg(e.openedAt));
        return;
      }
      // A stray end tag of an element with an optional end is passed over silently, except </P>.
      if (!endIsOptional(name) || name == u"P")
        addStructural(tag.line, {name},
                      QStringLiteral("Znacznik zamykający </%1> bez otwarcia").arg(name));
      return;
    }
    // Pops everything above the matching element. Those that need an end tag are recorded, and are
    // judged later at their own end tag or in finish.
    while (m_stack.last().name != name) {
      const Open& o = m_stack.last();
      // Misnested when its own end tag comes later, else simply left open: decided then.
      if (!endIsOptional(o.name)) m_closedEarly[o.name].append({name, o.line, tag.line});
      pop();
    }
    pop();
  }

  void attributes(const Tag& tag) {
    QSet<QString> seen;
    const std::optional<QStringList>* known = nullptr;
    for (const Attribute& a : tag.attributes) {
      // IDs are unique across the whole page; the first line of each is kept for the message.
      if (a.name == u"ID" && a.hasValue && !a.value.trimmed().isEmpty()) {
        const QString id = a.value.trimmed();
        const auto first = m_ids.constFind(id);
        if (first != m_ids.constEnd())
          add(a.line, QStringLiteral("Powtórzony identyfikator \"%1\" (pierwszy w wierszu %2)")
                          .arg(id)
                          .arg(first.value()));
        else
          m_ids.insert(id, a.line);
      }
      if (seen.contains(a.name))
        add(a.line, QStringLiteral("Atrybut %1 powtórzony w %2").arg(a.name, tagText(tag.name)));
      seen.insert(a.name);
      if (a.name.startsWith(QLatin1String("DATA-")) || a.name.startsWith(QLatin1String("ARIA-")))
        continue;
      // The dictionary is consulted only once an attribute needs it; m_dictionary caches the
      // answer per tag name for the page.
      if (!known) known = &dictionary(tag.name);
      // nullopt means the dictionary does not know the tag, so none of its attributes are
      // reported.
      if (*known && !(*known)->contains(a.name))
        add(a.line, QStringLiteral("Atrybut %1 nieznany dla znacznika %2 (według słownika)")
                        .arg(a.name, tagText(tag.name)));
    }
  }

  const std::optional<QStringList>& dictionary(const QString& tag) {
    auto it = m_dictionary.find(tag);
    if (it == m_dictionary.end())
      it = m_dictionary.insert(tag, m_lookup ? m_lookup(tag) : std::nullopt);
    return it.value();
  }

  QString m_file;
  // Held by reference, so the lookup must outlive the checker; in pageReport it is the caller's
  // parameter.
  const AttributeLookup& m_lookup;
  bool m_html5 = false;
  QSet<QString> m_structural;  // elements this scan's structural findings name
  QList<Finding> m_findings;
  QList<Open> m_stack;
  QHash<QString, int> m_openCount;
  QHash<QString, std::optional<QStringList>> m_dictionary;
  // Elements an end tag of their parent closed, by name: innermost last.
  struct Early {
    QString closer;
    int openedAt;
    int closedAt;
  };
  QHash<QString, QList<Early>> m_closedEarly;
  QHash<QString, int> m_ids;
  QSet<QString> m_labelFor;
  QList<Field> m_fields;
  int m_labelDepth = 0;
  int m_lastHeading = 0;
  int m_headLine = 1;
  bool m_hasTitle = false;
  bool m_hasCharset = false;
};

}  // namespace

bool declaresHtml5(QStringView text) {
  // Blanks and comments may stand before the doctype; the legacy-compatible form counts too.
  static const QRegularExpression doctype(
      QStringLiteral("^\\x{FEFF}?\\s*(?:<!--.*?-->\\s*)*<!DOCTYPE\\s+html\\s*"
                     "(?:SYSTEM\\s+(?:\"about:legacy-compat\"|'about:legacy-compat')\\s*)?>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Only the first 4096 characters are searched. "<!DOCTYPE html>" matches; a doctype with PUBLIC
  // does not.
  return doctype.match(text.first(std::min<qsizetype>(text.size(), 4096))).hasMatch();
}

Report pageReport(QStringView text, const QString& file, const AttributeLookup& attributes,
                  const std::atomic<bool>* cancel) {
  PageChecker checker(file, attributes, declaresHtml5(text));
  Report report;
  // A cancelled scan gives an empty report, not a partial one.
  if (!scanTags(text, [&](const Tag& tag) { checker.tag(tag); }, cancel)) return report;
  // A cancel that arrives after a full scan also ends here, so structureFindings is not run.
  if (cancel && cancel->load()) return report;
  checker.finish(report, structureFindings(text));
  return report;
}

}  // namespace checks
