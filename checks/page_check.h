#pragma once
// "Sprawdź stronę": an offline check of a page's markup. Found: elements left open and end
// tags that close across another element (knowing the void elements and the end tags HTML
// lets a page leave out, such as those of P, LI, TD, TR, OPTION), end tags with nothing to
// close, attributes the tag dictionary does not list for their tag, repeated IDs, IMG without
// ALT, form fields without a label, headings that skip a level, and a page without TITLE or a
// declared code page. Unknown elements, and faults of structure this scan does not see, come
// from libtidy (checks/structure_check.h). A page with the HTML5 doctype also gets its
// obsolete elements (FONT, CENTER, frames...) reported. Findings in line order of their cause.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <functional>
#include <optional>

#include "app/check_report.h"

namespace checks {

// The attributes the dictionary lists for an upper-case tag name, upper case; nothing when the
// dictionary has no list for it (its attributes are then not checked).
using AttributeLookup = std::function<std::optional<QStringList>(const QString& tag)>;

// At most this many findings are listed; one more line then says how many were left out.
inline constexpr int kMaxPageFindings = 10000;

// Whether the page starts with the doctype of HTML5, "<!DOCTYPE html>".
bool declaresHtml5(QStringView text);

Report pageReport(QStringView text, const QString& file, const AttributeLookup& attributes,
                  const std::atomic<bool>* cancel = nullptr);

}  // namespace checks
