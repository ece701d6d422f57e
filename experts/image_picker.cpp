#include "experts/image_picker.h"

#include "experts/expert_host.h"

namespace experts {

// Until the picker window exists nothing is chosen.
QString pickImage(ExpertHost& host) {
  host.dialogResult().clear();
  return host.dialogResult();
}

}  // namespace experts
