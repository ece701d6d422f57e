// The script expert's ".kex" files: any file reads within its bounds, and the wizard runs through
// every question to a result.
#include "common/ini_file.h"
#include "fuzz/fuzz_support.h"
#include "scripts/script_expert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const QString path = fuzz::putFile(QStringLiteral("eksperci/klepko.kex"), bytes);

  const IniFile file(path);
  const kex::Header header = kex::readHeader(file);
  FUZZ_CHECK(header.lparam <= kex::kMaxParameterCount);
  const QList<kex::Parameter> parameters = kex::readParameters(file, header.lparam);
  FUZZ_CHECK(parameters.size() == qMax(0, header.lparam));

  ScriptExpertWizard wizard(fuzz::folder() + QStringLiteral("/eksperci"));
  FUZZ_CHECK(wizard.experts().contains(QStringLiteral("klepko.kex")));
  wizard.pick(QStringLiteral("klepko.kex"));
  for (int i = 0; i <= wizard.stepCount() + 2 && !wizard.closed(); ++i) {
    wizard.next(QStringLiteral("odpowiedź %1").arg(i));
    if (i == 1 && wizard.backEnabled()) {
      wizard.back();
      wizard.next(QStringLiteral("jeszcze raz"));
    }
  }
  FUZZ_CHECK(wizard.closed());
  return 0;
}
