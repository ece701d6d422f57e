#pragma once
// The file browser of the side tab "Pliki": a filter list, a folder box with the mounted
// volumes, a button one level up, and the file list with its folder and file menus.
#include <QWidget>
#include <memory>

class CommandRegistry;
class DesktopServices;
class FileListIcons;
class DocumentCommands;
class Prompter;
class QAbstractItemView;
class QComboBox;
class QFileSystemModel;
class QListView;
class QMenu;
class QModelIndex;
class QStackedWidget;
class QToolButton;
class QTreeView;
class Services;
class Workspace;

// Puts the browser on the side tab "Pliki", publishes it (find<FileBrowser>()) and its two menus
// as the extension points "Dir" and "File", and points it at the home folder at start-up.
void installFileBrowser(Services& services);

class FileBrowser : public QWidget {
  Q_OBJECT
public:
  enum class ViewStyle { List, Icons, Report, SmallIcons };

  // The items of the two menus are commands "browser.*" of `commands`.
  FileBrowser(CommandRegistry& commands, Workspace& workspace, DocumentCommands& documents,
              Prompter*& prompter, DesktopServices*& desktop, QWidget* parent = nullptr);
  ~FileBrowser() override;

  // The folder shown; "" shows the list of volumes.
  void setFolder(const QString& folder);
  QString folder() const { return m_folder; }
  void goUp();
  // Enter in the folder box: shows the typed folder, or says that there is none.
  void goToTypedFolder();
  void setFilterIndex(int index);
  void setViewStyle(ViewStyle style);
  ViewStyle viewStyle() const { return m_style; }
  void refresh();
  // The entry whose menu commands act: its full path ("" when none).
  void choose(const QString& path) { m_chosen = path; }
  QString chosen() const { return m_chosen; }

  QMenu* folderMenu() const { return m_folderMenu; }
  QMenu* fileMenu() const { return m_fileMenu; }
  QAbstractItemView* currentView() const;

  // The menu commands, callable directly.
  void createFolder();
  void exploreChosen();
  void insertPath();
  void loadChosen();
  void runChosen();
  void insertAsImage();
  void insertAsLink();
  void insertAsSound();
  void insertContents();

  static const QStringList& filterCaptions();
  static QStringList filterPatterns(int index);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildMenus();
  void activate(const QModelIndex& index);
  void updateFolderBox();
  QString entryName() const;
  void appendToDocument(const QString& text);

  CommandRegistry& m_commands;
  Workspace& m_workspace;
  DocumentCommands& m_documents;
  Prompter*& m_prompter;
  DesktopServices*& m_desktop;
  QFileSystemModel* m_model;
  QComboBox* m_filter;
  QComboBox* m_folderBox;
  QToolButton* m_up;
  QStackedWidget* m_views;
  QListView* m_list;
  QTreeView* m_report;
  QMenu* m_folderMenu;
  QMenu* m_fileMenu;
  QString m_folder;
  QString m_chosen;
  ViewStyle m_style = ViewStyle::SmallIcons;
  std::unique_ptr<FileListIcons> m_icons;  // outlives the model, which is a child widget's
};
