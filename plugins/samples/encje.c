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

/* The `length` bytes of text with every Polish letter replaced, and their number in *out_length;
 * the caller frees it. The text may hold the character 0: lengths are used, never strlen. */
static char* convert(const char* text, size_t length, size_t* out_length) {
  char* out = malloc(length * 4 + 1); /* two bytes become at most seven */
  if (!out) return NULL;
  const char* end = text + length;
  size_t n = 0;
  while (text < end) {
    int found = -1;
    for (int i = 0; i < 18; ++i) {
      const size_t letter = strlen(kLetters[i]);
      if ((size_t)(end - text) >= letter && memcmp(text, kLetters[i], letter) == 0) found = i;
    }
    if (found >= 0) {
      memcpy(out + n, kReferences[found], strlen(kReferences[found]));
      n += strlen(kReferences[found]);
      text += strlen(kLetters[found]);
    } else {
      out[n++] = *text++;
    }
  }
  out[n] = '\0';
  *out_length = n;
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
  /* The selection with its length, so that a document holding the character 0 passes whole. */
  char* selection = NULL;
  size_t length = 0;
  bool ok = v->vtbl->GetActivSeltextBytes(v, &selection, &length) == VORNA_OK;
  if (ok) {
    size_t converted_length = 0;
    char* converted = convert(selection, length, &converted_length);
    ok = converted &&
         v->vtbl->SetActivSelTextBytes(v, converted, converted_length) == VORNA_OK;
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
