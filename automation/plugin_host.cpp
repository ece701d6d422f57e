/*
 * Finds plug-in libraries in one folder and turns a plug-in's library name into a path there. It
 * runs one exported function per call through QLibrary. The reason for a load failure is kept in
 * m_error for the caller's message.
 */
#include "automation/plugin_host.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "automation/plugin_load_error.h"
#include "common/prompter.h"
#include "plugins/vorna_plugin.h"

const QString PluginHost::kLoadFailed = QString::fromUtf8("Nie mogę uruchomić biblioteki");

QStringList PluginHost::scan() const {
  QStringList names;
  const QFileInfoList entries =
      QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  // Hidden files count too, and the suffix test ignores case, so "x.SO" is a plug-in. The sort
  // also ignores case and gives e.g. "a.so", "B.so", "c.so".
  for (const QFileInfo& entry : entries)
    if (entry.fileName().endsWith(QLatin1String(".so"), Qt::CaseInsensitive) && entry.isFile())
      names << entry.fileName();
  names.sort(Qt::CaseInsensitive);
  return names;
}

QString PluginHost::resolve(const QString& library) const {
  // Any name containing a slash, relative or absolute, is taken as a path and the folder is not
  // searched.
  if (library.contains(QLatin1Char('/'))) return library;
  if (library.isEmpty()) return QString();
  const QString exact = m_folder + library;
  if (QFileInfo(exact).isFile()) return exact;
  // When no file has exactly this name, the first case-insensitive match in the folder listing is
  // used. With no match, the exact path is returned, and call then reports that the file is
  // missing.
  for (const QString& name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden))
    if (name.compare(library, Qt::CaseInsensitive) == 0) return m_folder + name;
  return exact;
}

PluginHost::Call PluginHost::call(const QString& library, const QString& function) {
  // Cleared first, so error() only ever describes the latest call.
  m_error.clear();
  const QString path = resolve(library);
  // QLibrary would try other names (with "lib" before, ".so" after) for a file that is not
  // there: only the named file is a plug-in.
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    m_error = QString::fromUtf8("Nie ma pliku „%1”.").arg(library);
    return Call::LoadFailed;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QLibrary lib(absolute);
  if (!lib.load()) {
    m_error = pluginload::message(absolute, lib.errorString());
    return Call::LoadFailed;
  }
  // NoFunction leaves m_error empty, and callAndReport shows nothing for it.
  Call result = Call::NoFunction;
  const QByteArray name = function.toUtf8();
  if (auto entry = reinterpret_cast<vorna_plugin_function>(lib.resolve(name.constData()))) {
    static const char kProgId[] = VORNA_PROGID;
    entry(kProgId, 3, 0);
    result = Call::Done;
  }
  // The library is unloaded whether or not the function existed.
  lib.unload();
  return result;
}

PluginHost::Call PluginHost::callAndReport(const QString& library, const QString& function,
                                           Prompter& prompter) {
  const Call result = call(library, function);
  // Only LoadFailed produces a message. It names the library as the caller gave it, with the
  // reason on a third line when there is one.
  if (result == Call::LoadFailed)
    prompter.showMessage(kLoadFailed + QStringLiteral("\n") + library +
                         (m_error.isEmpty() ? QString() : QStringLiteral("\n") + m_error));
  return result;
}
