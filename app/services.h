#pragma once
// What every module is installed with. The composition root (vorna/) makes one Services, the
// main window fills in the window surface, the workspace and the document commands, and then
// every module takes what it needs from here:
//  - the workspace and its editor operations, and the document commands;
//  - the prompter (everything that asks the user) and the desktop services (everything that
//    reaches outside the process);
//  - the command registry (app/command_registry.h) and the program folder;
//  - the window surface (app/shell.h) and the named extension points for menus and toolbars;
//  - the start-up steps and the close hooks;
//  - a small registry where a module publishes a service of its own and others look it up by
//    type: provide<MegaClipboard>(...) in one module, find<MegaClipboard>() in another.
// Modules never take the main window and never look for each other by object name.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class CommandRegistry;
class DesktopServices;
class DocumentCommands;
class ExtensionPoints;
class Prompter;
class Shell;
class Workspace;

// Start-up steps that modules provide, run in this order around the window's own steps
// (recent files after the script tree, the first documents after the tip of the day).
enum class StartupStep { ScriptTree, Configuration, FileBrowser, TagList, TipOfTheDay, Plugins,
                         Snippets, Recovery };

// The result text of returning dialogs (style editor, image picker, script editor, ...);
// empty means nothing was chosen.
struct DialogResult {
  QString text;
};

class Services : public QObject {
  Q_OBJECT
public:
  Services(Prompter* prompter, DesktopServices* desktop, QObject* parent = nullptr);
  ~Services() override;

  Prompter& prompter() const { return *m_prompter; }
  void setPrompter(Prompter* prompter) { m_prompter = prompter; }
  // The prompter slot itself, for parts that must follow a later setPrompter().
  Prompter*& prompterSlot() { return m_prompter; }
  DesktopServices& desktop() const { return *m_desktop; }
  void setDesktopServices(DesktopServices* desktop) { m_desktop = desktop; }
  DesktopServices*& desktopSlot() { return m_desktop; }

  CommandRegistry& commands() const { return *m_commands; }
  ExtensionPoints& extensions() const { return *m_extensions; }
  DialogResult& dialogResult() { return m_dialogResult; }
  // The program folder, ending with '/'.
  QString programFolder() const;

  // Filled in by the main window while it is built.
  Workspace& workspace() const { return *m_workspace; }
  DocumentCommands& documents() const { return *m_documents; }
  Shell& shell() const { return *m_shell; }
  bool hasShell() const { return m_shell != nullptr; }
  void setWindowParts(Shell* shell, Workspace* workspace, DocumentCommands* documents);
  // Called by the window as it is destroyed, while it is still whole: sends windowClosing() and
  // then forgets the window parts (hasShell() is false from then on).
  void releaseWindowParts();

  void setStartupStep(StartupStep step, std::function<void()> run);
  void runStartupStep(StartupStep step);
  // Work done at every close request before the exit question (snippets, preview file), in
  // the order added.
  void addCloseHook(std::function<void()> hook);
  // The same for work that can fail in a way that must keep the window open (writing the
  // snippets): false refuses the close request; the later hooks and the question then do not run.
  void addCloseCheck(std::function<bool()> check);
  // False when a check refused the close request.
  bool runCloseHooks();

  // Services that modules publish for each other, one per type.
  template <class T> void provide(T* service) { m_registered[std::type_index(typeid(T))] = service; }
  template <class T> T* find() const {
    const auto it = m_registered.find(std::type_index(typeid(T)));
    return it == m_registered.end() ? nullptr : static_cast<T*>(it->second);
  }

signals:
  // The window is going away. Modules stop listening to the widgets they placed in it: those
  // widgets die with the window, and what they send on the way (a lost focus, a hidden list)
  // must not reach code that asks the half-destroyed window or its workspace for anything.
  void windowClosing();

private:
  Prompter* m_prompter;
  DesktopServices* m_desktop;
  CommandRegistry* m_commands;
  ExtensionPoints* m_extensions;
  Shell* m_shell = nullptr;
  Workspace* m_workspace = nullptr;
  DocumentCommands* m_documents = nullptr;
  DialogResult m_dialogResult;
  std::map<StartupStep, std::function<void()>> m_steps;
  std::vector<std::function<bool()>> m_closeHooks;
  std::map<std::type_index, void*> m_registered;
};
