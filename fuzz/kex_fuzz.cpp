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
  // The header keeps "lparam" as written; the questions read are bounded.
  const QList<kex::Parameter> parameters = kex::readParameters(file, header.lparam);
  FUZZ_CHECK(parameters.size() == qBound(0, header.lparam, kex::kMaxParameterCount));

  ScriptExpertWizard wizard(fuzz::folder() + QStringLiteral("/eksperci"));
  FUZZ_CHECK(wizard.experts().contains(QStringLiteral("klepko.kex")));
  wizard.pick(QStringLiteral("klepko.kex"));
  FUZZ_CHECK(wizard.stepCount() <= kex::kMaxParameterCount);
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
