// The applet descriptions (".apl") and the APPLET code built from them: any description reads
// within its bounds, and stepping through its parameters gives code with CR LF lines.
#include "fuzz/fuzz_support.h"
#include "ostrel/applet_code.h"
#include "ostrel/applet_description.h"
#include "ostrel/applet_session.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  // Every input is written to a file named aplet.apl, since the description is read from a path.
  const QString path = fuzz::putFile(QStringLiteral("aplet.apl"), bytes);

  const AppletDescription description = readAppletDescription(path);
  // Any bytes at all must read without an error, with counts within kMaxCount and one more file
  // entry than fileCount.
  FUZZ_CHECK(description.readError.isEmpty());
  FUZZ_CHECK(description.fileCount >= 0 && description.fileCount <= kMaxCount);
  FUZZ_CHECK(description.paramCount >= 0 && description.paramCount <= kMaxCount);
  FUZZ_CHECK(description.files.size() == description.fileCount + 1);
  FUZZ_CHECK(description.params.size() == description.paramCount);

  AppletSession session;
  session.load(description);
  FUZZ_CHECK(session.paramCount() == description.paramCount);
  for (int i = 0; i < session.paramCount(); ++i) {
    // Every other parameter is ticked; the result of included is not checked, only that it runs.
    session.setChecked(i, i % 2 == 0);
    session.included(i);
  }
  // At most paramCount + 2 forward steps are taken, so the walk ends even if forward stays
  // enabled.
  for (int step = 0; step <= session.paramCount() + 1 && session.forwardEnabled(); ++step) {
    const int edited = session.editedParam();
    FUZZ_CHECK(edited >= -1 && edited < session.paramCount());
    // Values carry quotes and a non-ASCII letter into the built code.
    if (edited >= 0) session.setValue(edited, QStringLiteral("wartość \"%1\"").arg(step));
    session.pageType();
    session.stepLabel();
    session.forward();
  }
  while (session.backEnabled()) session.back();

  // Code is built without and with the HTML page and must end with CR LF either way.
  for (bool page : {false, true}) {
    session.setAddHtml(page);
    const QString code = buildAppletCode(session);
    FUZZ_CHECK(code.endsWith(QLatin1String("\r\n")));
  }
  return 0;
}
