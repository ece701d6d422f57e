/*
 * Registers the expert commands and opens each expert on request. The module owns the host, and
 * each open method builds a dialog over it, runs it through the host's dialog runner and turns its
 * settings into text, mostly placed after the selection of the active document.
 * installExpertsModule creates the host from the services, provides the module and a style editor
 * service, defines the command that opens the page properties expert on a new document, and places
 * two tools menu items when a shell exists. The same style editor also serves the style panels
 * through the host's styleEditor hook.
 */
#include "experts/experts_module.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/style_editor_service.h"
#include "app/tag_names.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "experts/applet_dialog.h"
#include "experts/bookmarks.h"
#include "experts/calendar_dialog.h"
#include "experts/expert_frame.h"
#include "experts/form_dialog.h"
#include "experts/frame_dialog.h"
#include "experts/horizontal_line_dialog.h"
#include "experts/image_dialog.h"
#include "experts/link_dialog.h"
#include "experts/marquee_dialog.h"
#include "experts/new_window_dialog.h"
#include "experts/object_dialog.h"
#include "experts/page_properties_dialog.h"
#include "experts/special_chars_dialog.h"
#include "experts/style_editor_dialog.h"
#include "experts/table_dialog.h"
#include "experts/text_dialog.h"

ExpertsModule::ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                             QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
  setObjectName(QStringLiteral("modulEkspertow"));
  // Every expert needs a document to work on.
  const auto define = [&commands](const char* id, std::function<void()> run) {
    // NeedsDocument marks each command as requiring a document. The lambda captures the registry
    // by reference and is used only inside this constructor.
    commands.define(QString::fromLatin1(id), std::move(run), CommandRegistry::NeedsDocument);
  };
  define("expert.hr", [this] { openHorizontalLine(); });
  define("expert.forms", [this] { openForms(); });
  define("expert.image", [this] { openImage(); });
  define("expert.link", [this] { openLink(); });
  define("expert.applet", [this] { openApplet(); });
  define("expert.object", [this] { openObject(); });
  define("expert.frames", [this] { openFrames(); });
  define("expert.table", [this] { openTable(); });
  define("expert.page", [this] { openPageProperties(); });
  // Both page commands open the same expert.
  define("expert.pageItem", [this] { openPageProperties(); });
  define("expert.style", [this] { openStyleEditor(); });
  // The text expert opens on its paragraph page, or on its font page for the font commands.
  define("expert.text", [this] { openText(TextMode::Paragraph); });
  define("expert.font", [this] { openText(TextMode::Font); });
  define("expert.marquee", [this] { openMarquee(); });
  define("expert.newWindow", [this] { openNewWindow(); });
  define("expert.specialChars", [this] { openSpecialChars(); });
  define("expert.calendar", [this] { openCalendar(); });
  define("edit.insertDate", [this] { openCalendar(); });
  // Bookmarks under the home folder are the default source for the link expert; setBookmarks
  // replaces them.
  m_bookmarks = std::make_unique<BrowserBookmarks>(QDir::homePath());
  // The panel's text is ignored, so the style editor always starts fresh and its result stands on
  // its own.
  m_host->styleEditor = [this](const QString&, QWidget* parent) { return runStyleEditor(parent); };
}

ExpertsModule::~ExpertsModule() = default;

void ExpertsModule::openHorizontalLine() {
  // Created on the heap because it stays open after this method returns. The replacement keeps the
  // dialog pointer and reads the settings at each confirmation.
  auto* dialog = new HorizontalLineDialog(m_host->prompter(), m_host->window());
  // Inserts into the document that is active when "&Wstaw" is pressed.
  experts::showModelessExpert(*m_host, dialog, [dialog](const QString& selection) {
    return experts::following(selection, buildHorizontalLine(dialog->settings()));
  });
}

void ExpertsModule::openForms() {
  FormDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.formText());
  });
}

void ExpertsModule::setBookmarks(std::unique_ptr<BookmarkSource> bookmarks) {
  m_bookmarks = std::move(bookmarks);
}

void ExpertsModule::openImage() {
  ImageDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, buildImage(dialog.settings()));
  });
}

void ExpertsModule::openLink() {
  std::optional<EditorOperations> document = m_host->activeDocument();
  // The selection is read before the dialog opens, so that it can fill the content field. With no
  // document the field starts empty.
  const QString selection = document ? document->selText() : QString();
  LinkDialog dialog(*m_host, m_bookmarks.get(), selection, m_host->window());
  // The content field takes the place of the selected text.
  experts::runInsertingExpert(*m_host, dialog,
                              [&dialog](const QString&) { return buildLink(dialog.settings()); });
}

void ExpertsModule::openApplet() {
  AppletDialog dialog(m_host->prompter(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, buildApplet(dialog.settings()));
  });
}

void ExpertsModule::openObject() {
  ObjectDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, buildObject(dialog.settings()));
  });
}

void ExpertsModule::openFrames() {
  FramesDialog dialog(m_host->prompter(), m_host->window());
  dialog.setDocumentPath(m_host->activeDocumentPath());
  // Run directly rather than through runInsertingExpert, because the output may carry an error
  // message instead of text.
  if (!m_host->dialogs().runModal(dialog)) return;
  // "&Wstaw" has checked the text already; a runner that confirms without it is told the same.
  const FramesDialog::Output out = dialog.output();
  if (!out.error.isEmpty()) {
    m_host->prompter().showMessage(out.error);
    return;
  }
  // An empty text inserts nothing.
  experts::insertAfterSelection(*m_host, out.text);
}

void ExpertsModule::openTable() {
  experts::TableDialog dialog(m_host->prompter(), m_host->dialogs(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.tableText());
  });
}

void ExpertsModule::openPageProperties() {
  PagePropertiesDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    // buildPage receives the selection itself and decides where the selected text goes.
    return buildPage(dialog.settings(), selection);
  });
}

QString ExpertsModule::runStyleEditor(QWidget* parent) {
  // A null parent falls back to the host's window.
  StyleEditorDialog dialog(m_host->prompter(), m_tagNames, parent ? parent : m_host->window());
  return experts::runReturningDialog(*m_host, dialog, [&dialog] { return dialog.text(); });
}

void ExpertsModule::openStyleEditor() {
  experts::insertAfterSelection(*m_host, runStyleEditor(m_host->window()));
}
void ExpertsModule::openMarquee() {
  MarqueeDialog dialog(*m_host, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return buildMarquee(dialog.settings(), selection);
  });
}

void ExpertsModule::openText(TextMode start) {
  TextDialog dialog(*m_host, start, m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    // The text expert wraps the selection, and around() places the selection inside what buildText
    // builds.
    return buildText(dialog.settings()).around(selection);
  });
}

void ExpertsModule::openNewWindow() {
  NewWindowDialog dialog(m_host->prompter(), m_host->window());
  dialog.setDocumentPath(m_host->activeDocumentPath());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, buildNewWindow(dialog.settings()));
  });
}

// Works like openNewWindow, but returns the built text instead of inserting it. The result is
// empty when the dialog is cancelled.
QString ExpertsModule::newWindowCall(QWidget* parent) {
  NewWindowDialog dialog(m_host->prompter(), parent ? parent : m_host->window());
  dialog.setDocumentPath(m_host->activeDocumentPath());
  if (!m_host->dialogs().runModal(dialog)) return QString();
  return buildNewWindow(dialog.settings());
}

void ExpertsModule::openSpecialChars() {
  SpecialCharsDialog dialog(m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.reference());
  });
}

void ExpertsModule::openCalendar() {
  // The calendar starts from the date that m_today returns.
  CalendarDialog dialog(m_today(), m_host->window());
  experts::runInsertingExpert(*m_host, dialog, [&dialog](const QString& selection) {
    return experts::following(selection, dialog.text());
  });
}

namespace {

// "&Znaki specjalne" and "&Kalendarz" of "&Narzędzia" stand after the calculator, or at the
// end while the menu has none.
void placeToolsItems(Services& services) {
  QMenu* tools = services.shell().menu(MainMenu::Tools);
  if (!tools) return;
  // A local staging menu lets fillMenu create the actions with their captions, which are then
  // added to the tools menu.
  QMenu staging;
  commandlayout::fillMenu(services.commands(), &staging,
                          {{"expert.specialChars", QStringLiteral("&Znaki specjalne")},
                           {"expert.calendar", QStringLiteral("&Kalendarz")}});
  QAction* before = nullptr;
  const QList<QAction*> items = tools->actions();
  const QList<QAction*> calculator = services.commands().placements(QStringLiteral("tools.calculator"));
  // before becomes the item after the last calculator placement found. items.value returns nullptr
  // past the end, and insertAction with nullptr appends. For example, a calculator at index 3 of 5
  // items puts the new items before index 4, and a calculator at index 4 puts them at the end.
  for (int i = 0; i < items.size(); ++i)
    if (calculator.contains(items[i])) before = items.value(i + 1);
  for (QAction* a : staging.actions()) tools->insertAction(before, a);
}

}  // namespace

ExpertsModule* installExpertsModule(Services& services) {
  // The prompter is fetched from the services at each use. dialogResult is bound by reference, so
  // host and services share one result text.
  auto host = std::make_unique<WorkspaceExpertHost>(
      services.workspace(), [&services]() -> Prompter& { return services.prompter(); },
      services.dialogResult().text, services.shell().widget());
  // Parented to the services object, which deletes it.
  auto* module = new ExpertsModule(std::move(host), services.commands(), &services);
  services.provide<ExpertsModule>(module);
  // The tag list is looked up at each use: the tags module may come later, or not at all.
  module->setTagNames([&services] {
    const TagNames* tags = services.find<TagNames>();
    // Without a tags module the style editor gets an empty tag list.
    return tags ? tags->names() : QStringList();
  });
  services.provide<StyleEditorService>(
      new StyleEditorService([module](QWidget* parent) { return module->runStyleEditor(parent); },
                             module));
  // "Nowy dokument": a new empty document, then the page properties expert on it.
  services.commands().define(QStringLiteral("file.newWithExpert"), [&services, module] {
    // The empty document is opened before the expert runs, so the expert has a document to insert
    // into.
    services.workspace().newDocumentTab(Workspace::kNewDocument);
    module->openPageProperties();
  });
  // Without a shell the commands still exist; only the menu items are not placed.
  if (services.hasShell()) placeToolsItems(services);
  return module;
}
