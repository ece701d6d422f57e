#pragma once
// File lists whose sizes and dates follow the program's own language (the default locale)
// rather than the system's: Qt's file model formats them with the system locale, which under
// an English or C desktop shows "512 bytes" and an English date beside Polish column names.
#include <QFileSystemModel>
#include <QIdentityProxyModel>

// Size ("512 bajty", "1,5 KB") and last-change date as the default locale writes them.
QString localizedFileSize(qint64 bytes);
QString localizedFileDate(const QDateTime& time);

// A file system model for our own file lists.
class LocalizedFileSystemModel : public QFileSystemModel {
public:
  using QFileSystemModel::QFileSystemModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The same formatting laid over the model of a file dialog (QFileDialog::setProxyModel).
class LocalizedFileProxyModel : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
