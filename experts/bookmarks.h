#pragma once
// The bookmarks of the user's web browsers, offered by the link expert's "Ulubione" button.
// Everything here only reads: a browser that is running keeps its database, and a database
// that is locked, damaged or missing simply gives no bookmarks.
#include <QList>
#include <QString>

struct Bookmark {
  QString title;  // the address when the bookmark has no title
  QString url;
  bool operator==(const Bookmark&) const = default;
};

class BookmarkSource {
public:
  virtual ~BookmarkSource() = default;
  virtual QList<Bookmark> bookmarks() = 0;
};

// A Firefox "places.sqlite": its bookmarks of addresses, in their folders' order.
QList<Bookmark> readFirefoxBookmarks(const QString& placesFile);
// A Chromium "Bookmarks" file (JSON): the addresses of the bar, the other and the synced
// bookmarks, folders walked in order.
QList<Bookmark> readChromiumBookmarks(const QString& bookmarksFile);

// The "places.sqlite" of the default Firefox profile below a home folder; empty when none.
QString findFirefoxPlaces(const QString& home);
// The "Bookmarks" files of the Chromium-family profiles below a home folder.
QStringList findChromiumBookmarks(const QString& home);

// The bookmarks of every browser profile found below a home folder: Firefox first.
class BrowserBookmarks : public BookmarkSource {
public:
  explicit BrowserBookmarks(QString home) : m_home(std::move(home)) {}
  QList<Bookmark> bookmarks() override;

private:
  QString m_home;
};
