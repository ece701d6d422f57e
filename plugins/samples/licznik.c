/* licznik: inserts at the caret a comment with the number of words and characters of the
 * active document, for example "<!-- słów: 120, znaków: 804 -->". The count covers the text
 * without its line breaks; a word is a run of characters between white space. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "plugins/vorna_plugin.h"

static void count(const char* text, size_t length, long* words, long* characters) {
  int inWord = 0;
  *words = 0;
  *characters = 0;
  const unsigned char* end = (const unsigned char*)text + length;
  for (const unsigned char* p = (const unsigned char*)text; p < end; ++p) {
    if ((*p & 0xC0) == 0x80) continue; /* a continuation byte of a UTF-8 letter */
    if (*p == '\r' || *p == '\n') {
      inWord = 0;
      continue;
    }
    ++*characters;
    if (*p == ' ' || *p == '\t') {
      inWord = 0;
    } else if (!inWord) {
      inWord = 1;
      ++*words;
    }
  }
}

VORNA_PLUGIN_EXPORT bool RunPlugin(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = vorna_create_object(progid, VORNA_PLUGIN_INTERFACE_VERSION);
  if (!v) return false;
  /* The text with its length: a document may hold the character 0. */
  char* text = NULL;
  size_t length = 0;
  bool ok = v->vtbl->GetActivTextBytes(v, &text, &length) == VORNA_OK;
  if (ok) {
    long words = 0, characters = 0;
    count(text, length, &words, &characters);
    vorna_free_text(text);
    char comment[128];
    snprintf(comment, sizeof comment, "<!-- słów: %ld, znaków: %ld -->", words, characters);
    ok = v->vtbl->SetActivSelText(v, comment) == VORNA_OK;
  }
  v->vtbl->Release(v);
  return ok;
}

VORNA_PLUGIN_EXPORT bool InitPlugin(const char* progid, int32_t three, int32_t zero) {
  (void)three;
  (void)zero;
  vorna_ivorna* v = vorna_create_object(progid, VORNA_PLUGIN_INTERFACE_VERSION);
  if (!v) return false;
  v->vtbl->CreateMenuItem(v, "Main", "RunPlugin", "licznik.so", "", "", "");
  v->vtbl->Release(v);
  return true;
}
