/*
 * Holds the module-wide services and window parts, and runs the start-up steps and close hooks
 * that modules register. The command registry and extension points are made here as children of
 * this object, so they go with it; the prompter, desktop services and window parts are only
 * pointed to.
 */
#include "app/services.h"

#include "app/command_registry.h"
#include "app/extension_points.h"
#include "common/program_dir.h"
#include "common/start_trace.h"

Services::Services(Prompter* prompter, DesktopServices* desktop, QObject* parent)
    : QObject(parent),
      m_prompter(prompter),
      m_desktop(desktop),
      m_commands(new CommandRegistry(this)),
      m_extensions(new ExtensionPoints(this)) {}

Services::~Services() = default;

QString Services::programFolder() const { return programdir::path(); }

void Services::setWindowParts(Shell* shell, Workspace* workspace, DocumentCommands* documents) {
  m_shell = shell;
  m_workspace = workspace;
  m_documents = documents;
}

void Services::releaseWindowParts() {
  emit windowClosing();
  setWindowParts(nullptr, nullptr, nullptr);
}

void Services::setStartupStep(StartupStep step, std::function<void()> run) {
  m_steps[step] = std::move(run);
}

void Services::runStartupStep(StartupStep step) {
  // The names follow the order of StartupStep, which the cast indexes into, so a new enumerator
  // needs its name added here in the same place.
  static const char* const kNames[] = {"script tree", "configuration", "file browser", "tag list",
                                       "tip of the day", "plugins", "snippets", "recovery"};
  starttrace::Step traced(kNames[static_cast<int>(step)]);
  const auto it = m_steps.find(step);
  // A step never set, or set to an empty function, is still traced but does nothing.
  if (it != m_steps.end() && it->second) it->second();
}

void Services::addCloseHook(std::function<void()> hook) {
  // Plain hooks are wrapped to return true, so they share one list with the checks and keep their
  // order among them.
  m_closeHooks.push_back([hook = std::move(hook)] {
    hook();
    return true;
  });
}

void Services::addCloseCheck(std::function<bool()> check) { m_closeHooks.push_back(std::move(check)); }

bool Services::runCloseHooks() {
  for (const auto& hook : m_closeHooks)
    if (!hook()) return false;
  return true;
}
