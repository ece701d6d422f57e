/*
 * Wires the tag dictionary to the side panel, the quick help pane, the completion popup and the
 * window's commands. The constructor builds the widgets first, then defines and places the
 * commands, then fills the tag list; loadTagList refills it later. Key releases in each attached
 * editor pass through eventFilter into keyReleased. That method updates the status bar, can insert
 * "<BR>", and selects the dictionary tag around the caret. Panel clicks and completion choices
 * load attributes, values and descriptions and append text at the active editor's selection. When
 * the window closes, letGoOfWindow drops the signal links and editor filters that lead here.
 */
#include "tags/tags_controller.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "app/script_editor_service.h"
#include "app/style_editor_service.h"
#include "tags/check_in_tag.h"
#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/services.h"
#include "app/shortcut_groups.h"
#include "app/text_templates.h"
#include "app/shell.h"
#include "common/prompter.h"
#include "tags/quick_help_text.h"
#include "tags/reedit_dialog.h"
#include "tags/tag_reedit.h"
#include "tags/tag_removal.h"
#include "tags/tags_panel.h"
#include "app/workspace.h"

namespace {

// Ids of the four completion commands, in the same order as the mode array in defineCommands,
// which pairs them by index; isCompletionShortcut checks the shortcuts of each one.
const char* const kCompletionCommands[] = {"tags.templateList", "tags.tagList",
                                           "tags.attributeList", "tags.valueList"};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void fillList(QListWidget* list, const QStringList& entries) {
  list->clear();
  list->addItems(entries);
}

}  // namespace

// The runner is set first, so reedit always has one. The tag list is filled from the dictionary as
// it stands now, and loadTagList fills it again later.
TagsController::TagsController(Services& services) : QObject(&services), m_services(services) {
  m_runDialog = [](ReeditDialog& dialog) { return dialog.exec(); };
  buildPanels();
  // Connected after buildPanels because letGoOfWindow disconnects the panel and the completion
  // list, which must exist by then.
  connect(&services, &Services::windowClosing, this, &TagsController::letGoOfWindow);
  defineCommands();
  placeCommands();
  fillList(m_panel->tags(), m_dictionary.tags());
}

// Puts the panel on the Tags side page and the read-only quick help on the quick help panel. Both
// pages need a layout, since the widgets are added to it. showDescription fills the help from the
// dictionary's current description.
void TagsController::buildPanels() {
  QWidget* side = m_services.shell().sidePage(SideTab::Tags);
  m_panel = new TagsPanel(side);
  side->layout()->addWidget(m_panel);
  connect(m_panel, &TagsPanel::tagClicked, this, &TagsController::tagClicked);
  connect(m_panel, &TagsPanel::tagActivated, this, &TagsController::tagActivated);
  connect(m_panel, &TagsPanel::attributeClicked, this, &TagsController::attributeClicked);
  connect(m_panel, &TagsPanel::valueClicked, this, &TagsController::valueClicked);

  QWidget* panel = m_services.shell().quickHelpPanel();
  m_help = new QPlainTextEdit(panel);
  m_help->setObjectName(QStringLiteral("speedhelp"));
  m_help->setReadOnly(true);
  m_help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_help->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background-color: black; color: silver; }"));
  panel->layout()->addWidget(m_help);
  showDescription();

  // The completion list is a child of the editor main page; completionPlace maps caret coordinates
  // into that widget's space.
  m_completion = new CompletionList(m_services.shell().mainPage(MainTab::Editor));
  connect(m_completion, &CompletionList::chosen, this, &TagsController::completionChosen);
  connect(m_completion, &CompletionList::left, this, &TagsController::completionLeft);
}

// Only editors in the workspace at this moment lose the filter. After this, no panel or
// completion-list signal reaches the controller.
void TagsController::letGoOfWindow() {
  m_panel->disconnect(this);
  m_completion->disconnect(this);
  const Workspace& workspace = m_services.workspace();
  for (int i = 0; i < workspace.count(); ++i)
    if (QsciScintilla* editor = workspace.editor(i)) editor->removeEventFilter(this);
}

// Declares every command with caption, description and flags; the trailing numbers on three
// completion commands go to the registry as given. It then binds each id to its handler.
void TagsController::defineCommands() {
  CommandRegistry& commands = m_services.commands();
  const int doc = CommandRegistry::NeedsDocument;
  const int changes = CommandRegistry::NeedsDocument | CommandRegistry::ChangesDocument;
  commands.declare({
      {"tags.reedit", "Reedycja znaczników", "", changes},
      {"tags.removeTags", "Usuń znaczniki", "Usuwa wszystkie znaczniki z dokumentu", changes},
      {"tags.brAfterEnter", "Dodawaj <BR> do entera", "Dodawaj <BR> po naxciśnięciu entera.",
       CommandRegistry::Checkable},
      {"tags.templateList", "Lista szablonów", "", doc, 16416},
      {"tags.tagList", "Lista znaczników", "", doc},
      {"tags.attributeList", "Lista parametrów", "", doc, 8224},
      {"tags.valueList", "Lista  wartości", "", doc, 32800},
  });
  commands.define("tags.reedit", [this] { reedit(); });
  commands.define("tags.removeTags", [this] { removeAllTags(); });
  // Toggles by negating the stored flag; setBrAfterEnter keeps the command's checked state in step
  // with it.
  commands.define("tags.brAfterEnter", [this] { setBrAfterEnter(!m_brAfterEnter); });
  const CompletionList::Mode modes[] = {CompletionList::Templates, CompletionList::Tags,
                                        CompletionList::Attributes, CompletionList::Values};
  for (int i = 0; i < 4; ++i) {
    const CompletionList::Mode mode = modes[i];
    // mode is captured by value, so each of the four lambdas keeps its own list mode after the
    // loop.
    commands.define(kCompletionCommands[i], [this, mode] { openCompletion(mode); });
  }
}

void TagsController::placeCommands() {
  CommandRegistry& commands = m_services.commands();
  Shell& shell = m_services.shell();
  // "reedycja" leads the "Edycja" toolbar.
  QToolBar* editBar = shell.toolbar(Toolbar::Edit);
  QAction* reeditButton = commands.place(
      "tags.reedit", QStringLiteral("reedycja"),
      QStringLiteral("Reedycja\naby reedytować znacznik:\n-zaznacz go\nkliknij ten przycisk"));
  const QList<QAction*> existing = editBar->actions();
  // Inserting before the first action puts the button first; on an empty toolbar, nullptr makes
  // insertAction append it.
  editBar->insertAction(existing.isEmpty() ? nullptr : existing.first(), reeditButton);

  commandlayout::fillMenu(commands, shell.menu(MainMenu::Edit), {{"tags.brAfterEnter"}});
  commandlayout::fillMenu(commands, shell.menu(MainMenu::Page),
                          {{"tags.removeTags", "&Usuń znaczniki", "Usuwa wszystkie znaczniki z dokumentu"}});
  commandlayout::fillMenu(commands, shell.menu(MainMenu::Tools),
                          {commandlayout::separator(),
                           {"tags.templateList", "Lista szablonów", ""},
                           {"tags.tagList", "Lista znaczników", ""},
                           {"tags.attributeList", "Lista parametrów", ""},
                           {"tags.valueList", "Lista  wartości", ""}});
}

void TagsController::loadTagList() {
  QString error;
  // The error is shown, but the list is refilled either way, so the panel mirrors whatever the
  // dictionary holds after the attempt.
  if (!m_dictionary.loadTagList(&error)) m_services.prompter().showMessage(error);
  fillList(m_panel->tags(), m_dictionary.tags());
}

// Only installs the filter; all per-key work happens in eventFilter.
void TagsController::attachEditor(QsciScintilla* editor) { editor->installEventFilter(this); }

// Converts every shortcut value registered for the four completion commands to a key sequence and
// compares it with the pressed combination. The first match returns true.
bool TagsController::isCompletionShortcut(const QKeyEvent* event) const {
  const QKeySequence pressed(event->keyCombination());
  for (const char* id : kCompletionCommands)
    for (int value : m_services.commands().shortcutsOf(QString::fromLatin1(id)))
      if (QKeySequence(keyCombinationFromShortcutValue(value)) == pressed) return true;
  return false;
}

bool TagsController::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QsciScintilla*>(watched);
  // Objects that are not editors go straight to the base filter.
  if (!editor) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // The editor takes Shift+Space and similar keys as typing; let the completion commands'
    // shortcuts win.
    auto* key = static_cast<QKeyEvent*>(event);
    if (isCompletionShortcut(key)) {
      key->ignore();
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Key releases are handled here but still passed to the base filter, so the editor sees them
    // as usual.
    keyReleased(editor, key->key());
  }
  return QObject::eventFilter(watched, event);
}

void TagsController::keyReleased(QsciScintilla* editor, int key) {
  EditorOperations ops(editor);
  // Status slots 0 and 1 show the caret's line and column after every released key.
  m_services.shell().setStatusText(0, QStringLiteral("Wiersz :") + QString::number(ops.caretLine()));
  m_services.shell().setStatusText(1, QStringLiteral("Znak: ") + QString::number(ops.caretColumn()));
  // The selection is replaced by itself plus "<BR>". With no selection, "<BR>" lands at the caret,
  // which after Enter is on the new line.
  if (isEnter(key) && m_brAfterEnter) ops.setSelText(ops.selText() + QStringLiteral("<BR>"));

  // Looks for a tag around the character just before the caret. The name is uppercased to match
  // the dictionary, and an unknown or empty name gives row -1, which clears the list selection.
  const TagAtPosition found = checkInTag(ops.selStart() - 1, PositionedText::ofEditor(ops));
  const QString name = found.name.toUpper();
  const int row = m_dictionary.indexOfTag(name);
  selectTag(row);
  // Attributes reload only when the caret enters a different known tag, not on every key inside
  // the same one. m_lastTag is updated even for unknown names, so leaving a tag and coming back
  // reloads it.
  if (name != m_lastTag && row >= 0) tagClicked(row);
  m_lastTag = name;
}

void TagsController::selectTag(int row) {
  QListWidget* list = m_panel->tags();
  // A negative row clears both the current item and the selection.
  if (row < 0) {
    list->setCurrentRow(-1);
    list->clearSelection();
    return;
  }
  // setCurrentRow is called only when the row differs; the item is scrolled into view every time.
  if (list->currentRow() != row) list->setCurrentRow(row);
  list->scrollToItem(list->item(row));
}

// Each loader shows the error when the dictionary reports failure but refreshes its view
// regardless, so the panel shows what the dictionary holds after a failed load too.
bool TagsController::loadAttributes(const QString& tag) {
  QString error;
  const bool ok = m_dictionary.loadAttributes(tag, &error);
  if (!ok) m_services.prompter().showMessage(error);
  showAttributes();
  return ok;
}

bool TagsController::loadValues(const QString& attribute) {
  QString error;
  const bool ok = m_dictionary.loadValues(attribute, &error);
  if (!ok) m_services.prompter().showMessage(error);
  showValues();
  return ok;
}

bool TagsController::loadDescription(const QString& tag) {
  QString error;
  const bool ok = m_dictionary.loadDescription(tag, &error);
  if (!ok) m_services.prompter().showMessage(error);
  showDescription();
  return ok;
}

void TagsController::showAttributes() { fillList(m_panel->attributes(), m_dictionary.attributes()); }
void TagsController::showValues() { fillList(m_panel->values(), m_dictionary.values()); }
void TagsController::showDescription() {
  m_help->setPlainText(quickhelp::textOf(m_dictionary.description()));
}

void TagsController::tagClicked(int row) {
  // Rows outside the tag list are ignored. The description loads only if the attributes loaded and
  // the quick help panel is shown.
  if (row < 0 || row >= m_dictionary.tags().size()) return;
  const QString tag = m_dictionary.tags().at(row);
  if (!loadAttributes(tag)) return;
  if (m_services.shell().isPanelShown(kQuickHelpPanelKey)) loadDescription(tag);
}

// Inserts "<", the tag name and a space at the caret. Unlike tagClicked, this loads the
// description even when quick help is hidden, and focus returns to the editor.
void TagsController::tagActivated(int row) {
  if (row < 0 || row >= m_dictionary.tags().size() || !m_services.workspace().hasActive()) return;
  const QString tag = m_dictionary.tags().at(row);
  append(u'<' + tag + u' ');
  if (loadAttributes(tag)) loadDescription(tag);
  focusEditor();
}

void TagsController::attributeClicked(int row) {
  if (row < 0 || row >= m_dictionary.attributes().size() || !m_services.workspace().hasActive())
    return;
  const QString attribute = m_dictionary.attributes().at(row);
  // Appends the bare attribute name with no "=", unlike completionChosen, then loads its values.
  append(attribute);
  focusEditor();
  loadValues(attribute);
}

void TagsController::valueClicked(int row) {
  if (row < 0 || row >= m_dictionary.values().size() || !m_services.workspace().hasActive()) return;
  // Only appends; focus stays in the value list, unlike the tag and attribute handlers.
  append(m_dictionary.values().at(row));
}

// Replaces the active selection with itself plus text, so without a selection the text lands at
// the caret, and with one it follows the selected text.
void TagsController::append(const QString& text) {
  EditorOperations ops = m_services.workspace().active();
  ops.setSelText(ops.selText() + text);
}

void TagsController::focusEditor() {
  if (QsciScintilla* editor = m_services.workspace().activeEditor())
    editor->setFocus(Qt::OtherFocusReason);
}

void TagsController::setBrAfterEnter(bool on) {
  m_brAfterEnter = on;
  m_services.commands().setChecked("tags.brAfterEnter", on);
}

// ---------------------------------------------------------------------------------------------
// Completion list

QPoint TagsController::completionPlace(QsciScintilla* editor) const {
  // Takes the caret's pixel position from Scintilla, offsets it 5 right and 30 down, and maps it
  // from the editor viewport into the completion list's parent.
  QWidget* area = m_completion->parentWidget();
  const long pos = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  const int x = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, pos));
  const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, pos));
  QPoint place = editor->viewport()->mapTo(area, QPoint(x + 5, y + 30));
  // Keep the list inside the editor's area.
  const QRect bounds(editor->mapTo(area, QPoint(0, 0)), editor->size());
  // Clamps each axis. With bounds 0..799, list width 200 and caret x 700: min(700, 599) = 599,
  // then max(0, 599) = 599. A list wider than the editor sticks to the left edge.
  place.setX(std::max(bounds.left(), std::min(place.x(), bounds.right() - m_completion->width())));
  place.setY(std::max(bounds.top(), std::min(place.y(), bounds.bottom() - m_completion->height())));
  return place;
}

// With no active editor nothing opens. Templates come from the TextTemplates service when one is
// provided; otherwise that list is empty.
void TagsController::openCompletion(CompletionList::Mode mode) {
  QsciScintilla* editor = m_services.workspace().activeEditor();
  if (!editor) return;
  QStringList entries;
  switch (mode) {
    case CompletionList::Templates:
      if (const TextTemplates* store = m_services.find<TextTemplates>())
        for (const TemplateEntry& t : store->entries()) entries << t.name;
      break;
    case CompletionList::Tags: entries = m_dictionary.tags(); break;
    case CompletionList::Attributes: entries = m_dictionary.attributes(); break;
    case CompletionList::Values: entries = m_dictionary.values(); break;
  }
  m_completion->close();
  // Closing first means a list already open is replaced by the new mode at the current caret.
  m_completion->open(mode, entries, completionPlace(editor));
}

void TagsController::completionChosen(int row) {
  // The mode is read before closing. A negative row or no active document only returns focus to
  // the editor.
  const CompletionList::Mode mode = m_completion->mode();
  m_completion->close();
  if (row < 0 || !m_services.workspace().hasActive()) {
    focusEditor();
    return;
  }
  switch (mode) {
    case CompletionList::Templates: {
      const TextTemplates* store = m_services.find<TextTemplates>();
      if (store && row < store->entries().size()) append(store->entries().at(row).text);
      focusEditor();
      return;
    }
    // A tag choice appends "<tag ", selects the tag in the panel, loads its attributes and opens
    // the attribute list at once when it has any. With no attributes, or a stale row, control
    // falls through to refocus.
    case CompletionList::Tags: {
      if (row >= m_dictionary.tags().size()) break;
      const QString tag = m_dictionary.tags().at(row);
      append(u'<' + tag + u' ');
      selectTag(row);
      loadAttributes(tag);
      if (m_dictionary.attributes().isEmpty()) break;
      openCompletion(CompletionList::Attributes);
      return;
    }
    // An attribute choice appends "name=", marks it in the panel and chains to the value list the
    // same way, giving a tag → attribute → value flow.
    case CompletionList::Attributes: {
      if (row >= m_dictionary.attributes().size()) break;
      const QString attribute = m_dictionary.attributes().at(row);
      append(attribute + u'=');
      m_panel->attributes()->setCurrentRow(row);
      loadValues(attribute);
      if (m_dictionary.values().isEmpty()) break;
      openCompletion(CompletionList::Values);
      return;
    }
    // Values end the chain; an out-of-range row appends nothing.
    case CompletionList::Values:
      if (row < m_dictionary.values().size()) append(m_dictionary.values().at(row));
      break;
  }
  focusEditor();
}

void TagsController::completionLeft() {
  m_completion->close();
  focusEditor();
}

// ---------------------------------------------------------------------------------------------
// Re-edit and tag removal

void TagsController::reedit() {
  if (!m_services.workspace().hasActive()) return;
  EditorOperations ops = m_services.workspace().active();
  // Finds the tag around the selection start; the callback tells it whether a name has an
  // attribute file.
  const ReeditTarget target =
      findReeditTarget(PositionedText::ofEditor(ops), ops.selStart(), [](const QString& name) {
        return tagdict::fileExists(tagdict::attributeFile(name));
      });
  // Nothing happens unless a name was found. The name is selected even for an unclosed tag, so the
  // message that follows points at it.
  if (!target.selectsName()) return;
  ops.select(target.nameStart, target.nameStart + int(target.name.size()));
  if (target.status != ReeditTarget::Ready) {
    m_services.prompter().showMessage(QStringLiteral(
        "Znacznik nie jest zamknięty znakiem \">\" i nie można go reedytować."));
    return;
  }
  // The file is read under the uppercased name. Only Unreadable aborts; any other status hands its
  // lines, possibly none, to the dialog.
  const tagdict::ListFile attributes =
      tagdict::readListFile(tagdict::attributeFile(target.name.toUpper()));
  if (attributes.status == tagdict::ListFile::Unreadable) {
    m_services.prompter().showMessage(attributes.error);
    return;
  }
  ReeditDialog dialog(m_services.prompter(), target.name, target.working, attributes.lines,
                      m_services.shell().widget());
  // The style and script editor hooks are set only when those services are provided.
  if (const StyleEditorService* styles = m_services.find<StyleEditorService>())
    dialog.setStyleEditor([styles](QWidget* parent) { return styles->run(parent); });
  if (const ScriptEditorService* scripts = m_services.find<ScriptEditorService>()) {
    dialog.setScriptEditor(
        [scripts](const QString& text, QWidget* parent) { return scripts->run(text, parent); });
  }
  // Any result other than Accepted leaves the document as it was.
  if (m_runDialog(dialog) != QDialog::Accepted) return;
  const QString rebuilt = dialog.result();
  // The span from tagStart to closeAt is replaced by the rebuilt tag in one selection edit.
  ops.select(target.tagStart, target.closeAt);
  ops.setSelText(rebuilt);
}

void TagsController::removeAllTags() {
  if (!m_services.workspace().hasActive()) return;
  // Asks first, passing the three flags to the prompter as given; only a Yes answer replaces the
  // whole text with the tag-free version.
  const int answer = m_services.prompter().askQuestion(
      QStringLiteral("Usuwanie tagów"),
      QStringLiteral("Czy na pewno chcesz usunąć wszystkie tagi?\r\nTa operacja będzie nieodwracalna!"),
      true, true, false);
  if (answer != Prompter::Yes) return;
  EditorOperations ops = m_services.workspace().active();
  ops.setText(removeTags(ops.text()));
}
