// The tag re-edit: finding the tag under the caret in any text, taking its working text apart and
// building it back. The first two bytes place the caret; the rest is the document.
#include "common/cp1250.h"
#include "fuzz/fuzz_support.h"
#include "tags/tag_reedit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const QString text = cp1250::decode(fuzz::bytesOf(data + 2, size - 2));
  const int selStart = int((data[0] << 8) | data[1]) % int(text.size() + 3) - 1;
  const PositionedText positioned = PositionedText::ofString(text);
  const ReeditTarget target = findReeditTarget(
      positioned, selStart, [](const QString& name) { return name != QLatin1String("NOFILE"); });

  if (target.status != ReeditTarget::Ready) {
    FUZZ_CHECK(target.working.isEmpty());
    if (!target.selectsName()) return 0;
  }
  FUZZ_CHECK(!target.name.isEmpty());
  FUZZ_CHECK(target.tagStart >= 1 && target.nameStart == target.tagStart + 1);
  FUZZ_CHECK(text.mid(target.nameStart - 1, target.name.size()) == target.name);
  if (target.status != ReeditTarget::Ready) return 0;
  FUZZ_CHECK(target.closeAt > target.nameStart && target.closeAt <= text.size());
  FUZZ_CHECK(text.at(target.closeAt - 1) == QLatin1Char('>'));
  FUZZ_CHECK(text.mid(target.nameStart, target.closeAt - target.nameStart - 1) == target.working);
  FUZZ_CHECK(!target.working.contains(QLatin1Char('<')) &&
             !target.working.contains(QLatin1Char('>')));

  const QStringList attributes = {QStringLiteral("HREF"), QStringLiteral("NAME"), QString(),
                                  QStringLiteral("ALT"), QStringLiteral("A")};
  const ReeditFields fields = parseReeditText(target.working, attributes, target.name.mid(1));
  FUZZ_CHECK(fields.rows.size() == attributes.size());
  for (qsizetype i = 0; i < attributes.size(); ++i) {
    FUZZ_CHECK(fields.rows[i].name == attributes[i]);
    if (attributes[i].isEmpty()) FUZZ_CHECK(fields.rows[i].value.isEmpty());
  }
  FUZZ_CHECK(fields.style.isEmpty() || fields.style.startsWith(QLatin1String("style=\"")));
  FUZZ_CHECK(!fields.rest.contains(QLatin1Char('\r')));

  const QString rebuilt = rebuildTag(target.name, fields.rows, fields.style, fields.rest);
  FUZZ_CHECK(rebuilt.startsWith(QLatin1Char('<') + target.name));
  // Attribute values keep the line feeds they held; nothing closes the tag early.
  FUZZ_CHECK(!rebuilt.contains(QLatin1Char('>')));
  return 0;
}
