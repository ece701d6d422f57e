#pragma once
// "Sprawdź odnośniki": every local address of a page (HREF, SRC, BACKGROUND, ACTION, LOWSRC,
// DATA, CODE and CODEBASE of applets, ...) resolved against the page's folder, without its
// #fragment and ?query and with %XX decoded. Found: missing files, names that differ from the
// files on disk only by letter case (they work on Windows, not on a Linux server), absolute
// paths of this machine, backslashes. Remote addresses are listed as notes, never fetched.
// The page weight counts the page and every file it loads (pictures, scripts, style sheets,
// frames, applets, sounds), each once.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <functional>

#include "app/check_report.h"

namespace checks {

// The names in each folder and the sizes of the files pages load, each read once per check (a
// project's pages share their folders, pictures and style sheets).
class FolderNames {
public:
  // The entries of an existing folder by their lower-case names; nullptr when it cannot be read.
  const QHash<QString, QString>* names(const QString& folder);
  // The size of a plain file at a clean absolute path; -1 when it is none.
  qint64 fileSize(const QString& path);

private:
  QHash<QString, QHash<QString, QString>> m_folders;
  QSet<QString> m_unreadable;
  QHash<QString, qint64> m_sizes;
};

// Transfer times of a size in the lines of "Statystyki".
using TransferTimes = std::function<QStringList(qint64 size)>;

struct LinkCheck {
  Report report;
  qint64 pageSize = 0;
  qint64 loadedSize = 0;  // the files the page loads, each once
  int loadedFiles = 0;
  bool cancelled = false;
};

// `pagePath` is the page's file ("" for a never-saved document: local addresses are then not
// resolved); `pageSize` its size in bytes.
LinkCheck checkLinks(QStringView text, const QString& pagePath, qint64 pageSize,
                     FolderNames& folders, const std::atomic<bool>* cancel = nullptr);

// The summary lines: "Strona z plikami, które wczytuje: ..." and the transfer times.
QStringList weightLines(const LinkCheck& check, const TransferTimes& times);

// The whole check of one page, findings and weight, as the window and vorna-cli show it.
Report linkReport(QStringView text, const QString& pagePath, qint64 pageSize,
                  const TransferTimes& times, const std::atomic<bool>* cancel = nullptr);

// Every page of a project, each read from its file; a page that cannot be read is a finding.
// `pages` are absolute paths. `pagesDone`, when given, counts the pages checked.
Report projectLinkReport(const QStringList& pages, const TransferTimes& times,
                         const std::atomic<bool>* cancel = nullptr,
                         std::atomic<int>* pagesDone = nullptr);

}  // namespace checks
