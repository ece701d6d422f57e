#pragma once
// What "&Zapisz" of the configuration dialog writes, in this order: the default text of a new
// document ("szablony/zwykły.htm"), "dane/konfig.ini", "dane/szablony.ini" and
// "dane/usertools.ini". The first file that cannot be written ends the save with a message
// naming it; the files written before it stay.
#include <QList>
#include <QString>

#include "config/configuration.h"
#include "config/templates.h"
#include "config/user_tools.h"

struct ConfigurationDialogState {
  QString defaultText;
  Configuration configuration;
  QList<TemplateEntry> templates;
  QList<UserTool> tools;
};

bool SaveConfiguration(const ConfigurationDialogState& state, QString* error);
