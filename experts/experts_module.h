#pragma once
// The experts in the program: defines the commands that open them. The menu items, tool
// buttons and shortcut-group items that name these commands are placed by the main window and
// the markup module; they come alive when the commands are defined here.
#include <QDate>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "experts/expert_host.h"

class BookmarkSource;
class CommandRegistry;
class QWidget;
class Services;
enum class TextMode;

class ExpertsModule : public QObject {
  Q_OBJECT
public:
  ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                QObject* parent = nullptr);
  ~ExpertsModule() override;

  ExpertHost& host() const { return *m_host; }

  // "expert.hr": a new horizontal-line window for each run, the earlier ones staying open.
  void openHorizontalLine();
  // "expert.marquee".
  void openMarquee();
  // "expert.text" opens the text expert on "&Akapit", "expert.font" on "&Font".
  void openText(TextMode start);
  // "expert.newWindow": the window.open call after the selection.
  void openNewWindow();
  // The new-window expert for the script editor: the call to insert into its text, empty when
  // cancelled.
  QString newWindowCall(QWidget* parent);
  // "expert.specialChars".
  void openSpecialChars();
  // "expert.calendar" and "edit.insertDate".
  void openCalendar();

  // The date the calendar starts at (today unless a test says otherwise).
  void setToday(std::function<QDate()> today) { m_today = std::move(today); }
  // "expert.forms": the forms expert; its form follows the selection.
  void openForms();
  // "expert.image", "expert.link", "expert.applet", "expert.object".
  void openImage();
  void openLink();
  void openApplet();
  void openObject();

  // Where "Ulubione" of the link expert takes its bookmarks from (the user's browsers unless
  // replaced; null offers none).
  void setBookmarks(std::unique_ptr<BookmarkSource> bookmarks);
  // "expert.frames": the frames expert; its text follows the selection.
  void openFrames();
  // "expert.table": "Tabele", which inserts its table after the selection.
  void openTable();

  // "expert.page" (and "Strona" of "Eksperci"): the page properties expert on the selection.
  void openPageProperties();
  // "expert.style": the style editor, its text inserted after the selection.
  void openStyleEditor();
  // The style editor as a returning dialog over `parent`: its text, empty when nothing was
  // chosen. Behind the style panels' "&Edytor" and the other modules' style editor.
  QString runStyleEditor(QWidget* parent);

  // Where the style editor's selector list takes the tag names from.
  void setTagNames(std::function<QStringList()> names) { m_tagNames = std::move(names); }

private:
  std::unique_ptr<ExpertHost> m_host;
  std::unique_ptr<BookmarkSource> m_bookmarks;
  std::function<QStringList()> m_tagNames;
  std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};

// Makes the experts module over the program's services and publishes it (its host carries the
// dialog runner that tests and automation replace).
ExpertsModule* installExpertsModule(Services& services);
