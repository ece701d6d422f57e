/* encje: the Polish letters of the selection become HTML character references ("ą" becomes
 * "&#261;"), so that a page reads right whatever code page the browser assumes. Adds the item
 * "ZamienPolskieZnaki" to the menu "Wtyczki" and a button to the toolbar "Wtyczki". */
#include <stdlib.h>
#include <string.h>

#include "plugins/vorna_plugin.h"

static const char* const kLetters[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                       "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
static const char* const kReferences[] = {"&#261;", "&#263;", "&#281;", "&#322;", "&#324;",
                                          "&#243;", "&#347;", "&#378;", "&#380;", "&#260;",
                                          "&#262;", "&#280;", "&#321;", "&#323;", "&#211;",
                                          "&#346;", "&#377;", "&#379;"};

/* The text with every Polish letter replaced; the caller frees it. */
static char* convert(const char* text) {
  size_t size = strlen(text) * 4 + 1; /* two bytes become at most seven */
  char* out = malloc(size);
  if (!out) return NULL;
  size_t n = 0;
  while (*text) {
    int found = -1;
    for (int i = 0; i < 18; ++i)
      if (strncmp(text, kLetters[i], strlen(kLetters[i])) == 0) found = i;
    if (found >= 0) {
      strcpy(out + n, kReferences[found]);
      n += strlen(kReferences[found]);
      text += strlen(kLetters[found]);
    } else {
      out[n++] = *text++;
    }
  }
  out[n] = '\0';
  return out;
}

static vorna_ivorna* open_object(const char* progid) {
  return vorna_create_object(progid, VORNA_PLUGIN_INTERFACE_VERSION);
}

VORNA_PLUGIN_EXPORT bool ZamienPolskieZnaki(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = open_object(progid);
  if (!v) return false;
  char* selection = NULL;
  bool ok = v->vtbl->GetActivSeltext(v, &selection) == VORNA_OK;
  if (ok) {
    char* converted = convert(selection);
    ok = converted && v->vtbl->SetActivSelText(v, converted) == VORNA_OK;
    free(converted);
    vorna_free_text(selection);
  }
  v->vtbl->Release(v);
  return ok;
}

VORNA_PLUGIN_EXPORT bool InitPlugin(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = open_object(progid);
  if (!v) return false;
  v->vtbl->CreateMenuItem(v, "Main", "ZamienPolskieZnaki", "encje.so", "Ctrl+Alt+E", "", "");
  v->vtbl->CreateMenuItem(v, "Edit", "ZamienPolskieZnaki", "encje.so", "", "", "");
  v->vtbl->CreateButton(v, 0, "", "encje.so", "ZamienPolskieZnaki", "", "");
  v->vtbl->Release(v);
  return true;
}

VORNA_PLUGIN_EXPORT bool RunPlugin(const char* progid, int32_t three, int32_t zero) {
  return ZamienPolskieZnaki(progid, three, zero);
}

VORNA_PLUGIN_EXPORT bool ShowInfo(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = open_object(progid);
  if (!v) return false;
  /* [in, out] texts: what we pass stays ours; what comes back is freed with vorna_free_text. */
  char* caption = (char*)"Encje";
  char* message = (char*)"Zamienia polskie litery zaznaczenia na kody HTML (ą na &#261; itd.).";
  int32_t answer = 0;
  if (v->vtbl->Pytaj(v, &caption, &message, 1, 0, 0, &answer) == VORNA_OK) {
    vorna_free_text(caption);
    vorna_free_text(message);
  }
  v->vtbl->Release(v);
  return true;
}
