#pragma once
// "Znajdź w plikach" and "Zamień w plikach": one window over the search in files
// (app/file_search.h). The search runs on threads of its own and hands its results to the list
// in batches, with a progress bar and "Przerwij", so the window keeps answering. A double click
// on a result opens the page as "Otwórz plik" opens it and selects the match.
//
// Replacing first searches, then shows every line that changes (file, line, before, after) and
// asks once. Each file is then written through the checked atomic writer; a file that cannot be
// written (a read-only one too) is named and left as it was, and the others are replaced. Open
// documents are changed in their editors as one undo step each, not on disk.
#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "app/file_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeView;
class Services;

namespace findinfiles {

inline const QString kFindCommand = QStringLiteral("search.findInFiles");
inline const QString kReplaceCommand = QStringLiteral("search.replaceInFiles");

enum class Where { Project, DocumentFolder, DocumentFolderWithSubfolders, ChosenFolder };

// The results: one row per match, or while a replacement is shown one row per changed line.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Role { MarkRole = Qt::UserRole + 1 };  // QPoint(start, length) of the match in the text

  using QAbstractTableModel::QAbstractTableModel;
  struct Row {
    int file = 0;  // index into files()
    filesearch::Match match;
    filesearch::LineChange change;
  };
  void clear(bool changes);
  int addFile(const QString& path, const QString& shownName);
  void addRows(QList<Row> rows);
  bool showsChanges() const { return m_changes; }
  const Row& row(int index) const { return m_rows[index]; }
  const QString& filePath(int file) const { return m_files[file]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  bool m_changes = false;
  QStringList m_files, m_names;
  QList<Row> m_rows;
};

class FindInFilesWindow : public QDialog {
  Q_OBJECT
public:
  // `projectFiles` gives the files of the project (full paths).
  FindInFilesWindow(Services& services, std::function<QStringList()> projectFiles,
                    QWidget* parent = nullptr);
  ~FindInFilesWindow() override;

  // Shows the window for finding or for replacing, the search text taken from the active
  // document's selection when it is one line.
  void showFor(bool replace, std::optional<Where> where = std::nullopt);

  // The fields, for the commands and the tests.
  void setQuery(const filesearch::Query& query);
  filesearch::Query query() const;
  void setReplacement(const QString& text);
  void setWhere(Where where, const QString& folder = QString());
  void setMask(const QString& mask);

  // "Znajdź", "Zamień", "Przerwij".
  void find();
  void replace();
  void stop();
  bool isRunning() const { return m_thread != nullptr; }

  ResultModel* results() const { return m_model; }
  QTreeView* list() const { return m_list; }
  QString status() const;
  // Opens the page of a result row and selects its match.
  void openResult(int row);

signals:
  // A search ended (done or stopped), its results all in the list.
  void searchEnded();

private:
  struct Shared;
  void start(bool thenReplace);
  void takeResults();
  void finishSearch();
  void showChanges();
  void applyReplacement();
  std::optional<QStringList> filesToSearch(QString* root, QString* problem) const;
  void updateWhere();
  void chooseFolder();

  Services& m_services;
  std::function<QStringList()> m_projectFiles;
  QLineEdit* m_pattern;
  QLabel* m_replacementLabel;
  QLineEdit* m_replacement;
  QComboBox* m_where;
  QLineEdit* m_folder;
  QPushButton* m_chooseFolder;
  QLineEdit* m_mask;
  QCheckBox* m_matchCase;
  QCheckBox* m_wholeWords;
  QCheckBox* m_regex;
  QPushButton* m_findButton;
  QPushButton* m_replaceButton;
  QPushButton* m_stopButton;
  QTreeView* m_list;
  ResultModel* m_model;
  QProgressBar* m_progress;
  QLabel* m_status;
  QTimer* m_batchTimer;

  QThread* m_thread = nullptr;
  std::shared_ptr<Shared> m_shared;
  bool m_replaceAfterSearch = false;
  bool m_whereChosen = false;  // the place was set once; later showings keep the user's
  std::unique_ptr<filesearch::Matcher> m_matcher;  // of the search shown
  QString m_replacementText;                        // of the search shown
  QString m_root;                                   // folder the shown names are relative to
  QList<filesearch::FileResult> m_found;            // files with matches, in order
  qsizetype m_matchCount = 0;
  int m_fileCount = 0;
  QStringList m_readErrors;
  bool m_stopped = false;
  bool m_cut = false;  // the limit of listed matches was reached
};

// Declares and defines the two commands, places them in "&Edycja" after "Znajdź i zastą&p" and
// publishes the window's owner through Services.
class FindInFilesModule : public QObject {
  Q_OBJECT
public:
  FindInFilesModule(Services& services, std::function<QStringList()> projectFiles);
  FindInFilesWindow& window();
  FindInFilesWindow* existingWindow() const { return m_window; }

private:
  Services& m_services;
  std::function<QStringList()> m_projectFiles;
  QPointer<FindInFilesWindow> m_window;
};

FindInFilesModule* installFindInFilesModule(Services& services,
                                            std::function<QStringList()> projectFiles);

}  // namespace findinfiles
