/* ramka: a toolbar "Ramki" at the left with a button "Ramka" that wraps the selection in
 * <div class="ramka"> ... </div>, and the same under "Wtyczki". */
#include <stdlib.h>
#include <string.h>

#include "plugins/vorna_plugin.h"

static const char kBefore[] = "<div class=\"ramka\">";
static const char kAfter[] = "</div>";

VORNA_PLUGIN_EXPORT bool Ramka(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = vorna_create_object(progid, VORNA_PLUGIN_INTERFACE_VERSION);
  if (!v) return false;
  /* The selection with its length: it may hold the character 0. */
  char* selection = NULL;
  size_t length = 0;
  bool ok = v->vtbl->GetActivSeltextBytes(v, &selection, &length) == VORNA_OK;
  if (ok) {
    const size_t before = strlen(kBefore), after = strlen(kAfter);
    char* wrapped = malloc(before + length + after);
    if (wrapped) {
      memcpy(wrapped, kBefore, before);
      memcpy(wrapped + before, selection, length);
      memcpy(wrapped + before + length, kAfter, after);
      ok = v->vtbl->SetActivSelTextBytes(v, wrapped, before + length + after) == VORNA_OK;
      free(wrapped);
    } else {
      ok = false;
    }
    vorna_free_text(selection);
  }
  v->vtbl->Release(v);
  return ok;
}

VORNA_PLUGIN_EXPORT bool InitPlugin(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = vorna_create_object(progid, VORNA_PLUGIN_INTERFACE_VERSION);
  if (!v) return false;
  int32_t toolbar = 0;
  if (v->vtbl->CreateToolbar(v, 2, "Ramki", &toolbar) == VORNA_OK)
    v->vtbl->CreateButton(v, toolbar, "", "ramka.so", "Ramka", "", "");
  v->vtbl->CreateMenuItem(v, "Main", "Ramka", "ramka.so", "", "", "");
  v->vtbl->Release(v);
  return true;
}

VORNA_PLUGIN_EXPORT bool RunPlugin(const char* progid, int32_t three, int32_t zero) {
  return Ramka(progid, three, zero);
}
