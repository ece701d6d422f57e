#include "config/configuration_loader.h"

#include "config/color_value.h"
#include "config/configuration.h"
#include "config/configuration_target.h"
#include "common/ini_file.h"
#include "common/program_dir.h"
#include "app/shortcut_groups.h"

namespace configpaths {
QString konfig() { return programdir::file(QStringLiteral("dane/konfig.ini")); }
QString shortcuts() { return programdir::file(QStringLiteral("dane/skróty.ini")); }
QString templates() { return programdir::file(QStringLiteral("dane/szablony.ini")); }
QString userTools() { return programdir::file(QStringLiteral("dane/usertools.ini")); }
QString defaultText() { return programdir::file(QStringLiteral("szablony/zwykły.htm")); }
QString tips() { return programdir::file(QStringLiteral("dane/tips.kfn")); }
}  // namespace configpaths

namespace {

bool applyGeneral(const IniFile& ini, ConfigurationTarget& target) {
  const QString general = QStringLiteral("GENERAL");
  for (int i = 1; i <= 3; ++i)
    target.setBrowserPath(i, ini.readString(general, QStringLiteral("browser%1").arg(i)));
  // Each toolbar is set to match its key, so a reload after the dialog saves gives the same
  // toolbars as a fresh start.
  for (int i = 0; i < kToolbarKeyCount; ++i) {
    const QString value = ini.readString(general, QStringLiteral("tlb%1").arg(i), QStringLiteral("N"));
    target.setPanelShown(i, value != QLatin1String("N"));
  }
  target.setRecoveryInterval(configuration::recoverySeconds(ini));
  target.setLivePreview(configuration::livePreview(ini));
  target.setSpelling(configuration::spelling(ini));
  target.setTagClosing(configuration::closeTags(ini));
  target.setPageDefaults(configuration::defaultCodePage(ini), configuration::lineEndRule(ini));
  target.setReopenDocuments(configuration::reopenDocuments(ini));
  return true;
}

bool applyFonts(const IniFile& ini, ConfigurationTarget& target, QString* failedKey) {
  const QString fonts = QStringLiteral("FONTY");
  target.setEditorFont(ini.readString(fonts, QStringLiteral("fontname"), QStringLiteral("Courier")),
                       ini.readInteger(fonts, QStringLiteral("fontsize"), 10));
  const auto colour = [&](const QString& key, const char* def) -> std::optional<quint32> {
    const std::optional<quint32> value =
        colorvalue::parse(ini.readString(fonts, key, QLatin1String(def)));
    if (!value) *failedKey = key;
    return value;
  };
  for (HtmlTokenClass tokenClass : configuration::loadOrder()) {
    const QString prefix = htmlTokenClassPrefix(tokenClass);
    const std::optional<quint32> fg = colour(prefix + QStringLiteral("_cl"), "clBlack");
    if (!fg) return false;
    const std::optional<quint32> bg = colour(prefix + QStringLiteral("_bg"), "clWhite");
    if (!bg) return false;
    const int style = ini.readInteger(fonts, prefix + QStringLiteral("_stl"), 0);
    target.setClassStyle(tokenClass, *fg, *bg, style);
  }
  return true;
}

// Returns the message of a file that exists but could not be read.
QString applyShortcuts(ConfigurationTarget& target) {
  const IniFile ini(configpaths::shortcuts());
  for (const ShortcutGroup& group : shortcutGroups()) {
    const int count = target.groupCommandCount(group.section);
    // A missing key clears the command's shortcut, the built-in ones included; but a command
    // added to the group later keeps its built-in key until the file names one for it (a file
    // written before it existed knows nothing of it).
    for (int i = 0; i < count; ++i) {
      const std::optional<QString> value = ini.value(group.section, QString::number(i));
      if (!value && group.addedFrom >= 0 && i >= group.addedFrom) continue;
      target.setGroupShortcut(group.section, i,
                              ini.readInteger(group.section, QString::number(i), 0));
    }
  }
  return ini.errorString();
}

}  // namespace

ConfigurationLoadResult LoadConfiguration(ConfigurationTarget& target) {
  ConfigurationLoadResult result;
  const IniFile konfig(configpaths::konfig());
  // A file that exists but cannot be read (a pipe, a device, a read error) gives the defaults,
  // as a missing one does, and says so.
  if (!konfig.errorString().isEmpty()) result.problems << konfig.errorString();
  applyGeneral(konfig, target);
  if (!applyFonts(konfig, target, &result.failedKey)) {
    result.ok = false;
    return result;
  }
  const QString shortcutsProblem = applyShortcuts(target);
  for (const QString& problem :
       {shortcutsProblem, BuildTemplatesMenu(target), BuildUserToolsMenu(target)})
    if (!problem.isEmpty()) result.problems << problem;
  return result;
}

QString BuildTemplatesMenu(ConfigurationTarget& target) {
  QString problem;
  target.setTemplates(templates::read(configpaths::templates(), &problem));
  return problem;
}

QString BuildUserToolsMenu(ConfigurationTarget& target) {
  QString problem;
  target.setUserTools(usertools::read(configpaths::userTools(), &problem));
  return problem;
}
