#pragma once
// The APPLET element built from the applet maker's state, optionally inside a minimal page.
#include <QString>

#include "ostrel/applet_session.h"

namespace ostrel {

// Every line, the last included, ends with CR LF. A double quote inside a quoted value (a
// parameter's value, the alt text) is written as &quot;.
QString buildAppletCode(const AppletSession& session);

// The file name part of a path: what follows the last '\', '/' or ':'.
QString fileNamePart(const QString& path);

}  // namespace ostrel
