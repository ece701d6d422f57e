#pragma once
// Keeps what one run leaves for the next (app/session_file.h): the editor zoom always, and,
// with "Otwieraj dokumenty z ostatniej sesji" switched on, the pages open at exit, which come
// back at the next start with their caret lines and the same page in front. Written at every
// close request of the window; read once at start.
#include <QObject>

#include "app/session_file.h"

class EditorZoom;
class Services;

class SessionKeeper : public QObject {
  Q_OBJECT
public:
  SessionKeeper(Services& services, QString file);

  void setReopenDocuments(bool on) { m_reopen = on; }
  bool reopenDocuments() const { return m_reopen; }
  EditorZoom& zoom() const { return *m_zoom; }

  // Opens the pages of the last session when the setting is on; the ones that no longer exist
  // are skipped. Returns how many were opened.
  int restoreDocuments();
  // The state of the window now.
  SessionState current() const;
  bool save(QString* error = nullptr) const;

private:
  Services& m_services;
  QString m_file;
  SessionState m_loaded;
  EditorZoom* m_zoom;
  bool m_reopen = false;
};

// The zoom commands at the end of "&Widok" and the session kept at exit.
void installSessionModule(Services& services);
