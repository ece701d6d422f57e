#pragma once
// The automation object: the 54 operations through which other code drives the running editor
// (plug-ins through the C interface of plugins/vorna_plugin.h, other processes through D-Bus).
// It keeps no state of its own but the two bookkeeping values; every operation works on the
// workspace, the document commands, the command table and the services the modules publish,
// the same way the user's commands do.
//
// Every operation first records its name in lastOp() and -1 in the error code, then does its
// work and sets the error code to 0. It returns false when it failed; errorMessage() then says
// why in Polish, the error code stays -1 and nothing was written to the result parameters.
// The object never shows anything itself (the commands it runs may ask their own questions).
//
// Text positions count characters from 1 with a line break counting 2 (CR LF).
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QToolBar;
class Services;
enum class SaveStatus;

class Automation : public QObject {
  Q_OBJECT
public:
  // What the object needs of modules it cannot reach through the services it knows: filled by
  // the composition root. An unset hook makes its operations fail with a message.
  struct Hooks {
    std::function<QStringList()> projectList;
    std::function<void(const QStringList&)> setProjectList;
    std::function<QStringList()> listItems;
    std::function<void(const QStringList&)> setListItems;
    std::function<QStringList()> megaSlots;
    std::function<void(const QStringList&)> setMegaSlots;
    // The script editor started with a text; what it returned, empty when cancelled.
    std::function<QString(const QString&)> scriptEditor;
    // The style editor; what it returned, empty when cancelled.
    std::function<QString()> styleEditor;
    // Clicking a plug-in menu item or button: (library, function).
    std::function<void(const QString&, const QString&)> callPlugin;
  };

  // How many toolbars CreateToolbar makes in one run (besides "Wtyczki"): more would only
  // fill the window with empty bars.
  static constexpr int kMaxToolbars = 32;

  static const QString kWebAddress;
  static const QString kAuthorEmail;

  explicit Automation(Services& services, QObject* parent = nullptr);

  Hooks& hooks() { return m_hooks; }

  // Bookkeeping.
  QString lastOp() const { return m_lastOp; }
  // Reading the error code resets it to 0.
  int readLastErrCode();
  int peekLastErrCode() const { return m_lastErrCode; }
  QString errorMessage() const { return m_error; }

  // The operations, in the order of the interface.
  bool GetActivSeltext(QString& a);
  bool SetActivSelText(const QString& a);
  bool GetOpenList(QString& a);
  bool GetProjectList(QString& a, QString& b);
  bool GetActivText(QString& a);
  bool SetActivText(const QString& a);
  bool GetOpenCount(int& a);
  bool GetOpenText(int nr, QString& a);
  bool SetOpenText(int nr, const QString& a);
  bool SetProjectList(const QString& a);
  bool OpenFile(const QString& a);
  bool GetPath(QString& a);
  bool GetActivSelStart(int& a);
  bool SetActivSelStart(int a);
  bool SetActivSelEnd(int a);
  bool GetActivSelEnd(int& a);
  bool ActivClose(int& a, int& b, int& c);
  bool ActivGetName(QString& a);
  bool SaveAll();
  bool CloseAll(int& a, int& b);
  bool CloseProgram(int& a, int& b);
  bool GetStyl(QString& a);
  bool GetScript(QString& a);
  bool GetWebAdress(QString& a);
  bool GetAutorEmail(QString& a);
  bool Pytaj(QString& a, QString& b, int c, int d, int e, int& f);
  bool GetBrowsers(QString& a, QString& b, QString& c);
  bool CreateMenuItem(const QString& where, const QString& funcname, const QString& dllname,
                      const QString& shorcut, const QString& res1, const QString& res2);
  bool SaveFile(int& a, int& b);
  bool Closefile(int a, int& b, int& c);
  bool CreateButton(int tlb_id, const QString& glyph, const QString& dllname,
                    const QString& funcname, const QString& res1, const QString& res2);
  bool GetFileList(QString& a);
  bool GetDirName(QString& a);
  bool SetDir(const QString& a);
  bool SaveFileAs(int a, const QString& b, int c);
  bool ActivSave(int a, int& b);
  bool ActivSaveAs(const QString& a, int& b);
  bool CreateToolbar(int position, const QString& name, int& tlb_id);
  bool GetExecutor(QString& a);
  bool HideAll();
  bool ShowAll();
  bool SetActiv(int index);
  bool ViewActivInternal();
  bool ActivUndo();
  bool ActivRedo();
  bool GetMegaItems(QStringList& a);  // ten texts
  bool SetMegaItems(const QStringList& a);
  // The properties. LastOp and LastErrCode do not record themselves; writes are ignored.
  QString getLastOp() const { return m_lastOp; }
  void setLastOp(const QString&) {}
  int getLastErrCode() { return readLastErrCode(); }
  void setLastErrCode(int) {}
  bool getListItems(QString& result);
  bool setListItems(const QString& value);
  bool RunExpert(QString& a, QString& b);

  // The plug-in toolbar registry: index 0 is the built-in "Wtyczki" toolbar; null entries
  // stand for toolbars that are gone.
  int toolbarCount() const { return int(m_toolbars.size()); }
  QToolBar* toolbarAt(int index) const;
  // The menu items made by CreateMenuItem that show nowhere (an unknown `where`).
  int unplacedMenuItems() const { return m_unplacedItems; }

private:
  void begin(const char* name);
  bool done();
  bool fail(const QString& message);
  bool needDocument();
  bool validIndex(int index);
  // The position of an offset in the active document, or -1 (with the failure recorded).
  int locate(int offset);
  // A plug-in menu item gets its key unless a command (or an earlier item) has it.
  void giveKey(QAction* item, int combination, const QString& dllname, const QString& funcname);
  void ensureRegistry();
  void fitDock(QToolBar* bar);
  // Sets the whole text of document `index` (a change); a text with a line longer than
  // longlines::kOfferAbove is first offered to be broken at tags. False when the document was
  // closed during that question.
  bool setDocumentText(int index, const QString& text);
  static QString longLinesQuestion(const QString& path, qsizetype longest);
  // Closes document `index`, saving it first when `save`; false when the save did not happen.
  void closeDocument(int index, bool save);
  // Saves document `index` with it shown as the active one, then shows the one that was active
  // before; a document closed meanwhile is recorded as the failure.
  SaveStatus saveShown(int index);

  Services& m_services;
  Hooks m_hooks;
  QString m_lastOp;
  int m_lastErrCode = 0;
  QString m_error;
  QList<QPointer<QToolBar>> m_toolbars;
  int m_unplacedItems = 0;
  QSet<int> m_refusedKeys;  // plug-in keys already refused, told once each
  bool m_toldToolbarLimit = false;
};
