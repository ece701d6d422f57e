/*
 * Declares the D-Bus face of the Automation object: an adaptor attached to the single-instance
 * service object, whose slots carry the names and parameters of the Automation operations. The
 * hand-written introspection data lists each [in, out] parameter twice, once among the inputs and
 * once among the outputs. The slot signatures match it by the Qt D-Bus rules: const parameters are
 * inputs, the return value is the first output, and each non-const reference is a further output
 * in order. The adaptor holds no document state. Its only changing state is the attached
 * Automation and the refusal text that one call's checks leave for its error reply.
 */
#pragma once
// The automation object on the session bus: interface "vorna.Ivorna" of the object "/vorna",
// served under the name "vorna.vorna" (the single-instance name). Every method forwards to one
// Automation; [in, out] parameters come in as arguments and go back as out arguments of the
// same names, and a failed operation is a D-Bus error "vorna.Ivorna.Error" carrying the
// operation's message. LastOp, LastErrCode and ListItems are properties.
//
// What one call may carry is bounded (automation/call_bounds.h): a call with larger arguments, or
// whose reply would be larger or hold the character 0, gets that error with a Polish message.
//
// Only the session bus is used: it already admits nobody but the user who runs the program.
#include <QDBusAbstractAdaptor>
#include <QPointer>
#include <QString>
#include <functional>

#include "app/single_instance.h"
#include "automation/automation.h"

// Callers that read the introspection text below rely on it matching the public slots and
// properties. A change to a slot's name, parameters or their order therefore needs the same change
// in that text.
class AutomationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "vorna.Ivorna")
  Q_CLASSINFO("D-Bus Introspection", ""
"  <interface name=\"vorna.Ivorna\">\n"
"    <method name=\"GetActivSeltext\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetActivSelText\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"GetOpenList\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetProjectList\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetActivText\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetActivText\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"GetOpenCount\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetOpenText\">\n"
"      <arg name=\"nr\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetOpenText\">\n"
"      <arg name=\"nr\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"SetProjectList\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"OpenFile\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"GetPath\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetActivSelStart\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetActivSelStart\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"SetActivSelEnd\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"GetActivSelEnd\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"ActivClose\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"ActivGetName\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SaveAll\">\n"
"    </method>\n"
"    <method name=\"CloseAll\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"CloseProgram\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetStyl\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetScript\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetWebAdress\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetAutorEmail\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"Pytaj\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"d\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"e\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"f\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"f\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetBrowsers\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"c\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"c\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"CreateMenuItem\">\n"
"      <arg name=\"where\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"funcname\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"dllname\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"shorcut\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"res1\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"res2\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"SaveFile\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"Closefile\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"CreateButton\">\n"
"      <arg name=\"tlb_id\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"glyph\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"dllname\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"funcname\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"res1\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"res2\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"GetFileList\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetDirName\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetDir\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"SaveFileAs\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"c\" type=\"i\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"ActivSave\">\n"
"      <arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"ActivSaveAs\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"CreateToolbar\">\n"
"      <arg name=\"position\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"tlb_id\" type=\"i\" direction=\"in\"/>\n"
"      <arg name=\"tlb_id\" type=\"i\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"GetExecutor\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"HideAll\">\n"
"    </method>\n"
"    <method name=\"ShowAll\">\n"
"    </method>\n"
"    <method name=\"SetActiv\">\n"
"      <arg name=\"index\" type=\"i\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"ViewActivInternal\">\n"
"    </method>\n"
"    <method name=\"ActivUndo\">\n"
"    </method>\n"
"    <method name=\"ActivRedo\">\n"
"    </method>\n"
"    <method name=\"GetMegaItems\">\n"
"      <arg name=\"a0\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a1\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a2\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a3\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a4\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a5\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a6\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a7\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a8\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a9\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a0\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a1\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a2\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a3\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a4\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a5\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a6\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a7\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a8\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"a9\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <method name=\"SetMegaItems\">\n"
"      <arg name=\"a0\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a1\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a2\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a3\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a4\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a5\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a6\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a7\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a8\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a9\" type=\"s\" direction=\"in\"/>\n"
"    </method>\n"
"    <method name=\"RunExpert\">\n"
"      <arg name=\"a\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"in\"/>\n"
"      <arg name=\"a\" type=\"s\" direction=\"out\"/>\n"
"      <arg name=\"b\" type=\"s\" direction=\"out\"/>\n"
"    </method>\n"
"    <property name=\"LastOp\" type=\"s\" access=\"readwrite\"/>\n"
"    <property name=\"LastErrCode\" type=\"i\" access=\"readwrite\"/>\n"
"    <property name=\"ListItems\" type=\"s\" access=\"readwrite\"/>\n"
"  </interface>\n"
  )
  Q_PROPERTY(QString LastOp READ lastOp WRITE setLastOp)
  Q_PROPERTY(int LastErrCode READ lastErrCode WRITE setLastErrCode)
  Q_PROPERTY(QString ListItems READ listItems WRITE setListItems)
public:
  // The only error name the adaptor sends, from reportFailure() and from listItems(), so callers
  // can tell these failures apart from errors of the bus itself.
  static constexpr char kErrorName[] = "vorna.Ivorna.Error";

  // `service` is the object registered at "/vorna". OpenFile calls that arrive before there is
  // an Automation (while the program is starting) go to `openWhileStarting`.
  AutomationAdaptor(InstanceService* service,
                    std::function<void(const QString&)> openWhileStarting);
  // Until this is called, and after the Automation is destroyed, every slot fails with the
  // starting message, except OpenFile, which goes to openWhileStarting. Property reads then give
  // an empty text or 0, and property writes are dropped.
  void setAutomation(Automation* automation) { m_automation = automation; }

  // The property accessors stay outside the refusal bookkeeping, except setListItems, which runs
  // ready() and so refuses an over-large value.
  QString lastOp() const;
  // LastOp and LastErrCode are readwrite in the introspection, yet a write reaches the
  // Automation's setters, which change nothing.
  void setLastOp(const QString& value);
  // Const, yet each read resets the Automation's error code, because only the pointer, not the
  // Automation it points to, is const here.
  int lastErrCode() const;
  void setLastErrCode(int value);
  // Bounded on the reply side only: a reply that is too large fails the call and returns an empty
  // string.
  QString listItems() const;
  void setListItems(const QString& value);

public slots:
  // Each [in, out] text is taken as a const argument and returned as the value, so the caller's
  // text comes back unchanged when the operation fails.
  QString GetActivSeltext(const QString& a);
  void SetActivSelText(const QString& a);
  QString GetOpenList(const QString& a);
  // The same without the [in] text, as callers of the single-instance object ask for it.
  QString GetOpenList() { return GetOpenList(QString()); }
  // A further output is a non-const reference named with _out, and it follows the return value in
  // the reply.
  QString GetProjectList(const QString& a, const QString& b, QString& b_out);
  QString GetActivText(const QString& a);
  void SetActivText(const QString& a);
  // Operations that return only integers are bounded on their arguments only.
  int GetOpenCount(int a);
  QString GetOpenText(int nr, const QString& a);
  void SetOpenText(int nr, const QString& a);
  void SetProjectList(const QString& a);
  // The only slot that acts without an Automation: see the constructor.
  void OpenFile(const QString& a);
  QString GetPath(const QString& a);
  int GetActivSelStart(int a);
  void SetActivSelStart(int a);
  void SetActivSelEnd(int a);
  int GetActivSelEnd(int a);
  // An input has an _out twin only when it is [in, out]; ActivClose sends all three back, while
  // Closefile sends only b and c.
  int ActivClose(int a, int b, int c, int& b_out, int& c_out);
  QString ActivGetName(const QString& a);
  void SaveAll();
  int CloseAll(int a, int b, int& b_out);
  int CloseProgram(int a, int b, int& b_out);
  QString GetStyl(const QString& a);
  QString GetScript(const QString& a);
  QString GetWebAdress(const QString& a);
  QString GetAutorEmail(const QString& a);
  // c, d and e are inputs only; f comes back as the last output.
  QString Pytaj(const QString& a, const QString& b, int c, int d, int e, int f, QString& b_out, int& f_out);
  QString GetBrowsers(const QString& a, const QString& b, const QString& c, QString& b_out, QString& c_out);
  void CreateMenuItem(const QString& where, const QString& funcname, const QString& dllname, const QString& shorcut, const QString& res1, const QString& res2);
  int SaveFile(int a, int b, int& b_out);
  // The first argument is an input only, so the return value is b, not a.
  int Closefile(int a, int b, int c, int& c_out);
  void CreateButton(int tlb_id, const QString& glyph, const QString& dllname, const QString& funcname, const QString& res1, const QString& res2);
  QString GetFileList(const QString& a);
  QString GetDirName(const QString& a);
  void SetDir(const QString& a);
  void SaveFileAs(int a, const QString& b, int c);
  // Same shape: the first argument goes in only, and b is returned.
  int ActivSave(int a, int b);
  int ActivSaveAs(const QString& a, int b);
  // Returns what Automation::CreateToolbar wrote into tlb_id, or the given tlb_id on failure.
  int CreateToolbar(int position, const QString& name, int tlb_id);
  QString GetExecutor(const QString& a);
  // Slots without arguments still go through ready(), so they are refused while no Automation is
  // attached.
  void HideAll();
  void ShowAll();
  void SetActiv(int index);
  void ViewActivInternal();
  void ActivUndo();
  void ActivRedo();
  // a0 is the return value, so only a1_out to a9_out appear as references; the reply holds ten
  // texts in order a0 to a9.
  QString GetMegaItems(const QString& a0, const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5, const QString& a6, const QString& a7, const QString& a8, const QString& a9, QString& a1_out, QString& a2_out, QString& a3_out, QString& a4_out, QString& a5_out, QString& a6_out, QString& a7_out, QString& a8_out, QString& a9_out);
  // The ten texts arrive as separate arguments and are gathered in order a0 to a9 into the one
  // list the Automation takes.
  void SetMegaItems(const QString& a0, const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5, const QString& a6, const QString& a7, const QString& a8, const QString& a9);
  QString RunExpert(const QString& a, const QString& b, QString& b_out);

private:
  // True when there is an Automation and the call's arguments are within the bound of
  // automation/call_bounds.h.
  bool ready();
  // True when the texts may go back as the reply; otherwise the refusal is recorded.
  bool sendable(const QStringList& texts);
  // Answers the call with the refusal, or else with the operation's own message.
  void reportFailure();

  // The object the adaptor is attached to and a child of. It tells whether the current call came
  // through D-Bus, gives that call's arguments and answers it with an error.
  InstanceService* m_service;
  // A guarded pointer that reads null once the Automation is destroyed, which the methods treat
  // the same as not yet attached.
  QPointer<Automation> m_automation;
  // May be empty, in which case OpenFile calls that arrive before an Automation is attached are
  // dropped.
  std::function<void(const QString&)> m_openWhileStarting;
  // Shared by ready(), sendable() and reportFailure() within one call: the first two write it, and
  // the last prefers it over the operation's message. ready() clears it at the start of each call,
  // so it does not carry over into the next call's error.
  QString m_refusal;
};
