/*
 * Reads the bookmarks of the Firefox and Chromium-family browsers under a home folder. The find
 * functions locate the profile files, the read functions turn each file into Bookmark entries, and
 * BrowserBookmarks joins them with Firefox first. A missing, unreadable or malformed file gives an
 * empty list rather than an error.
 */
#include "experts/bookmarks.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include "common/ini_file.h"
#include "common/text_file.h"

namespace {

// A title that is empty or only spaces is replaced by the address, so every entry has something to
// show.
Bookmark bookmark(const QString& title, const QString& url) {
  return Bookmark{title.trimmed().isEmpty() ? url : title, url};
}

// Walks a Chromium JSON node depth first. A "url" node gives one bookmark, and any other node has
// its "children" walked in array order, so folders keep their order.
void walkChromiumFolder(const QJsonObject& node, QList<Bookmark>& out) {
  const QString type = node.value(QStringLiteral("type")).toString();
  if (type == QStringLiteral("url")) {
    const QString url = node.value(QStringLiteral("url")).toString();
    if (!url.isEmpty()) out << bookmark(node.value(QStringLiteral("name")).toString(), url);
    return;
  }
  // Children that are not objects are skipped, and a node without "children" gives an empty array,
  // which ends the walk.
  for (const QJsonValue child : node.value(QStringLiteral("children")).toArray())
    if (child.isObject()) walkChromiumFolder(child.toObject(), out);
}

}  // namespace

QList<Bookmark> readFirefoxBookmarks(const QString& placesFile) {
  QList<Bookmark> out;
  // Checks run before any database work: the file must exist, and unreadableReason must return
  // empty.
  if (!QFileInfo(placesFile).isFile() || !textfile::unreadableReason(placesFile).isEmpty())
    return out;
  // Without Qt's SQLite driver there is no way to read the file, so the result is empty.
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) return out;
  // A unique connection name keeps this call from sharing, or clashing with, any other connection
  // in Qt's global list.
  const QString connection = QStringLiteral("zakladki-") + QUuid::createUuid().toString();
  {
    // The QSqlDatabase handle lives only in this block, so it is destroyed before removeDatabase,
    // which expects no handle on the connection to remain.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    // Read-only, and "immutable" so that a browser holding the database locked stops nothing.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(placesFile).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    // QSQLITE_OPEN_URI makes the driver accept the file: URI with its query, and
    // QSQLITE_OPEN_READONLY opens it without write access.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      // Type 1 rows are bookmarks that point to a place, and 'place:' addresses are saved queries
      // rather than pages. The ordering groups rows by folder and then by their position in it.
      if (query.exec(QStringLiteral(
              "SELECT b.title, p.url FROM moz_bookmarks b JOIN moz_places p ON p.id = b.fk "
              "WHERE b.type = 1 AND p.url NOT LIKE 'place:%' ORDER BY b.parent, b.position"))) {
        while (query.next()) {
          const QString url = query.value(1).toString();
          if (!url.isEmpty()) out << bookmark(query.value(0).toString(), url);
        }
      }
      db.close();
    }
  }
  // Runs whether or not the open or the query worked, so the named connection never outlives the
  // call.
  QSqlDatabase::removeDatabase(connection);
  return out;
}

QList<Bookmark> readChromiumBookmarks(const QString& bookmarksFile) {
  QList<Bookmark> out;
  if (!QFileInfo(bookmarksFile).isFile()) return out;
  // The 64 MiB limit is passed to readBytes, and any failed read gives no bookmarks.
  const textfile::BytesResult read = textfile::readBytes(bookmarksFile, qint64(64) * 1024 * 1024);
  if (!read.ok) return out;
  const QJsonObject roots =
      QJsonDocument::fromJson(read.bytes).object().value(QStringLiteral("roots")).toObject();
  for (const char* root : {"bookmark_bar", "other", "synced"})
    walkChromiumFolder(roots.value(QLatin1String(root)).toObject(), out);
  return out;
}

QString findFirefoxPlaces(const QString& home) {
  for (const char* base : {".mozilla/firefox", "snap/firefox/common/.mozilla/firefox"}) {
    const QString folder = QDir(home).filePath(QLatin1String(base));
    const QString profiles = QDir(folder).filePath(QStringLiteral("profiles.ini"));
    if (!QFileInfo(profiles).isFile()) continue;
    IniFile ini(profiles);
    QStringList candidates;
    // The profile of an installation comes first, then the one marked as the default, then
    // the others in their order.
    for (const QString& section : ini.sections())
      if (section.startsWith(QStringLiteral("Install"), Qt::CaseInsensitive))
        candidates << QDir(folder).filePath(ini.readString(section, QStringLiteral("Default")));
    QStringList defaults, others;
    for (const QString& section : ini.sections()) {
      if (!section.startsWith(QStringLiteral("Profile"), Qt::CaseInsensitive)) continue;
      const QString path = ini.readString(section, QStringLiteral("Path"));
      if (path.isEmpty()) continue;
      // A missing IsRelative counts as 1, so the path is joined to the Firefox folder. Only an
      // explicit 0 takes the path as it stands.
      const QString full = ini.readInteger(section, QStringLiteral("IsRelative"), 1) != 0
                               ? QDir(folder).filePath(path)
                               : path;
      (ini.readInteger(section, QStringLiteral("Default"), 0) != 0 ? defaults : others) << full;
    }
    // Install profiles come before default profiles, and both come before the others. A profile
    // can be listed twice, which is harmless because the first hit returns.
    candidates << defaults << others;
    for (const QString& profile : candidates) {
      const QString places = QDir(profile).filePath(QStringLiteral("places.sqlite"));
      if (QFileInfo(places).isFile()) return places;
    }
  }
  // Empty when no profiles.ini exists or no listed profile holds places.sqlite.
  return QString();
}

// Only each browser's "Default" profile is looked at, and the files are listed in the order of the
// folders below.
QStringList findChromiumBookmarks(const QString& home) {
  QStringList out;
  for (const char* base : {".config/chromium", ".config/google-chrome", "snap/chromium/common/chromium"}) {
    const QString file = QDir(home).filePath(QLatin1String(base) + QStringLiteral("/Default/Bookmarks"));
    if (QFileInfo(file).isFile()) out << file;
  }
  return out;
}

// Firefox bookmarks come first, followed by those of each Chromium-family file in the order
// findChromiumBookmarks lists them.
QList<Bookmark> BrowserBookmarks::bookmarks() {
  QList<Bookmark> out;
  const QString places = findFirefoxPlaces(m_home);
  if (!places.isEmpty()) out << readFirefoxBookmarks(places);
  for (const QString& file : findChromiumBookmarks(m_home)) out << readChromiumBookmarks(file);
  return out;
}
