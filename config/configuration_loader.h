#pragma once
// Applies "dane/konfig.ini", "dane/skróty.ini", "dane/szablony.ini" and "dane/usertools.ini"
// of the program folder to the main window, in a fixed order. A colour value that cannot be
// read stops the load at that key: what was applied before stays, the rest is skipped.
#include <QString>
#include <QStringList>

class ConfigurationTarget;

inline const QString kConfigurationLoadFailed =
    QStringLiteral("Nie mogę załadować konfiguracji!");

struct ConfigurationLoadResult {
  bool ok = true;
  QString failedKey;   // the colour key that stopped the load, e.g. "com_bg"
  // Files that could not be read and counts beyond their bound: Polish messages naming the file.
  QStringList problems;
};

ConfigurationLoadResult LoadConfiguration(ConfigurationTarget& target);
// The "Szablony" menu from "dane/szablony.ini".
// Both return a Polish message when the file could not be used (empty otherwise).
QString BuildTemplatesMenu(ConfigurationTarget& target);
// The "&Własne" menu from "dane/usertools.ini".
QString BuildUserToolsMenu(ConfigurationTarget& target);

namespace configpaths {
QString konfig();       // dane/konfig.ini
QString shortcuts();    // dane/skróty.ini
QString templates();    // dane/szablony.ini
QString userTools();    // dane/usertools.ini
QString defaultText();  // szablony/zwykły.htm
QString tips();         // dane/tips.kfn
}  // namespace configpaths
