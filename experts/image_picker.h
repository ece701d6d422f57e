#pragma once
// The image picker "Podgląd obrazków": a returning dialog in which the user chooses a picture
// file, seeing it before choosing.
#include <QString>

class ExpertHost;

namespace experts {

// Empties the host's `dialogResult`, runs the picker through the host's dialog runner and gives
// `dialogResult` back: the full path of the chosen picture, empty when nothing was chosen.
QString pickImage(ExpertHost& host);

}  // namespace experts
