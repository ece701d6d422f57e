/*
 * Replaces the display text of the size and date columns of file lists with default-locale
 * formatting. The file system model and the proxy laid over a file dialog's model share
 * localizedCell(), and any other column or role falls through to the Qt base class.
 */
#include "common/localized_file_model.h"

#include <QLocale>
#include <optional>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The display text of the size and date columns; nullopt for every other cell.
std::optional<QString> localizedCell(const QFileInfo& info, int column) {
  // Folders get an empty size cell rather than a byte count.
  if (column == kSizeColumn) return info.isDir() ? QString() : localizedFileSize(info.size());
  if (column == kDateColumn) return localizedFileDate(info.lastModified());
  return std::nullopt;
}

}  // namespace

QString localizedFileSize(qint64 bytes) { return QLocale().formattedDataSize(bytes); }

QString localizedFileDate(const QDateTime& time) {
  return QLocale().toString(time, QLocale::ShortFormat);
}

QVariant LocalizedFileSystemModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole && index.isValid())
    if (const auto text = localizedCell(fileInfo(index), index.column())) return *text;
  return QFileSystemModel::data(index, role);
}

QVariant LocalizedFileProxyModel::data(const QModelIndex& index, int role) const {
  // The proxy index is mapped to the source to get its file info; a source that is not a
  // QFileSystemModel, or a cell outside the two columns, keeps the base class text.
  if (role == Qt::DisplayRole && index.isValid())
    if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
      if (const auto text = localizedCell(files->fileInfo(mapToSource(index)), index.column()))
        return *text;
  return QIdentityProxyModel::data(index, role);
}
