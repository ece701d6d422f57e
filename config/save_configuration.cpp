#include "save_configuration.h"

#include "configuration_loader.h"
#include "text_file.h"
#include "text_lines.h"

bool SaveConfiguration(const ConfigurationDialogState& state, QString* error) {
  return textfile::writeLines(configpaths::defaultText(), textlines::split(state.defaultText),
                              error) &&
         configuration::writeKonfigIni(configpaths::konfig(), state.configuration, error) &&
         templates::write(configpaths::templates(), state.templates, error) &&
         usertools::write(configpaths::userTools(), state.tools, error);
}
