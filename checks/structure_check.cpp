#include "checks/structure_check.h"

#include <QRegularExpression>
#include <memory>
#include <tidy/tidy.h>

namespace checks {
namespace {

// The tags a message of tidy writes ("<name>", "</name>"), in order, upper case. An end tag
// it could not match is named bare before " with </name>", so the written one still names it.
QStringList tagsOf(const char* message) {
  static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9:_-]*)>"));
  QStringList tags;
  for (const QRegularExpressionMatch& m : tag.globalMatch(QString::fromUtf8(message)))
    tags.append(m.captured(1) + m.captured(2).toUpper());
  return tags;
}

QString nameOf(const QString& tag) { return tag.startsWith(u'/') ? tag.mid(1) : tag; }

QString elementText(const QString& name) { return u'<' + name + u'>'; }

struct Collector {
  QList<StructureFinding> findings;

  void take(TidyMessage message) {
    const QString code = QString::fromLatin1(tidyGetMessageKey(message));
    const int line = tidyGetMessageLine(message);
    const QStringList tags = tagsOf(tidyGetMessageOutput(message));
    if (tags.isEmpty()) return;
    const QString element = nameOf(tags.first());
    if (code == u"UNKNOWN_ELEMENT") {
      add(StructureFinding::UnknownElement, line, element,
          QStringLiteral("Nieznany element %1").arg(elementText(element)));
    } else if (code == u"NON_MATCHING_ENDTAG" || code == u"UNEXPECTED_ENDTAG" ||
               code == u"UNEXPECTED_ENDTAG_IN") {
      add(StructureFinding::UnmatchedEndTag, line, element,
          QStringLiteral("Znacznik zamykający </%1> nie pasuje do otwartych elementów")
              .arg(element));
    } else if (code == u"MISSING_ENDTAG_FOR") {
      add(StructureFinding::MissingEndTag, line, element,
          QStringLiteral("Element %1 nie jest zamknięty").arg(elementText(element)));
    } else if (code == u"MISSING_ENDTAG_BEFORE" && tags.size() >= 2) {
      // Before an end tag the element is misnested; before its own start tag it is nested in
      // itself (A in A). Before another start tag tidy speaks of content an element may not
      // hold (a block in B), which this check leaves to the browsers as it always has.
      const QString& before = tags.at(1);
      if (before.startsWith(u'/') || before == element)
        add(StructureFinding::MissingEndTag, line, element,
            QStringLiteral("Brak znacznika </%1> przed %2")
                .arg(element, u'<' + before + u'>'));
    }
  }

  void add(StructureFinding::Kind kind, int line, const QString& element, const QString& text) {
    findings.append({kind, line, element, text});
  }
};

Bool TIDY_CALL onMessage(TidyMessage message) {
  auto* collector =
      static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
  collector->take(message);
  return no;  // nothing printed
}

}  // namespace

QList<StructureFinding> structureFindings(QStringView text) {
  Collector collector;
  const std::unique_ptr<std::remove_pointer_t<TidyDoc>, void (*)(TidyDoc)> doc(tidyCreate(),
                                                                               tidyRelease);
  tidySetAppData(doc.get(), &collector);
  tidySetMessageCallback(doc.get(), onMessage);
  tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
  tidyOptSetBool(doc.get(), TidyShowInfo, no);
  tidyOptSetInt(doc.get(), TidyShowErrors, 1 << 20);
  tidyOptSetBool(doc.get(), TidyQuiet, yes);
  // Custom elements (a hyphen in the name) are the page's own: parsed as elements, not dropped.
  tidyOptSetValue(doc.get(), TidyUseCustomTags, "blocklevel");
  // The page's text is already decoded; tidy reads it as UTF-8 whatever its code page was.
  tidyOptSetValue(doc.get(), TidyInCharEncoding, "utf8");
  const QByteArray utf8 = text.toUtf8();
  tidyParseString(doc.get(), utf8.constData());
  return collector.findings;
}

}  // namespace checks
