/* The plug-in interface of vorna, for plug-in authors. A plug-in is a shared object ("*.so") in
 * the folder "wtyczki" beside the program. vorna loads it for each call, calls one exported
 * function by name and unloads it again:
 *
 *   InitPlugin   once at every start of the program
 *   RunPlugin    "Uruchom" on the page "Wtyczki" (or a double click on the plug-in's name)
 *   ShowInfo     the information button of the page "Wtyczki"
 *   any name     given as funcname to CreateMenuItem or CreateButton, when that item is clicked
 *
 * Every such function has the form of vorna_plugin_function. Its first argument is the text
 * "vorna.vorna", valid only during the call; pass it to vorna_create_object() to obtain the
 * automation object, call its operations, and release it before returning. Nothing of the
 * library stays loaded between calls: keep lasting data in files or in the editor.
 *
 * Conventions of the operations:
 *  - every operation returns VORNA_OK (0) or VORNA_FAILED (-1); vorna_error_message() then says
 *    why, in Polish, and the results were not written;
 *  - texts are zero-terminated UTF-8; multi-line texts use CR LF between lines, and a list of
 *    lines (open documents, project, "Listy") ends with CR LF after its last line;
 *  - a document may hold the character 0, which a zero-terminated text cannot carry: the
 *    operations that give a document's text (GetActivText, GetActivSeltext, GetOpenText) then
 *    fail with a message rather than give part of it. Their "...Bytes" forms at the end of the
 *    table (interface version 2) carry any text with its length in bytes, both ways;
 *  - a text [in, out] parameter is a char**: *p holds the text passed in (NULL for empty) and,
 *    on success, is replaced by a new text that the plug-in frees with vorna_free_text(); the
 *    text passed in still belongs to the plug-in;
 *  - a long [in, out] parameter is an int32_t*;
 *  - text positions count characters from 1, a line break counting 2.
 *
 * The table of operations has 67 slots: the three of the basic interface, the four of the
 * dispatch interface (calls by name), the 54 operations, then the six "...Bytes" forms of the
 * operations on document texts. Version 1 of the interface is the first 61 slots; a plug-in built
 * for version 1 keeps working unchanged.
 */
#ifndef VORNA_PLUGIN_H
#define VORNA_PLUGIN_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the table below changes: a host serves every version up to its own, so a
 * plug-in built for an older one keeps working, and one built for a newer version is refused
 * (vorna_create_object gives NULL) instead of calling slots the host lacks. Version 2 added the
 * "...Bytes" slots. */
#define VORNA_PLUGIN_INTERFACE_VERSION 2

#define VORNA_PROGID "vorna.vorna"
#define VORNA_OK 0
#define VORNA_FAILED (-1)

#if defined(__GNUC__)
#define VORNA_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define VORNA_PLUGIN_EXPORT
#endif

/* The form of every function a plug-in exports: ("vorna.vorna", 3, 0); the result is ignored. */
typedef bool (*vorna_plugin_function)(const char* progid, int32_t three, int32_t zero);

typedef struct vorna_ivorna vorna_ivorna;

/* One argument or result of a call by name (invoke). */
typedef enum vorna_value_type {
  VORNA_EMPTY = 0,
  VORNA_LONG = 1,
  VORNA_TEXT = 2
} vorna_value_type;

typedef struct vorna_value {
  vorna_value_type type;
  int32_t long_value;
  /* A text passed in (owned by the caller). */
  const char* text;
  /* A text given back for an [in, out] argument or a result: free it with vorna_free_text(). */
  char* result_text;
} vorna_value;

/* invoke flags: a method call, a property read, a property write. */
#define VORNA_INVOKE_METHOD 1
#define VORNA_INVOKE_GET 2
#define VORNA_INVOKE_PUT 4

typedef struct vorna_ivorna_vtbl {
  /* The basic interface. */
  int32_t (*QueryInterface)(vorna_ivorna* self, const char* interface_name, void** object);
  uint32_t (*AddRef)(vorna_ivorna* self);
  uint32_t (*Release)(vorna_ivorna* self);
  /* The dispatch interface. No type information is offered: GetTypeInfoCount gives 0. */
  int32_t (*GetTypeInfoCount)(vorna_ivorna* self, int32_t* count);
  int32_t (*GetTypeInfo)(vorna_ivorna* self, int32_t index, void** info);
  /* The dispatch identifiers of operation names (exact case); -1 for an unknown name, and then
   * the call fails. */
  int32_t (*GetIDsOfNames)(vorna_ivorna* self, const char* const* names, int32_t count,
                           int32_t* dispids);
  /* Calls an operation by dispatch identifier. The arguments in the order of the operation;
   * [in, out] arguments get their result_text or long_value on success; a property read
   * writes *result. */
  int32_t (*Invoke)(vorna_ivorna* self, int32_t dispid, int32_t flags, vorna_value* args,
                    int32_t arg_count, vorna_value* result);

  /* The 54 operations. */
  int32_t (*GetActivSeltext)(vorna_ivorna* self, char** a);
  int32_t (*SetActivSelText)(vorna_ivorna* self, const char* a);
  int32_t (*GetOpenList)(vorna_ivorna* self, char** a);
  int32_t (*GetProjectList)(vorna_ivorna* self, char** a, char** b);
  int32_t (*GetActivText)(vorna_ivorna* self, char** a);
  int32_t (*SetActivText)(vorna_ivorna* self, const char* a);
  int32_t (*GetOpenCount)(vorna_ivorna* self, int32_t* a);
  int32_t (*GetOpenText)(vorna_ivorna* self, int32_t nr, char** a);
  int32_t (*SetOpenText)(vorna_ivorna* self, int32_t nr, const char* a);
  int32_t (*SetProjectList)(vorna_ivorna* self, const char* a);
  int32_t (*OpenFile)(vorna_ivorna* self, const char* a);
  int32_t (*GetPath)(vorna_ivorna* self, char** a);
  int32_t (*GetActivSelStart)(vorna_ivorna* self, int32_t* a);
  int32_t (*SetActivSelStart)(vorna_ivorna* self, int32_t a);
  int32_t (*SetActivSelEnd)(vorna_ivorna* self, int32_t a);
  int32_t (*GetActivSelEnd)(vorna_ivorna* self, int32_t* a);
  int32_t (*ActivClose)(vorna_ivorna* self, int32_t* a, int32_t* b, int32_t* c);
  int32_t (*ActivGetName)(vorna_ivorna* self, char** a);
  int32_t (*SaveAll)(vorna_ivorna* self);
  int32_t (*CloseAll)(vorna_ivorna* self, int32_t* a, int32_t* b);
  int32_t (*CloseProgram)(vorna_ivorna* self, int32_t* a, int32_t* b);
  int32_t (*GetStyl)(vorna_ivorna* self, char** a);
  int32_t (*GetScript)(vorna_ivorna* self, char** a);
  int32_t (*GetWebAdress)(vorna_ivorna* self, char** a);
  int32_t (*GetAutorEmail)(vorna_ivorna* self, char** a);
  int32_t (*Pytaj)(vorna_ivorna* self, char** a, char** b, int32_t c, int32_t d, int32_t e,
                   int32_t* f);
  int32_t (*GetBrowsers)(vorna_ivorna* self, char** a, char** b, char** c);
  int32_t (*CreateMenuItem)(vorna_ivorna* self, const char* where, const char* funcname,
                            const char* dllname, const char* shorcut, const char* res1,
                            const char* res2);
  int32_t (*SaveFile)(vorna_ivorna* self, int32_t* a, int32_t* b);
  int32_t (*Closefile)(vorna_ivorna* self, int32_t a, int32_t* b, int32_t* c);
  int32_t (*CreateButton)(vorna_ivorna* self, int32_t tlb_id, const char* glyph,
                          const char* dllname, const char* funcname, const char* res1,
                          const char* res2);
  int32_t (*GetFileList)(vorna_ivorna* self, char** a);
  int32_t (*GetDirName)(vorna_ivorna* self, char** a);
  int32_t (*SetDir)(vorna_ivorna* self, const char* a);
  int32_t (*SaveFileAs)(vorna_ivorna* self, int32_t a, const char* b, int32_t c);
  int32_t (*ActivSave)(vorna_ivorna* self, int32_t a, int32_t* b);
  int32_t (*ActivSaveAs)(vorna_ivorna* self, const char* a, int32_t* b);
  int32_t (*CreateToolbar)(vorna_ivorna* self, int32_t position, const char* name,
                           int32_t* tlb_id);
  int32_t (*GetExecutor)(vorna_ivorna* self, char** a);
  int32_t (*HideAll)(vorna_ivorna* self);
  int32_t (*ShowAll)(vorna_ivorna* self);
  int32_t (*SetActiv)(vorna_ivorna* self, int32_t index);
  int32_t (*ViewActivInternal)(vorna_ivorna* self);
  int32_t (*ActivUndo)(vorna_ivorna* self);
  int32_t (*ActivRedo)(vorna_ivorna* self);
  int32_t (*GetMegaItems)(vorna_ivorna* self, char** a0, char** a1, char** a2, char** a3,
                          char** a4, char** a5, char** a6, char** a7, char** a8, char** a9);
  int32_t (*SetMegaItems)(vorna_ivorna* self, const char* a0, const char* a1, const char* a2,
                          const char* a3, const char* a4, const char* a5, const char* a6,
                          const char* a7, const char* a8, const char* a9);
  int32_t (*get_LastOp)(vorna_ivorna* self, char** result);
  int32_t (*put_LastOp)(vorna_ivorna* self, const char* value);
  int32_t (*get_LastErrCode)(vorna_ivorna* self, int32_t* result);
  int32_t (*put_LastErrCode)(vorna_ivorna* self, int32_t value);
  int32_t (*get_ListItems)(vorna_ivorna* self, char** result);
  int32_t (*put_ListItems)(vorna_ivorna* self, const char* value);
  int32_t (*RunExpert)(vorna_ivorna* self, char** a, char** b);

  /* Version 2: the document texts with their lengths in bytes, so that a text holding the
   * character 0 passes whole. A text given back (*a) is followed by a 0 after its *length bytes
   * and is freed with vorna_free_text(); a text passed in is read for exactly `length` bytes. */
  int32_t (*GetActivSeltextBytes)(vorna_ivorna* self, char** a, size_t* length);
  int32_t (*SetActivSelTextBytes)(vorna_ivorna* self, const char* a, size_t length);
  int32_t (*GetActivTextBytes)(vorna_ivorna* self, char** a, size_t* length);
  int32_t (*SetActivTextBytes)(vorna_ivorna* self, const char* a, size_t length);
  int32_t (*GetOpenTextBytes)(vorna_ivorna* self, int32_t nr, char** a, size_t* length);
  int32_t (*SetOpenTextBytes)(vorna_ivorna* self, int32_t nr, const char* a, size_t length);
} vorna_ivorna_vtbl;

struct vorna_ivorna {
  const vorna_ivorna_vtbl* vtbl;
};

/* Functions of the host, resolved when vorna loads the plug-in. */

/* A new reference to the automation object for the identifier "vorna.vorna" and the interface
 * version the plug-in was built for; NULL for another identifier or a version the host does not
 * serve (one newer than its own). Release it with self->vtbl->Release(self). */
vorna_ivorna* vorna_create_object(const char* progid, int32_t interface_version);
/* The message of the last operation that failed, UTF-8, valid until the next operation. */
const char* vorna_error_message(void);
/* Frees a text the host gave back. */
void vorna_free_text(char* text);

#ifdef __cplusplus
}
#endif

#endif
