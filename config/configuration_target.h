#pragma once
// What the configuration loader and the configuration dialog change in the main window. The
// program's adapter (services_target.h) implements it; tests record the calls.
#include <QList>
#include <QString>

#include "app/html_tokenizer.h"
#include "common/code_pages.h"
#include "config/templates.h"
#include "config/user_tools.h"

class ConfigurationTarget {
public:
  virtual ~ConfigurationTarget() = default;

  virtual void setBrowserPath(int number, const QString& path) = 0;   // 1..3
  // Toolbars and the quick-help panel by key number 0..12, with their "&Widok" check marks.
  virtual void setPanelShown(int key, bool shown) = 0;
  virtual void setEditorFont(const QString& family, int pointSize) = 0;
  // Seconds between the recovery writes of unsaved documents; 0 switches them off.
  virtual void setRecoveryInterval(int seconds) { (void)seconds; }
  // The check mark of "Podgląd na żywo"; the live preview follows it.
  virtual void setLivePreview(bool on) { (void)on; }
  // The check mark of "Sprawdzaj pisownię"; the spelling check follows it.
  virtual void setSpelling(bool on) { (void)on; }
  // "Domykaj znaczniki": typing "</" completes the end tag of the innermost open element.
  virtual void setTagClosing(bool on) { (void)on; }
  // The code page of new pages and of pages without a declaration, and the line-end rule
  // (Configuration::kLineEnds*).
  virtual void setPageDefaults(codepages::CodePage page, int lineEndRule) {
    (void)page;
    (void)lineEndRule;
  }
  // "Otwieraj dokumenty z ostatniej sesji".
  virtual void setReopenDocuments(bool on) { (void)on; }
  // Colour values as stored (color_value.h) and style bits.
  virtual void setClassStyle(HtmlTokenClass tokenClass, quint32 foreground, quint32 background,
                             int style) = 0;

  // The commands of a shortcut group: the items between the group menu's two separators.
  virtual int groupCommandCount(const QString& section) const = 0;
  virtual QString groupCommandCaption(const QString& section, int index) const = 0;
  virtual int groupShortcut(const QString& section, int index) const = 0;
  virtual void setGroupShortcut(const QString& section, int index, int value) = 0;

  // Rebuild the "Szablony" and "&Własne" menus.
  virtual void setTemplates(const QList<TemplateEntry>& entries) = 0;
  virtual void setUserTools(const QList<UserTool>& tools) = 0;
};
