/*
 * Each D-Bus method of the adaptor is implemented as the same short chain. ready() checks that an
 * Automation is attached and that the incoming arguments are within bounds. The matching
 * Automation operation then runs on local copies of the [in, out] values, and for replies carrying
 * text, sendable() checks the outgoing texts. The && chain stops at the first false, and
 * reportFailure() then answers the call with an error whose message is the first of m_refusal, the
 * operation's errorMessage() or the starting message. m_refusal is the state these steps share, so
 * ready() must come first in each call; replies of integers only skip sendable().
 */
#include "automation/automation_adaptor.h"

#include <QDBusMessage>

#include "automation/call_bounds.h"

// The adaptor is made a child of `service` through QDBusAbstractAdaptor, so its slots are served
// on that object; the Automation is attached later with setAutomation().
AutomationAdaptor::AutomationAdaptor(InstanceService* service,
                                     std::function<void(const QString&)> openWhileStarting)
    : QDBusAbstractAdaptor(service),
      m_service(service),
      m_openWhileStarting(std::move(openWhileStarting)) {}

// Returns false with an empty refusal when no Automation is attached, which reportFailure() turns
// into the starting message. Calls that do not come through D-Bus skip the argument check.
bool AutomationAdaptor::ready() {
  // Without this, a refusal left by sendable() in an earlier call would take precedence over this
  // call's own message in reportFailure().
  m_refusal.clear();
  if (!m_automation) return false;
  // A call too large is refused before anything is done with it.
  if (m_service->calledFromDBus())
    m_refusal = callbounds::refusalOfArguments(m_service->message().arguments());
  return m_refusal.isEmpty();
}

// Because of the && chain this is only reached after the operation succeeded, so a refusal here
// always concerns the reply, not the arguments.
bool AutomationAdaptor::sendable(const QStringList& texts) {
  m_refusal = callbounds::refusalOfReply(texts);
  return m_refusal.isEmpty();
}

// The order of the choice matters. A bound refusal is reported even when the Automation's message
// is also set. With no Automation (none attached yet, or the QPointer cleared because it was
// destroyed), the caller is told the program is still starting.
void AutomationAdaptor::reportFailure() {
  const QString message =
      !m_refusal.isEmpty() ? m_refusal
      : m_automation       ? m_automation->errorMessage()
                           : QString::fromUtf8("Program VORNA jeszcze się uruchamia.");
  m_service->failCurrentCall(QString::fromLatin1(kErrorName), message);
}

// Reading LastOp records no operation of its own, so it still names the operation of the previous
// call; without an Automation it is empty.
QString AutomationAdaptor::lastOp() const {
  return m_automation ? m_automation->getLastOp() : QString();
}
void AutomationAdaptor::setLastOp(const QString& value) {
  if (m_automation) m_automation->setLastOp(value);
}
// Reading goes through getLastErrCode(), which resets the code to 0, so an immediate second read
// of the property gives 0; without an Automation it is also 0.
int AutomationAdaptor::lastErrCode() const {
  return m_automation ? m_automation->getLastErrCode() : 0;
}
void AutomationAdaptor::setLastErrCode(int value) {
  if (m_automation) m_automation->setLastErrCode(value);
}
// A const getter cannot call ready() or use m_refusal, so it checks the reply itself and fails the
// call directly. The result of getListItems() is not consulted: the reply is whatever it left in
// `items`, empty without an Automation.
QString AutomationAdaptor::listItems() const {
  QString items;
  if (m_automation) m_automation->getListItems(items);
  const QString refusal = callbounds::refusalOfReply({items});
  if (refusal.isEmpty()) return items;
  m_service->failCurrentCall(QString::fromLatin1(kErrorName), refusal);
  return QString();
}
// Without an Automation the write is dropped silently, because reportFailure() runs only for a
// bound refusal; the result of the Automation's setListItems() is not reported either.
void AutomationAdaptor::setListItems(const QString& value) {
  if (!ready()) {
    if (!m_refusal.isEmpty()) reportFailure();
    return;
  }
  m_automation->setListItems(value);
}

// Starting from the caller's [in] text means a failed chain sends that text back unchanged, since
// a failed operation writes nothing to its result. After a sendable() refusal, a_value holds the
// operation's text while the call is answered with the error.
QString AutomationAdaptor::GetActivSeltext(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetActivSeltext(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SetActivSelText(const QString& a) {
  const bool ok = ready() && m_automation->SetActivSelText(a);
  if (!ok) reportFailure();
}

QString AutomationAdaptor::GetOpenList(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetOpenList(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

// Two texts go back, the first as the return value and the second through b_out, and both pass
// through one sendable() check.
QString AutomationAdaptor::GetProjectList(const QString& a, const QString& b, QString& b_out) {
  QString a_value = a;
  QString b_value = b;
  const bool ok = ready() && m_automation->GetProjectList(a_value, b_value) &&
                  sendable({a_value, b_value});
  if (!ok) reportFailure();
  b_out = b_value;
  return a_value;
}

QString AutomationAdaptor::GetActivText(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetActivText(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SetActivText(const QString& a) {
  const bool ok = ready() && m_automation->SetActivText(a);
  if (!ok) reportFailure();
}

// Only an integer goes back here, so the reply is not passed to sendable(); on failure the
// caller's [in] value is echoed.
int AutomationAdaptor::GetOpenCount(int a) {
  int a_value = a;
  const bool ok = ready() && m_automation->GetOpenCount(a_value);
  if (!ok) reportFailure();
  return a_value;
}

QString AutomationAdaptor::GetOpenText(int nr, const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetOpenText(nr, a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SetOpenText(int nr, const QString& a) {
  const bool ok = ready() && m_automation->SetOpenText(nr, a);
  if (!ok) reportFailure();
}

void AutomationAdaptor::SetProjectList(const QString& a) {
  const bool ok = ready() && m_automation->SetProjectList(a);
  if (!ok) reportFailure();
}

// Before an Automation exists the path is checked neither by ready() nor here. It is handed to
// m_openWhileStarting, or dropped when none was given, and no error is reported either way.
void AutomationAdaptor::OpenFile(const QString& a) {
  if (!m_automation) {
    if (m_openWhileStarting) m_openWhileStarting(a);
    return;
  }
  const bool ok = ready() && m_automation->OpenFile(a);
  if (!ok) reportFailure();
}

QString AutomationAdaptor::GetPath(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetPath(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

int AutomationAdaptor::GetActivSelStart(int a) {
  int a_value = a;
  const bool ok = ready() && m_automation->GetActivSelStart(a_value);
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SetActivSelStart(int a) {
  const bool ok = ready() && m_automation->SetActivSelStart(a);
  if (!ok) reportFailure();
}

void AutomationAdaptor::SetActivSelEnd(int a) {
  const bool ok = ready() && m_automation->SetActivSelEnd(a);
  if (!ok) reportFailure();
}

int AutomationAdaptor::GetActivSelEnd(int a) {
  int a_value = a;
  const bool ok = ready() && m_automation->GetActivSelEnd(a_value);
  if (!ok) reportFailure();
  return a_value;
}

// All three integers are [in, out]: a is the return value, and b and c go back through b_out and
// c_out. These are written even on failure, then holding the caller's values.
int AutomationAdaptor::ActivClose(int a, int b, int c, int& b_out, int& c_out) {
  int a_value = a;
  int b_value = b;
  int c_value = c;
  const bool ok = ready() && m_automation->ActivClose(a_value, b_value, c_value);
  if (!ok) reportFailure();
  b_out = b_value;
  c_out = c_value;
  return a_value;
}

QString AutomationAdaptor::ActivGetName(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->ActivGetName(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SaveAll() {
  const bool ok = ready() && m_automation->SaveAll();
  if (!ok) reportFailure();
}

int AutomationAdaptor::CloseAll(int a, int b, int& b_out) {
  int a_value = a;
  int b_value = b;
  const bool ok = ready() && m_automation->CloseAll(a_value, b_value);
  if (!ok) reportFailure();
  b_out = b_value;
  return a_value;
}

int AutomationAdaptor::CloseProgram(int a, int b, int& b_out) {
  int a_value = a;
  int b_value = b;
  const bool ok = ready() && m_automation->CloseProgram(a_value, b_value);
  if (!ok) reportFailure();
  b_out = b_value;
  return a_value;
}

QString AutomationAdaptor::GetStyl(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetStyl(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

QString AutomationAdaptor::GetScript(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetScript(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

QString AutomationAdaptor::GetWebAdress(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetWebAdress(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

QString AutomationAdaptor::GetAutorEmail(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetAutorEmail(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

// c, d and e are passed as given and not sent back; a, b and f are [in, out], with a as the return
// value.
QString AutomationAdaptor::Pytaj(const QString& a, const QString& b, int c, int d, int e, int f,
                                 QString& b_out, int& f_out) {
  QString a_value = a;
  QString b_value = b;
  int f_value = f;
  const bool ok = ready() && m_automation->Pytaj(a_value, b_value, c, d, e, f_value) &&
                  sendable({a_value, b_value});
  if (!ok) reportFailure();
  b_out = b_value;
  f_out = f_value;
  return a_value;
}

QString AutomationAdaptor::GetBrowsers(const QString& a, const QString& b, const QString& c,
                                       QString& b_out, QString& c_out) {
  QString a_value = a;
  QString b_value = b;
  QString c_value = c;
  const bool ok = ready() && m_automation->GetBrowsers(a_value, b_value, c_value) &&
                  sendable({a_value, b_value, c_value});
  if (!ok) reportFailure();
  b_out = b_value;
  c_out = c_value;
  return a_value;
}

void AutomationAdaptor::CreateMenuItem(const QString& where, const QString& funcname,
                                       const QString& dllname, const QString& shorcut,
                                       const QString& res1, const QString& res2) {
  const bool ok =
      ready() && m_automation->CreateMenuItem(where, funcname, dllname, shorcut, res1, res2);
  if (!ok) reportFailure();
}

int AutomationAdaptor::SaveFile(int a, int b, int& b_out) {
  int a_value = a;
  int b_value = b;
  const bool ok = ready() && m_automation->SaveFile(a_value, b_value);
  if (!ok) reportFailure();
  b_out = b_value;
  return a_value;
}

// Here `a` is [in] only and is passed unchanged, so the reply begins with b as the return value,
// followed by c through c_out.
int AutomationAdaptor::Closefile(int a, int b, int c, int& c_out) {
  int b_value = b;
  int c_value = c;
  const bool ok = ready() && m_automation->Closefile(a, b_value, c_value);
  if (!ok) reportFailure();
  c_out = c_value;
  return b_value;
}

void AutomationAdaptor::CreateButton(int tlb_id, const QString& glyph, const QString& dllname,
                                     const QString& funcname, const QString& res1,
                                     const QString& res2) {
  const bool ok =
      ready() && m_automation->CreateButton(tlb_id, glyph, dllname, funcname, res1, res2);
  if (!ok) reportFailure();
}

QString AutomationAdaptor::GetFileList(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetFileList(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

QString AutomationAdaptor::GetDirName(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetDirName(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::SetDir(const QString& a) {
  const bool ok = ready() && m_automation->SetDir(a);
  if (!ok) reportFailure();
}

void AutomationAdaptor::SaveFileAs(int a, const QString& b, int c) {
  const bool ok = ready() && m_automation->SaveFileAs(a, b, c);
  if (!ok) reportFailure();
}

// The number `a` goes in unchanged; only b comes back, as the return value.
int AutomationAdaptor::ActivSave(int a, int b) {
  int b_value = b;
  const bool ok = ready() && m_automation->ActivSave(a, b_value);
  if (!ok) reportFailure();
  return b_value;
}

int AutomationAdaptor::ActivSaveAs(const QString& a, int b) {
  int b_value = b;
  const bool ok = ready() && m_automation->ActivSaveAs(a, b_value);
  if (!ok) reportFailure();
  return b_value;
}

// On success the reply holds what Automation::CreateToolbar wrote into tlb_id, otherwise the
// caller's value.
int AutomationAdaptor::CreateToolbar(int position, const QString& name, int tlb_id) {
  int tlb_id_value = tlb_id;
  const bool ok = ready() && m_automation->CreateToolbar(position, name, tlb_id_value);
  if (!ok) reportFailure();
  return tlb_id_value;
}

QString AutomationAdaptor::GetExecutor(const QString& a) {
  QString a_value = a;
  const bool ok = ready() && m_automation->GetExecutor(a_value) &&
                  sendable({a_value});
  if (!ok) reportFailure();
  return a_value;
}

void AutomationAdaptor::HideAll() {
  const bool ok = ready() && m_automation->HideAll();
  if (!ok) reportFailure();
}

void AutomationAdaptor::ShowAll() {
  const bool ok = ready() && m_automation->ShowAll();
  if (!ok) reportFailure();
}

void AutomationAdaptor::SetActiv(int index) {
  const bool ok = ready() && m_automation->SetActiv(index);
  if (!ok) reportFailure();
}

void AutomationAdaptor::ViewActivInternal() {
  const bool ok = ready() && m_automation->ViewActivInternal();
  if (!ok) reportFailure();
}

void AutomationAdaptor::ActivUndo() {
  const bool ok = ready() && m_automation->ActivUndo();
  if (!ok) reportFailure();
}

void AutomationAdaptor::ActivRedo() {
  const bool ok = ready() && m_automation->ActivRedo();
  if (!ok) reportFailure();
}

// The ten [in] texts are never passed to the Automation; they only form the reply when the chain
// fails. The Automation fills one list, which is checked as a whole by sendable(). Its items are
// spread over a0 (the return value) and a1_out to a9_out.
QString AutomationAdaptor::GetMegaItems(const QString& a0, const QString& a1, const QString& a2,
                                        const QString& a3, const QString& a4, const QString& a5,
                                        const QString& a6, const QString& a7, const QString& a8,
                                        const QString& a9, QString& a1_out, QString& a2_out,
                                        QString& a3_out, QString& a4_out, QString& a5_out,
                                        QString& a6_out, QString& a7_out, QString& a8_out,
                                        QString& a9_out) {
  QString a0_value = a0;
  QString a1_value = a1;
  QString a2_value = a2;
  QString a3_value = a3;
  QString a4_value = a4;
  QString a5_value = a5;
  QString a6_value = a6;
  QString a7_value = a7;
  QString a8_value = a8;
  QString a9_value = a9;
  QStringList texts;
  const bool ok = ready() && m_automation->GetMegaItems(texts) && sendable(texts);
  if (ok) {
    // QStringList::value() gives an empty string for a missing index, so a list shorter than ten
    // leaves the remaining replies empty instead of reading past its end.
    a0_value = texts.value(0);
    a1_value = texts.value(1);
    a2_value = texts.value(2);
    a3_value = texts.value(3);
    a4_value = texts.value(4);
    a5_value = texts.value(5);
    a6_value = texts.value(6);
    a7_value = texts.value(7);
    a8_value = texts.value(8);
    a9_value = texts.value(9);
  }
  if (!ok) reportFailure();
  a1_out = a1_value;
  a2_out = a2_value;
  a3_out = a3_value;
  a4_out = a4_value;
  a5_out = a5_value;
  a6_out = a6_value;
  a7_out = a7_value;
  a8_out = a8_value;
  a9_out = a9_value;
  return a0_value;
}

void AutomationAdaptor::SetMegaItems(const QString& a0, const QString& a1, const QString& a2,
                                     const QString& a3, const QString& a4, const QString& a5,
                                     const QString& a6, const QString& a7, const QString& a8,
                                     const QString& a9) {
  // The ten arguments are gathered in order a0 to a9 into the one list the Automation takes.
  const bool ok = ready() && m_automation->SetMegaItems({a0, a1, a2, a3, a4, a5, a6, a7, a8, a9});
  if (!ok) reportFailure();
}

QString AutomationAdaptor::RunExpert(const QString& a, const QString& b, QString& b_out) {
  QString a_value = a;
  QString b_value = b;
  const bool ok = ready() && m_automation->RunExpert(a_value, b_value) &&
                  sendable({a_value, b_value});
  if (!ok) reportFailure();
  b_out = b_value;
  return a_value;
}
