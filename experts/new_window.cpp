/*
 * Turns a NewWindowSettings value into the text of a window.open call.
 */
#include "experts/new_window.h"

QString buildNewWindow(const NewWindowSettings& s) {
  QString features;
  // The order of this table fixes the order in which features are written.
  const struct {
    bool on;
    const char* text;
  } flags[] = {{s.toolbar, "toolbar,"},   {s.scrollbars, "scrollbars,"},
               {s.status, "status,"},     {s.resizable, "resizable,"},
               {s.location, "location,"}, {s.copyhistory, "copyhistory,"},
               {s.menubar, "menubar,"},   {s.directories, "directories,"}};
  for (const auto& f : flags)
    if (f.on) features += QLatin1String(f.text);
  if (s.widthOn) features += QStringLiteral("width=") + QString::number(s.width) + QLatin1Char(',');
  if (s.heightOn)
    features += QStringLiteral("height=") + QString::number(s.height) + QLatin1Char(',');
  // An unticked address or name still leaves its empty quotes, so the call keeps three arguments.
  // For example, with only the name "w", toolbar and width 300 on, the result is
  // window.open('','w','toolbar,width=300,').
  return QStringLiteral("window.open('") + (s.addressOn ? s.address : QString()) +
         QStringLiteral("','") + (s.nameOn ? s.name : QString()) + QStringLiteral("','") +
         features + QStringLiteral("')");
}
