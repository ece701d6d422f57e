// The automation object as plug-ins see it: the C table of plugins/vorna_plugin.h over the one
// Automation of the program. Each vorna_create_object() gives a new reference-counted object;
// all of them forward to the same Automation and share its bookkeeping.
#include "automation/plugin_interface.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "automation/automation.h"
#include "plugins/vorna_plugin.h"

namespace {

// Becomes null once the Automation is destroyed. Every entry point reads it through current() and
// fails with noHost() in that case, so no call reaches a deleted object.
QPointer<Automation> g_automation;
// The text that vorna_error_message hands out. There is one buffer for the whole process: each
// failure that sets a message overwrites it, and successes leave it as it was.
QByteArray g_message;

Automation* current() { return g_automation.data(); }

// Used when no Automation was installed or it has been destroyed.
int32_t noHost() {
  g_message = QByteArray("Obiekt automatyzacji programu VORNA nie jest dostępny.");
  return VORNA_FAILED;
}

// Copies the Automation's own reason as UTF-8, so that vorna_error_message can point into it.
int32_t failed(Automation* host) {
  g_message = host->errorMessage().toUtf8();
  return VORNA_FAILED;
}

// A null pointer reads as an empty text, so a plug-in may pass null to mean nothing.
QString in(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// A text passed in with its length; false (with the message) when it cannot be read.
bool inBytes(const char* text, size_t length, QString* out) {
  // A page larger than this is no page (and its UTF-16 form would not fit a QString).
  constexpr size_t kLongest = size_t(1) << 30;
  // Null with a length of zero is accepted and reads as an empty text.
  if (!text && length > 0) {
    g_message = QByteArray("Podano długość tekstu, ale nie podano tekstu.");
    return false;
  }
  // kLongest is 2^30 = 1073741824 bytes. One byte more is refused, and the message gives both
  // numbers.
  if (length > kLongest) {
    g_message = QByteArray("Tekst jest za długi: ma ") + QByteArray::number(quint64(length)) +
                " bajtów, a przyjmuję najwyżej " + QByteArray::number(quint64(kLongest)) + ".";
    return false;
  }
  *out = QString::fromUtf8(text, qsizetype(length));
  return true;
}

// A copy of the UTF-8 bytes of a text, followed by a 0, for the plug-in to free.
char* copyText(const QByteArray& bytes) {
  // Copies size + 1 bytes: QByteArray keeps a 0 after its data, so the copy comes out terminated.
  // The memory comes from malloc to match the free in vorna_free_text; when malloc fails, the slot
  // receives null.
  char* copy = static_cast<char*>(std::malloc(size_t(bytes.size()) + 1));
  if (copy) std::memcpy(copy, bytes.constData(), size_t(bytes.size()) + 1);
  return copy;
}

// The [in, out] texts of an operation that worked: the plug-in's own texts are left to it, the
// results are new copies. A zero-terminated text cannot hold the character 0: when one of the
// results does, none is given and the operation fails, rather than hand over part of a text
// (a plug-in that writes back what it was given would lose the rest of the document).
int32_t give(std::initializer_list<std::pair<char**, QString>> results) {
  // All results are checked before any is written. A failure therefore changes no slot and
  // allocates nothing.
  for (const auto& result : results) {
    if (!result.second.contains(QChar(0))) continue;
    g_message = QByteArray(
        "Tekst zawiera znak o kodzie 0, którego tekst zakończony zerem nie przeniesie w całości, "
        "więc nie został przekazany. Operacje „…Bytes” przekazują go cały.");
    return VORNA_FAILED;
  }
  // A null slot means the plug-in does not want that result, and nothing is allocated for it.
  for (const auto& result : results)
    if (result.first) *result.first = copyText(result.second.toUtf8());
  return VORNA_OK;
}

// A result text with its length in bytes.
int32_t giveBytes(char** slot, size_t* length, const QString& text) {
  // Unlike give, this passes a 0 inside the text through whole, because the length says where the
  // text ends.
  if (!slot || !length) {
    g_message = QByteArray("Nie podano miejsca na tekst albo na jego długość.");
    return VORNA_FAILED;
  }
  // Example: "żółw" is 7 bytes, so *length is 7 and the copy holds 8 bytes including the final 0.
  // When the allocation fails, *slot is null and *length is 0.
  const QByteArray bytes = text.toUtf8();
  *slot = copyText(bytes);
  *length = *slot ? size_t(bytes.size()) : 0;
  return VORNA_OK;
}

// The table pointer must stay the first member, because AddRef and Release cast the vorna_ivorna*
// that plug-ins hold back to Object*.
struct Object {
  vorna_ivorna base;
  // Atomic, so AddRef and Release called from different threads still keep the count right.
  std::atomic<uint32_t> references;
};

// Each of the three accepted names gives back the same object with one more reference, which the
// caller must Release. Any other name leaves *object null.
int32_t c_QueryInterface(vorna_ivorna* self, const char* name, void** object) {
  if (!object) return VORNA_FAILED;
  *object = nullptr;
  // A null name fails with *object already cleared.
  if (!name) return VORNA_FAILED;
  const QByteArray wanted(name);
  if (wanted != "Ivorna" && wanted != "IDispatch" && wanted != "IUnknown") return VORNA_FAILED;
  self->vtbl->AddRef(self);
  *object = self;
  return VORNA_OK;
}

// Returns the count after the increment.
uint32_t c_AddRef(vorna_ivorna* self) { return ++reinterpret_cast<Object*>(self)->references; }

// Returns the count left after the release. At 0 the object is deleted and self must not be used
// again. Each object owns nothing but its count, so deleting it leaves the Automation and the
// other objects untouched.
uint32_t c_Release(vorna_ivorna* self) {
  auto* object = reinterpret_cast<Object*>(self);
  const uint32_t left = --object->references;
  if (left == 0) delete object;
  return left;
}

// The object offers no type information: the count is 0, and a null count pointer is accepted.
int32_t c_GetTypeInfoCount(vorna_ivorna*, int32_t* count) {
  if (count) *count = 0;
  return VORNA_OK;
}

// Fails every time; the out pointer is still set to null first, so the caller never reads an old
// value.
int32_t c_GetTypeInfo(vorna_ivorna*, int32_t, void** info) {
  if (info) *info = nullptr;
  g_message = QByteArray("Obiekt automatyzacji nie udostępnia opisu typów.");
  return VORNA_FAILED;
}

// The signature has one letter per argument, so its length is the number of arguments Invoke
// expects. An upper-case letter marks a slot that is written back after success.
struct Operation {
  int dispid;
  const char* name;
  const char* signature;  // s text in, S text in/out, i long in, I long in/out
};

// The order of entries does not matter, because both lookups scan the whole table by name or by
// number. Numbers 20, 51 and 52 are absent because ListItems, LastOp and LastErrCode are
// properties that GetIDsOfNames and Invoke handle separately.
const Operation kOperations[] = {
    {1, "GetActivSeltext", "S"},
    {2, "SetActivSelText", "s"},
    {3, "GetOpenList", "S"},
    {4, "GetProjectList", "SS"},
    {5, "GetActivText", "S"},
    {6, "SetActivText", "s"},
    {7, "GetOpenCount", "I"},
    {8, "GetOpenText", "iS"},
    {9, "SetOpenText", "is"},
    {10, "SetProjectList", "s"},
    {11, "OpenFile", "s"},
    {12, "GetPath", "S"},
    {13, "GetActivSelStart", "I"},
    {14, "SetActivSelStart", "i"},
    {15, "SetActivSelEnd", "i"},
    {16, "GetActivSelEnd", "I"},
    {17, "ActivClose", "III"},
    {19, "ActivGetName", "S"},
    {21, "SaveAll", ""},
    {22, "CloseAll", "II"},
    {23, "CloseProgram", "II"},
    {24, "GetStyl", "S"},
    {25, "GetScript", "S"},
    {26, "GetWebAdress", "S"},
    {27, "GetAutorEmail", "S"},
    {28, "Pytaj", "SSiiiI"},
    {29, "GetBrowsers", "SSS"},
    {30, "CreateMenuItem", "ssssss"},
    {31, "SaveFile", "II"},
    {32, "Closefile", "iII"},
    {33, "CreateButton", "isssss"},
    {34, "GetFileList", "S"},
    {35, "GetDirName", "S"},
    {36, "SetDir", "s"},
    {37, "SaveFileAs", "isi"},
    {39, "ActivSave", "iI"},
    {40, "ActivSaveAs", "sI"},
    {18, "CreateToolbar", "isI"},
    {38, "GetExecutor", "S"},
    {41, "HideAll", ""},
    {42, "ShowAll", ""},
    {43, "SetActiv", "i"},
    {44, "ViewActivInternal", ""},
    {45, "ActivUndo", ""},
    {46, "ActivRedo", ""},
    {47, "GetMegaItems", "SSSSSSSSSS"},
    {48, "SetMegaItems", "ssssssssss"},
    {49, "RunExpert", "SS"},
};

// Only the first name is looked up as a member. Any further name, such as an argument name, keeps
// -1, so a call with more than one name fails. Example: {"OpenFile"} gives 11 and succeeds;
// {"OpenFile", "path"} gives 11 and -1 and fails, naming "OpenFile".
int32_t c_GetIDsOfNames(vorna_ivorna*, const char* const* names, int32_t count, int32_t* dispids) {
  if (!names || !dispids || count < 1) return VORNA_FAILED;
  bool all = true;
  for (int32_t n = 0; n < count; ++n) {
    dispids[n] = -1;
    if (!names[n]) {
      all = false;
      continue;
    }
    const QByteArray name(names[n]);
    if (n == 0) {
      // Matching is exact and case-sensitive, so "openfile" is not found.
      for (const Operation& op : kOperations)
        if (name == op.name) dispids[n] = op.dispid;
      if (name == "LastOp") dispids[n] = 51;
      if (name == "LastErrCode") dispids[n] = 52;
      if (name == "ListItems") dispids[n] = 20;
    }
    if (dispids[n] < 0) all = false;
  }
  // The message names the first name even when a later one was the unknown one. When the first
  // name is null, it names nothing.
  if (!all) {
    g_message = QByteArray("Obiekt automatyzacji nie zna nazwy ") +
                QByteArray(names[0] ? names[0] : "") + ".";
    return VORNA_FAILED;
  }
  return VORNA_OK;
}

// The text operations below follow one pattern. Whatever the plug-in's slot points to is read as
// the starting value, and the Automation may replace it. On success, give stores a new malloc'd
// copy in the slot, which the plug-in frees with vorna_free_text. On failure the slot is left as
// it was.
int32_t c_GetActivSeltext(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  // A null slot and a slot holding a null text both start as an empty text.
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetActivSeltext(a_v)) return failed(host);
  return give({{a, a_v}});
}

// The set operations read the text as UTF-8 up to its first 0. The Bytes forms further down carry
// texts that contain 0.
int32_t c_SetActivSelText(vorna_ivorna*, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetActivSelText(in(a))) return failed(host);
  return VORNA_OK;
}

int32_t c_GetOpenList(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetOpenList(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetProjectList(vorna_ivorna*, char** a, char** b) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  QString b_v = in(b ? *b : nullptr);
  if (!host->GetProjectList(a_v, b_v)) return failed(host);
  return give({{a, a_v}, {b, b_v}});
}

int32_t c_GetActivText(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetActivText(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_SetActivText(vorna_ivorna*, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetActivText(in(a))) return failed(host);
  return VORNA_OK;
}

// Number slots follow the same pattern. A null pointer starts at 0 and gets nothing back, and the
// number is written only when the operation succeeded.
int32_t c_GetOpenCount(vorna_ivorna*, int32_t* a) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  if (!host->GetOpenCount(a_v)) return failed(host);
  if (a) *a = a_v;
  return VORNA_OK;
}

int32_t c_GetOpenText(vorna_ivorna*, int32_t nr, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  // nr goes to the Automation unchanged, both from a direct table call and from Invoke, where it
  // comes from args[0].long_value.
  if (!host->GetOpenText(nr, a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_SetOpenText(vorna_ivorna*, int32_t nr, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetOpenText(nr, in(a))) return failed(host);
  return VORNA_OK;
}

int32_t c_SetProjectList(vorna_ivorna*, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetProjectList(in(a))) return failed(host);
  return VORNA_OK;
}

int32_t c_OpenFile(vorna_ivorna*, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->OpenFile(in(a))) return failed(host);
  return VORNA_OK;
}

int32_t c_GetPath(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetPath(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetActivSelStart(vorna_ivorna*, int32_t* a) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  if (!host->GetActivSelStart(a_v)) return failed(host);
  if (a) *a = a_v;
  return VORNA_OK;
}

int32_t c_SetActivSelStart(vorna_ivorna*, int32_t a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetActivSelStart(a)) return failed(host);
  return VORNA_OK;
}

int32_t c_SetActivSelEnd(vorna_ivorna*, int32_t a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetActivSelEnd(a)) return failed(host);
  return VORNA_OK;
}

int32_t c_GetActivSelEnd(vorna_ivorna*, int32_t* a) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  if (!host->GetActivSelEnd(a_v)) return failed(host);
  if (a) *a = a_v;
  return VORNA_OK;
}

// Three in/out numbers. Each is read before the call, and all three are written back together,
// only after success.
int32_t c_ActivClose(vorna_ivorna*, int32_t* a, int32_t* b, int32_t* c) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  int b_v = b ? *b : 0;
  int c_v = c ? *c : 0;
  if (!host->ActivClose(a_v, b_v, c_v)) return failed(host);
  if (a) *a = a_v;
  if (b) *b = b_v;
  if (c) *c = c_v;
  return VORNA_OK;
}

int32_t c_ActivGetName(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->ActivGetName(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_SaveAll(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SaveAll()) return failed(host);
  return VORNA_OK;
}

int32_t c_CloseAll(vorna_ivorna*, int32_t* a, int32_t* b) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  int b_v = b ? *b : 0;
  if (!host->CloseAll(a_v, b_v)) return failed(host);
  if (a) *a = a_v;
  if (b) *b = b_v;
  return VORNA_OK;
}

int32_t c_CloseProgram(vorna_ivorna*, int32_t* a, int32_t* b) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  int b_v = b ? *b : 0;
  if (!host->CloseProgram(a_v, b_v)) return failed(host);
  if (a) *a = a_v;
  if (b) *b = b_v;
  return VORNA_OK;
}

int32_t c_GetStyl(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetStyl(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetScript(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetScript(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetWebAdress(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetWebAdress(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetAutorEmail(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetAutorEmail(a_v)) return failed(host);
  return give({{a, a_v}});
}

// c, d and e are plain inputs. f is written only after both texts were handed over, so a text that
// holds a 0 leaves f unchanged as well.
int32_t c_Pytaj(vorna_ivorna*, char** a, char** b, int32_t c, int32_t d, int32_t e, int32_t* f) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  QString b_v = in(b ? *b : nullptr);
  int f_v = f ? *f : 0;
  if (!host->Pytaj(a_v, b_v, c, d, e, f_v)) return failed(host);
  // give has already set the message, and both text slots are still untouched.
  if (give({{a, a_v}, {b, b_v}}) != VORNA_OK) return VORNA_FAILED;
  if (f) *f = f_v;
  return VORNA_OK;
}

int32_t c_GetBrowsers(vorna_ivorna*, char** a, char** b, char** c) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  QString b_v = in(b ? *b : nullptr);
  QString c_v = in(c ? *c : nullptr);
  if (!host->GetBrowsers(a_v, b_v, c_v)) return failed(host);
  return give({{a, a_v}, {b, b_v}, {c, c_v}});
}

int32_t c_CreateMenuItem(vorna_ivorna*, const char* where, const char* funcname,
                         const char* dllname, const char* shorcut, const char* res1,
                         const char* res2) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->CreateMenuItem(in(where), in(funcname), in(dllname), in(shorcut), in(res1), in(res2)))
    return failed(host);
  return VORNA_OK;
}

int32_t c_SaveFile(vorna_ivorna*, int32_t* a, int32_t* b) {
  Automation* host = current();
  if (!host) return noHost();
  int a_v = a ? *a : 0;
  int b_v = b ? *b : 0;
  if (!host->SaveFile(a_v, b_v)) return failed(host);
  if (a) *a = a_v;
  if (b) *b = b_v;
  return VORNA_OK;
}

int32_t c_Closefile(vorna_ivorna*, int32_t a, int32_t* b, int32_t* c) {
  Automation* host = current();
  if (!host) return noHost();
  int b_v = b ? *b : 0;
  int c_v = c ? *c : 0;
  if (!host->Closefile(a, b_v, c_v)) return failed(host);
  if (b) *b = b_v;
  if (c) *c = c_v;
  return VORNA_OK;
}

int32_t c_CreateButton(vorna_ivorna*, int32_t tlb_id, const char* glyph, const char* dllname,
                       const char* funcname, const char* res1, const char* res2) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->CreateButton(tlb_id, in(glyph), in(dllname), in(funcname), in(res1), in(res2)))
    return failed(host);
  return VORNA_OK;
}

int32_t c_GetFileList(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetFileList(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_GetDirName(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetDirName(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_SetDir(vorna_ivorna*, const char* a) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetDir(in(a))) return failed(host);
  return VORNA_OK;
}

int32_t c_SaveFileAs(vorna_ivorna*, int32_t a, const char* b, int32_t c) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SaveFileAs(a, in(b), c)) return failed(host);
  return VORNA_OK;
}

int32_t c_ActivSave(vorna_ivorna*, int32_t a, int32_t* b) {
  Automation* host = current();
  if (!host) return noHost();
  int b_v = b ? *b : 0;
  if (!host->ActivSave(a, b_v)) return failed(host);
  if (b) *b = b_v;
  return VORNA_OK;
}

int32_t c_ActivSaveAs(vorna_ivorna*, const char* a, int32_t* b) {
  Automation* host = current();
  if (!host) return noHost();
  int b_v = b ? *b : 0;
  if (!host->ActivSaveAs(in(a), b_v)) return failed(host);
  if (b) *b = b_v;
  return VORNA_OK;
}

int32_t c_CreateToolbar(vorna_ivorna*, int32_t position, const char* name, int32_t* tlb_id) {
  Automation* host = current();
  if (!host) return noHost();
  int tlb_id_v = tlb_id ? *tlb_id : 0;
  if (!host->CreateToolbar(position, in(name), tlb_id_v)) return failed(host);
  if (tlb_id) *tlb_id = tlb_id_v;
  return VORNA_OK;
}

int32_t c_GetExecutor(vorna_ivorna*, char** a) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  if (!host->GetExecutor(a_v)) return failed(host);
  return give({{a, a_v}});
}

int32_t c_HideAll(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->HideAll()) return failed(host);
  return VORNA_OK;
}

int32_t c_ShowAll(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->ShowAll()) return failed(host);
  return VORNA_OK;
}

int32_t c_SetActiv(vorna_ivorna*, int32_t index) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetActiv(index)) return failed(host);
  return VORNA_OK;
}

int32_t c_ViewActivInternal(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->ViewActivInternal()) return failed(host);
  return VORNA_OK;
}

int32_t c_ActivUndo(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->ActivUndo()) return failed(host);
  return VORNA_OK;
}

int32_t c_ActivRedo(vorna_ivorna*) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->ActivRedo()) return failed(host);
  return VORNA_OK;
}

int32_t c_GetMegaItems(vorna_ivorna*, char** a0, char** a1, char** a2, char** a3, char** a4,
                       char** a5, char** a6, char** a7, char** a8, char** a9) {
  Automation* host = current();
  if (!host) return noHost();
  QString a0_v = in(a0 ? *a0 : nullptr);
  QString a1_v = in(a1 ? *a1 : nullptr);
  QString a2_v = in(a2 ? *a2 : nullptr);
  QString a3_v = in(a3 ? *a3 : nullptr);
  QString a4_v = in(a4 ? *a4 : nullptr);
  QString a5_v = in(a5 ? *a5 : nullptr);
  QString a6_v = in(a6 ? *a6 : nullptr);
  QString a7_v = in(a7 ? *a7 : nullptr);
  QString a8_v = in(a8 ? *a8 : nullptr);
  QString a9_v = in(a9 ? *a9 : nullptr);
  QStringList texts;
  if (!host->GetMegaItems(texts)) return failed(host);
  // GetMegaItems fills one list, and value() gives an empty text for each position past its end.
  // Every non-null slot of the ten therefore receives a copy, even when the list is shorter.
  return give({{a0, texts.value(0)},
               {a1, texts.value(1)},
               {a2, texts.value(2)},
               {a3, texts.value(3)},
               {a4, texts.value(4)},
               {a5, texts.value(5)},
               {a6, texts.value(6)},
               {a7, texts.value(7)},
               {a8, texts.value(8)},
               {a9, texts.value(9)}});
}

// Null pointers arrive in the list of ten as empty texts, so the Automation always receives all
// ten positions.
int32_t c_SetMegaItems(vorna_ivorna*, const char* a0, const char* a1, const char* a2,
                       const char* a3, const char* a4, const char* a5, const char* a6,
                       const char* a7, const char* a8, const char* a9) {
  Automation* host = current();
  if (!host) return noHost();
  if (!host->SetMegaItems(
          {in(a0), in(a1), in(a2), in(a3), in(a4), in(a5), in(a6), in(a7), in(a8), in(a9)}))
    return failed(host);
  return VORNA_OK;
}

// Both texts are in/out and are handed back together: either both slots get new copies or neither
// does.
int32_t c_RunExpert(vorna_ivorna*, char** a, char** b) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v = in(a ? *a : nullptr);
  QString b_v = in(b ? *b : nullptr);
  if (!host->RunExpert(a_v, b_v)) return failed(host);
  return give({{a, a_v}, {b, b_v}});
}

// The version-2 forms of the operations on document texts: lengths instead of a final 0.

int32_t c_GetActivSeltextBytes(vorna_ivorna*, char** a, size_t* length) {
  Automation* host = current();
  if (!host) return noHost();
  // The Bytes reads start from an empty text; unlike the zero-terminated forms, they do not read
  // the slot's current contents.
  QString a_v;
  if (!host->GetActivSeltext(a_v)) return failed(host);
  return giveBytes(a, length, a_v);
}

// The text is taken by its length, so it may contain the character 0 and needs no final 0.
int32_t c_SetActivSelTextBytes(vorna_ivorna*, const char* a, size_t length) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v;
  // inBytes has already set the message, so the Automation is not asked at all.
  if (!inBytes(a, length, &a_v)) return VORNA_FAILED;
  if (!host->SetActivSelText(a_v)) return failed(host);
  return VORNA_OK;
}

int32_t c_GetActivTextBytes(vorna_ivorna*, char** a, size_t* length) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v;
  if (!host->GetActivText(a_v)) return failed(host);
  return giveBytes(a, length, a_v);
}

int32_t c_SetActivTextBytes(vorna_ivorna*, const char* a, size_t length) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v;
  if (!inBytes(a, length, &a_v)) return VORNA_FAILED;
  if (!host->SetActivText(a_v)) return failed(host);
  return VORNA_OK;
}

int32_t c_GetOpenTextBytes(vorna_ivorna*, int32_t nr, char** a, size_t* length) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v;
  if (!host->GetOpenText(nr, a_v)) return failed(host);
  return giveBytes(a, length, a_v);
}

int32_t c_SetOpenTextBytes(vorna_ivorna*, int32_t nr, const char* a, size_t length) {
  Automation* host = current();
  if (!host) return noHost();
  QString a_v;
  if (!inBytes(a, length, &a_v)) return VORNA_FAILED;
  if (!host->SetOpenText(nr, a_v)) return failed(host);
  return VORNA_OK;
}

int32_t c_get_LastOp(vorna_ivorna*, char** result) {
  Automation* host = current();
  if (!host) return noHost();
  // A null result slot is accepted: the value is read and dropped. The call can still fail when
  // the text holds a 0.
  return give({{result, host->getLastOp()}});
}

// Storing the value cannot fail here; a null pointer stores an empty text.
int32_t c_put_LastOp(vorna_ivorna*, const char* value) {
  Automation* host = current();
  if (!host) return noHost();
  host->setLastOp(in(value));
  return VORNA_OK;
}

int32_t c_get_LastErrCode(vorna_ivorna*, int32_t* result) {
  Automation* host = current();
  if (!host) return noHost();
  const int code = host->getLastErrCode();
  // A null result pointer still returns VORNA_OK.
  if (result) *result = code;
  return VORNA_OK;
}

int32_t c_put_LastErrCode(vorna_ivorna*, int32_t value) {
  Automation* host = current();
  if (!host) return noHost();
  host->setLastErrCode(value);
  return VORNA_OK;
}

int32_t c_get_ListItems(vorna_ivorna*, char** result) {
  Automation* host = current();
  if (!host) return noHost();
  QString items;
  if (!host->getListItems(items)) return failed(host);
  return give({{result, items}});
}

int32_t c_put_ListItems(vorna_ivorna*, const char* value) {
  Automation* host = current();
  if (!host) return noHost();
  // Unlike LastOp, setting the list can be refused by the Automation, and its reason then goes
  // into the message.
  if (!host->setListItems(in(value))) return failed(host);
  return VORNA_OK;
}

// The late-bound way in: a number from GetIDsOfNames and an array of values, instead of a direct
// table slot. It checks the count and the kinds of the arguments against kOperations and converts
// between number and text where they differ. It then calls the same functions as the table and
// writes the in/out results back into args.
int32_t c_Invoke(vorna_ivorna* self, int32_t dispid, int32_t flags, vorna_value* args,
                 int32_t arg_count, vorna_value* result) {
  // The properties.
  if (dispid == 51 || dispid == 52 || dispid == 20) {
    // The put flag chooses between setting and reading a property; without it the property is read
    // into result.
    if (flags & VORNA_INVOKE_PUT) {
      if (arg_count < 1 || !args) return VORNA_FAILED;
      if (dispid == 51) return c_put_LastOp(self, args[0].text);
      if (dispid == 52) return c_put_LastErrCode(self, args[0].long_value);
      return c_put_ListItems(self, args[0].text);
    }
    if (!result) return VORNA_FAILED;
    // LastErrCode is returned as a number in long_value. LastOp and ListItems come back as a new
    // text in result_text, which the caller frees with vorna_free_text.
    if (dispid == 52) {
      result->type = VORNA_LONG;
      return c_get_LastErrCode(self, &result->long_value);
    }
    result->type = VORNA_TEXT;
    return dispid == 51 ? c_get_LastOp(self, &result->result_text)
                        : c_get_ListItems(self, &result->result_text);
  }
  // Numbers in kOperations are unique, so at most one entry matches.
  const Operation* op = nullptr;
  for (const Operation& candidate : kOperations)
    if (candidate.dispid == dispid) op = &candidate;
  if (!op) {
    g_message = QByteArray("Obiekt automatyzacji nie ma operacji o numerze ") +
                QByteArray::number(dispid) + ".";
    return VORNA_FAILED;
  }
  // Example: OpenFile has the signature "s", so exactly one argument is needed. With two, the
  // message reads "Operacja OpenFile przyjmuje 1 argumentów, a podano 2.".
  const int needed = int(std::strlen(op->signature));
  if (arg_count != needed || (needed > 0 && !args)) {
    g_message = QByteArray("Operacja ") + op->name + " przyjmuje " + QByteArray::number(needed) +
                " argumentów, a podano " + QByteArray::number(arg_count) + ".";
    return VORNA_FAILED;
  }
  // Ten is the longest signature, that of GetMegaItems and SetMegaItems. texts and longs are
  // per-call buffers for the in/out slots: the typed functions write into them, and the copy-back
  // after the switch moves the values into args.
  char* texts[10] = {};
  int32_t longs[10] = {};
  for (int i = 0; i < needed; ++i) {
    const char kind = op->signature[i];
    const bool wantsText = kind == 's' || kind == 'S';
    // Conversion changes the caller's args in place, so the plug-in sees the converted value there
    // afterwards.
    if (wantsText && args[i].type == VORNA_LONG) {
      // A number converts to its text, as a variant would.
      static thread_local QByteArray numbers[10];
      // Example: 42 given for a text argument becomes "42". The thread_local buffers keep that
      // text alive after Invoke returns, until the same position is converted again on this
      // thread.
      numbers[i] = QByteArray::number(args[i].long_value);
      args[i].text = numbers[i].constData();
    } else if (!wantsText && args[i].type == VORNA_TEXT) {
      bool ok = false;
      // Surrounding spaces are ignored, so " 17 " gives 17. Text such as "abc", or a number beyond
      // the int range, fails with a message that names the argument's position and the operation.
      args[i].long_value = in(args[i].text).trimmed().toInt(&ok);
      if (!ok) {
        g_message = QByteArray("Argument ") + QByteArray::number(i + 1) + " operacji " + op->name +
                    " nie jest liczbą.";
        return VORNA_FAILED;
      }
    }
    // For 'S' positions, the plug-in's current text is the starting value, just as with a direct
    // call through the table.
    texts[i] = const_cast<char*>(args[i].text);
    longs[i] = args[i].long_value;
  }
  int32_t rc = VORNA_FAILED;
  // Each case passes plain inputs straight from args and passes in/out slots as pointers into
  // texts and longs at their signature position. For example, GetOpenText ("iS") takes args[0] as
  // the number and &texts[1] for the text.
  switch (dispid) {
    case 1:
      rc = c_GetActivSeltext(self, &texts[0]);
      break;
    case 2:
      rc = c_SetActivSelText(self, args[0].text);
      break;
    case 3:
      rc = c_GetOpenList(self, &texts[0]);
      break;
    case 4:
      rc = c_GetProjectList(self, &texts[0], &texts[1]);
      break;
    case 5:
      rc = c_GetActivText(self, &texts[0]);
      break;
    case 6:
      rc = c_SetActivText(self, args[0].text);
      break;
    case 7:
      rc = c_GetOpenCount(self, &longs[0]);
      break;
    case 8:
      rc = c_GetOpenText(self, args[0].long_value, &texts[1]);
      break;
    case 9:
      rc = c_SetOpenText(self, args[0].long_value, args[1].text);
      break;
    case 10:
      rc = c_SetProjectList(self, args[0].text);
      break;
    case 11:
      rc = c_OpenFile(self, args[0].text);
      break;
    case 12:
      rc = c_GetPath(self, &texts[0]);
      break;
    case 13:
      rc = c_GetActivSelStart(self, &longs[0]);
      break;
    case 14:
      rc = c_SetActivSelStart(self, args[0].long_value);
      break;
    case 15:
      rc = c_SetActivSelEnd(self, args[0].long_value);
      break;
    case 16:
      rc = c_GetActivSelEnd(self, &longs[0]);
      break;
    case 17:
      rc = c_ActivClose(self, &longs[0], &longs[1], &longs[2]);
      break;
    case 19:
      rc = c_ActivGetName(self, &texts[0]);
      break;
    case 21:
      rc = c_SaveAll(self);
      break;
    case 22:
      rc = c_CloseAll(self, &longs[0], &longs[1]);
      break;
    case 23:
      rc = c_CloseProgram(self, &longs[0], &longs[1]);
      break;
    case 24:
      rc = c_GetStyl(self, &texts[0]);
      break;
    case 25:
      rc = c_GetScript(self, &texts[0]);
      break;
    case 26:
      rc = c_GetWebAdress(self, &texts[0]);
      break;
    case 27:
      rc = c_GetAutorEmail(self, &texts[0]);
      break;
    case 28:
      // The three plain numbers of Pytaj sit at positions 2 to 4, and position 5 is the in/out
      // number.
      rc = c_Pytaj(self, &texts[0], &texts[1], args[2].long_value, args[3].long_value,
                   args[4].long_value, &longs[5]);
      break;
    case 29:
      rc = c_GetBrowsers(self, &texts[0], &texts[1], &texts[2]);
      break;
    case 30:
      rc = c_CreateMenuItem(self, args[0].text, args[1].text, args[2].text, args[3].text,
                            args[4].text, args[5].text);
      break;
    case 31:
      rc = c_SaveFile(self, &longs[0], &longs[1]);
      break;
    case 32:
      rc = c_Closefile(self, args[0].long_value, &longs[1], &longs[2]);
      break;
    case 33:
      rc = c_CreateButton(self, args[0].long_value, args[1].text, args[2].text, args[3].text,
                          args[4].text, args[5].text);
      break;
    case 34:
      rc = c_GetFileList(self, &texts[0]);
      break;
    case 35:
      rc = c_GetDirName(self, &texts[0]);
      break;
    case 36:
      rc = c_SetDir(self, args[0].text);
      break;
    case 37:
      rc = c_SaveFileAs(self, args[0].long_value, args[1].text, args[2].long_value);
      break;
    case 39:
      rc = c_ActivSave(self, args[0].long_value, &longs[1]);
      break;
    case 40:
      rc = c_ActivSaveAs(self, args[0].text, &longs[1]);
      break;
    case 18:
      rc = c_CreateToolbar(self, args[0].long_value, args[1].text, &longs[2]);
      break;
    case 38:
      rc = c_GetExecutor(self, &texts[0]);
      break;
    case 41:
      rc = c_HideAll(self);
      break;
    case 42:
      rc = c_ShowAll(self);
      break;
    case 43:
      rc = c_SetActiv(self, args[0].long_value);
      break;
    case 44:
      rc = c_ViewActivInternal(self);
      break;
    case 45:
      rc = c_ActivUndo(self);
      break;
    case 46:
      rc = c_ActivRedo(self);
      break;
    case 47:
      rc = c_GetMegaItems(self, &texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5],
                          &texts[6], &texts[7], &texts[8], &texts[9]);
      break;
    case 48:
      rc =
          c_SetMegaItems(self, args[0].text, args[1].text, args[2].text, args[3].text, args[4].text,
                         args[5].text, args[6].text, args[7].text, args[8].text, args[9].text);
      break;
    case 49:
      rc = c_RunExpert(self, &texts[0], &texts[1]);
      break;
    default:
      break;
  }
  // On failure, args keep the conversions made above, but no result is written back.
  if (rc != VORNA_OK) return rc;
  // Only 'S' and 'I' positions are written back. Each text goes to result_text as a new copy for
  // the caller to free, while args[i].text still points to the plug-in's own input.
  for (int i = 0; i < needed; ++i) {
    if (op->signature[i] == 'S') {
      args[i].type = VORNA_TEXT;
      args[i].result_text = texts[i];
    } else if (op->signature[i] == 'I') {
      args[i].type = VORNA_LONG;
      args[i].long_value = longs[i];
    }
  }
  // The operations return no value of their own; their results travel back in args.
  if (result) result->type = VORNA_EMPTY;
  return VORNA_OK;
}

// The order must match vorna_ivorna_vtbl slot for slot, because plug-ins call through positions.
// The Bytes forms sit at the end.
const vorna_ivorna_vtbl kTable = {c_QueryInterface,
                                  c_AddRef,
                                  c_Release,
                                  c_GetTypeInfoCount,
                                  c_GetTypeInfo,
                                  c_GetIDsOfNames,
                                  c_Invoke,
                                  c_GetActivSeltext,
                                  c_SetActivSelText,
                                  c_GetOpenList,
                                  c_GetProjectList,
                                  c_GetActivText,
                                  c_SetActivText,
                                  c_GetOpenCount,
                                  c_GetOpenText,
                                  c_SetOpenText,
                                  c_SetProjectList,
                                  c_OpenFile,
                                  c_GetPath,
                                  c_GetActivSelStart,
                                  c_SetActivSelStart,
                                  c_SetActivSelEnd,
                                  c_GetActivSelEnd,
                                  c_ActivClose,
                                  c_ActivGetName,
                                  c_SaveAll,
                                  c_CloseAll,
                                  c_CloseProgram,
                                  c_GetStyl,
                                  c_GetScript,
                                  c_GetWebAdress,
                                  c_GetAutorEmail,
                                  c_Pytaj,
                                  c_GetBrowsers,
                                  c_CreateMenuItem,
                                  c_SaveFile,
                                  c_Closefile,
                                  c_CreateButton,
                                  c_GetFileList,
                                  c_GetDirName,
                                  c_SetDir,
                                  c_SaveFileAs,
                                  c_ActivSave,
                                  c_ActivSaveAs,
                                  c_CreateToolbar,
                                  c_GetExecutor,
                                  c_HideAll,
                                  c_ShowAll,
                                  c_SetActiv,
                                  c_ViewActivInternal,
                                  c_ActivUndo,
                                  c_ActivRedo,
                                  c_GetMegaItems,
                                  c_SetMegaItems,
                                  c_get_LastOp,
                                  c_put_LastOp,
                                  c_get_LastErrCode,
                                  c_put_LastErrCode,
                                  c_get_ListItems,
                                  c_put_ListItems,
                                  c_RunExpert,
                                  c_GetActivSeltextBytes,
                                  c_SetActivSelTextBytes,
                                  c_GetActivTextBytes,
                                  c_SetActivTextBytes,
                                  c_GetOpenTextBytes,
                                  c_SetOpenTextBytes};

// This size check catches a header with more or fewer slots, but not a change of order.
static_assert(sizeof(vorna_ivorna_vtbl) == 67 * sizeof(void*), "the table has 67 slots");

}  // namespace

namespace plugininterface {

// A null pointer is allowed; every later call through the table then fails with noHost.
void setAutomation(Automation* automation) { g_automation = automation; }

}  // namespace plugininterface

extern "C" {

VORNA_PLUGIN_EXPORT vorna_ivorna* vorna_create_object(const char* progid, int32_t version) {
  // Null is returned, with no message set, for a missing or different progid and for a version
  // below 1 or above this host's. The caller owns the single reference a new object starts with
  // and ends it with Release.
  if (!progid || std::strcmp(progid, VORNA_PROGID) != 0) return nullptr;
  // Every version up to this host's own: the table only ever grows at its end.
  if (version < 1 || version > VORNA_PLUGIN_INTERFACE_VERSION) return nullptr;
  auto* object = new Object;
  object->base.vtbl = &kTable;
  object->references = 1;
  return &object->base;
}

// Never null: before the first failure it is an empty text. The pointer stays valid only until the
// next failure replaces the message, so a plug-in that needs the text longer must copy it.
VORNA_PLUGIN_EXPORT const char* vorna_error_message(void) { return g_message.constData(); }

// Pairs with the malloc in copyText. A null pointer is allowed, as free ignores it.
VORNA_PLUGIN_EXPORT void vorna_free_text(char* text) { std::free(text); }
}
