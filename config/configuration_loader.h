#pragma once
// Applies "dane/konfig.ini", "dane/skróty.ini", "dane/szablony.ini" and "dane/usertools.ini"
// of the program folder to the main window, in a fixed order. A colour value that cannot be
// read stops the load at that key: what was applied before stays, the rest is skipped.
#include <QString>

class ConfigurationTarget;

inline const QString kConfigurationLoadFailed =
    QStringLiteral("Nie mogę załadować konfiguracji!");

struct ConfigurationLoadResult {
  bool ok = true;
  QString failedKey;   // the colour key that stopped the load, e.g. "com_bg"
};

ConfigurationLoadResult LoadConfiguration(ConfigurationTarget& target);
// The "Szablony" menu from "dane/szablony.ini".
void BuildTemplatesMenu(ConfigurationTarget& target);
// The "&Własne" menu from "dane/usertools.ini".
void BuildUserToolsMenu(ConfigurationTarget& target);

namespace configpaths {
QString konfig();       // dane/konfig.ini
QString shortcuts();    // dane/skróty.ini
QString templates();    // dane/szablony.ini
QString userTools();    // dane/usertools.ini
QString defaultText();  // szablony/zwykły.htm
QString tips();         // dane/tips.kfn
}  // namespace configpaths
