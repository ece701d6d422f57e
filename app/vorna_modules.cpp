// Installs every module library the build has into the main window, in menu order.
#include "vorna_modules.h"

#include "main_window.h"

#if __has_include("markup_module.h")
#include "markup_module.h"
#define VORNA_HAVE_MARKUP
#endif
#ifdef VORNA_HAVE_CONFIG
#include "config_module.h"
#endif
#ifdef VORNA_HAVE_TAGS
#include "tags_module.h"
#endif
#ifdef VORNA_HAVE_SCRIPTS
#include "scripts_module.h"
#endif

void installModules(MainWindow& window) {
#ifdef VORNA_HAVE_MARKUP
  installMarkupModule(window);
#endif
#ifdef VORNA_HAVE_CONFIG
  installConfigModule(window);
#endif
#ifdef VORNA_HAVE_TAGS
  installTagsModule(window);
#endif
#ifdef VORNA_HAVE_SCRIPTS
  installScriptsModule(window);
#endif
  (void)window;
}
