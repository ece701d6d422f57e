// Installs every module library the build has into the main window, in menu order.
#include "vorna_modules.h"

#include "main_window.h"

#if __has_include("markup_module.h")
#include "markup_module.h"
#define VORNA_HAVE_MARKUP
#endif
#if defined(VORNA_HAVE_CONFIG) && __has_include("config_module.h")
#include "config_module.h"
#define VORNA_INSTALL_CONFIG
#endif
#if defined(VORNA_HAVE_TAGS) && __has_include("tags_module.h")
#include "tags_module.h"
#define VORNA_INSTALL_TAGS
#endif
#if defined(VORNA_HAVE_SCRIPTS) && __has_include("scripts_module.h")
#include "scripts_module.h"
#define VORNA_INSTALL_SCRIPTS
#endif

// Each call is compiled in only when its header exists; config, tags and scripts also need their
// VORNA_HAVE_ macro from the build. The calls run in menu order, and the cast to void keeps window
// used when no module is built.
void installModules(MainWindow& window) {
#ifdef VORNA_HAVE_MARKUP
  installMarkupModule(window);
#endif
#ifdef VORNA_INSTALL_CONFIG
  installConfigModule(window);
#endif
#ifdef VORNA_INSTALL_TAGS
  installTagsModule(window);
#endif
#ifdef VORNA_INSTALL_SCRIPTS
  installScriptsModule(window);
#endif
  (void)window;
}
