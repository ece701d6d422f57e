/*
 * Writes the four files in a fixed order. The && chain stops at the first writer that fails, which
 * has put its message in *error, and the files written before it stay written.
 */
#include "config/save_configuration.h"

#include "config/configuration_loader.h"
#include "common/text_file.h"
#include "common/text_lines.h"

bool SaveConfiguration(const ConfigurationDialogState& state, QString* error) {
  return textfile::writeLines(configpaths::defaultText(), textlines::split(state.defaultText),
                              error) &&
         configuration::writeKonfigIni(configpaths::konfig(), state.configuration, error) &&
         templates::write(configpaths::templates(), state.templates, error) &&
         usertools::write(configpaths::userTools(), state.tools, error);
}
