/*
 * Adapts the running program to ConfigurationTarget by sending each setting to the service that
 * owns it. Window settings go through shell(), page defaults to the workspace, and shortcut groups
 * to the command registry. Check-mark settings go to named commands, and templates and tools go to
 * their stores. Services fetched with find<> and named commands are optional: when one is absent,
 * its setter does nothing.
 */
#include "config/services_target.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "app/command_registry.h"
#include "app/html_lexer.h"
#include "app/recovery_keeper.h"
#include "app/services.h"
#include "app/session_keeper.h"
#include "app/shell.h"
#include "app/tag_closing.h"
#include "app/text_templates.h"
#include "app/workspace.h"
#include "config/configuration.h"
#include "config/color_value.h"

void ServicesTarget::setBrowserPath(int number, const QString& path) {
  m_services.shell().setBrowserPath(number, path);
}

void ServicesTarget::setPanelShown(int key, bool shown) {
  m_services.shell().setPanelShown(key, shown);
}

void ServicesTarget::setEditorFont(const QString& family, int pointSize) {
  QFont font(family, pointSize > 0 ? pointSize : 10);
  font.setStyleHint(QFont::TypeWriter);
  // The colourer is shared by every document tab, so the font reaches all of them.
  m_services.shell().syntax()->setEditorFont(font);
}

void ServicesTarget::setRecoveryInterval(int seconds) {
  if (RecoveryKeeper* keeper = m_services.find<RecoveryKeeper>())
    keeper->setIntervalSeconds(seconds);
}

void ServicesTarget::setPageDefaults(codepages::CodePage page, int lineEndRule) {
  Workspace& workspace = m_services.workspace();
  workspace.setDefaultCodePage(page);
  // Any value other than kLineEndsCrLf or kLineEndsAsInFile, including an unknown one, selects
  // ByCodePage.
  workspace.setLineEndRule(lineEndRule == Configuration::kLineEndsCrLf
                               ? Workspace::LineEndRule::CrLfAlways
                           : lineEndRule == Configuration::kLineEndsAsInFile
                               ? Workspace::LineEndRule::AsInFile
                               : Workspace::LineEndRule::ByCodePage);
}

void ServicesTarget::setReopenDocuments(bool on) {
  if (SessionKeeper* keeper = m_services.find<SessionKeeper>()) keeper->setReopenDocuments(on);
}

void ServicesTarget::setLivePreview(bool on) {
  CommandRegistry& commands = m_services.commands();
  // The setting is applied as the command's check mark, which the live preview follows. When
  // "preview.live" is not defined, nothing changes.
  if (commands.isDefined(QStringLiteral("preview.live")))
    commands.setChecked(QStringLiteral("preview.live"), on);
}

void ServicesTarget::setSpelling(bool on) {
  CommandRegistry& commands = m_services.commands();
  if (commands.isDefined(QStringLiteral("spell.check")))
    commands.setChecked(QStringLiteral("spell.check"), on);
}

void ServicesTarget::setTagClosing(bool on) {
  if (TagClosing* closing = m_services.find<TagClosing>()) closing->setTagClosing(on);
}

void ServicesTarget::setClassStyle(HtmlTokenClass tokenClass, quint32 foreground,
                                   quint32 background, int style) {
  const QPalette palette = QApplication::palette();
  QColor fg = colorvalue::toQColor(foreground, palette);
  QColor bg = colorvalue::toQColor(background, palette);
  // Invalid colours fall back to the palette's text and base colours, as in the main-window
  // adapter, and the style is cut to stylebits::kAll.
  if (!fg.isValid()) fg = palette.color(QPalette::Text);
  if (!bg.isValid()) bg = palette.color(QPalette::Base);
  m_services.shell().syntax()->setClassStyle(tokenClass, fg, bg, style & stylebits::kAll);
}

int ServicesTarget::groupCommandCount(const QString& section) const {
  // Counts, captions and shortcut values all come from the command registry, keyed by section name
  // and command index.
  return m_services.commands().groupSize(section);
}

QString ServicesTarget::groupCommandCaption(const QString& section, int index) const {
  return m_services.commands().groupCaption(section, index);
}

int ServicesTarget::groupShortcut(const QString& section, int index) const {
  return m_services.commands().shortcut(section, index);
}

void ServicesTarget::setGroupShortcut(const QString& section, int index, int value) {
  m_services.commands().setShortcut(section, index, value);
}

void ServicesTarget::setTemplates(const QList<TemplateEntry>& entries) {
  // The list goes to the template store, not directly to a menu.
  m_templates.setEntries(entries);
}

void ServicesTarget::setUserTools(const QList<UserTool>& tools) { m_tools.setTools(tools); }
