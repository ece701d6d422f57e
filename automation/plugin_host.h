#pragma once
// The plug-in host: the shared objects ("*.so") in the folder "wtyczki" of the program folder.
// No plug-in stays loaded: every call loads the library, calls one exported function by name
// with ("vorna.vorna", 3, 0), and unloads the library again, whatever the function did.
#include <QString>
#include <QStringList>

class Prompter;

class PluginHost {
public:
  enum class Call {
    Done,        // the function ran
    NoFunction,  // the library has no such export: nothing was called
    LoadFailed,  // the library could not be loaded (see error())
  };

  // The exact message shown when a library cannot be loaded.
  static const QString kLoadFailed;

  // `folder` is the plug-in folder ("wtyczki" of the program folder), ending with '/'.
  explicit PluginHost(const QString& folder) : m_folder(folder) {}

  QString folder() const { return m_folder; }
  // The plug-in files: normal files whose names end in ".so" (in any case), sorted by name.
  QStringList scan() const;

  // A library as plug-ins name it for their menu items and buttons: a path as it is; a bare
  // name is looked for in the plug-in folder only (exactly, then without regard to case), so a
  // plug-in's name never reaches the system's library search.
  QString resolve(const QString& library) const;

  // `CallPluginFunction`: load, call, unload.
  Call call(const QString& library, const QString& function);
  // The reason of the last LoadFailed, for the message.
  QString error() const { return m_error; }

  // The same, with "Nie mogę uruchomić biblioteki" shown through the prompter on a load failure.
  Call callAndReport(const QString& library, const QString& function, Prompter& prompter);

private:
  QString m_folder;
  QString m_error;
};
