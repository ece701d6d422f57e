#pragma once
// Headless Chromium for tests of what a browser reads: the document a page becomes after load.
#include <QString>

namespace headlessbrowser {

// The browser's path; empty when it is not installed (tools/install-deps.sh installs it).
QString executable();
// The DOM of a local page after load, as the browser dumps it; empty on failure, with the
// browser's last words in `diagnostics`.
QString dumpDom(const QString& file, QString* diagnostics);

}  // namespace headlessbrowser
