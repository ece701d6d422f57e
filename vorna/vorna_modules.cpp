// Installs every module library into the main window, in menu order.
#include "vorna/vorna_modules.h"

#include "app/main_window.h"
#include "app/markup_module.h"
#include "config/config_module.h"
#include "scripts/scripts_module.h"
#include "tags/tags_module.h"

void installModules(MainWindow& window) {
  installMarkupModule(window);
  installConfigModule(window);
  installTagsModule(window);
  installScriptsModule(window);
}
