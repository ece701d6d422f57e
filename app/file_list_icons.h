#pragma once
// Icons and type names for the file browser's list, from what the folder listing already knows
// (the kind of entry and its name) and never from a file's content. Qt's own provider reads a
// file whose name does not tell its type, to look at its first bytes: in a folder such as /proc
// that read may never return (/proc/kmsg waits for the next kernel message), which hung the
// list. Pipes, devices and sockets are listed under their kind.
#include <QFileIconProvider>
#include <QMimeDatabase>

class FileListIcons : public QFileIconProvider {
public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

private:
  QMimeDatabase m_mimeTypes;
};
