/*
 * Stands in for ConfigurationTarget in loader tests. Each applied value is kept in a public field,
 * and each call appends a short tag to calls, so a test can check both what was set and the order
 * of the calls. Every shortcut slot starts at -1 and every panel starts shown, so untouched
 * entries stand out.
 */
#pragma once
// A ConfigurationTarget that records what the loader applies, with the fifteen groups sized
// like the main window's menus.
#include <QMap>
#include <QStringList>

#include "config/configuration_target.h"
#include "app/shortcut_groups.h"

class RecordingTarget : public ConfigurationTarget {
public:
  // One setClassStyle call, kept in arrival order in classes.
  struct ClassCall {
    HtmlTokenClass tokenClass;
    quint32 foreground, background;
    int style;
  };

  RecordingTarget() {
    for (const ShortcutGroup& g : shortcutGroups()) shortcuts[g.section] = QList<int>(g.items.size(), -1);
    panels.fill(true);
  }

  void setBrowserPath(int number, const QString& path) override {
    // Browser numbers are 1-based: number 1 fills browsers[0]. The number must be 1 to 3.
    browsers[number - 1] = path;
    calls << QStringLiteral("browser%1").arg(number);
  }
  void setPanelShown(int key, bool shown) override {
    // key indexes the fixed 13-element panels array, so it must be 0 to 12.
    panels[key] = shown;
    calls << QStringLiteral("tlb%1").arg(key);
  }
  void setEditorFont(const QString& family, int pointSize) override {
    fontName = family;
    fontSize = pointSize;
    calls << QStringLiteral("font");
  }
  void setClassStyle(HtmlTokenClass tokenClass, quint32 fg, quint32 bg, int style) override {
    classes << ClassCall{tokenClass, fg, bg, style};
    calls << htmlTokenClassPrefix(tokenClass);
  }
  int groupCommandCount(const QString& section) const override {
    // An unknown section gives an empty list and so a count of 0.
    return int(shortcuts.value(section).size());
  }
  QString groupCommandCaption(const QString& section, int index) const override {
    // The caption comes from the static group table, not from recorded state.
    return findShortcutGroup(section)->items[index].caption;
  }
  int groupShortcut(const QString& section, int index) const override {
    // An unknown section or an out-of-range index gives 0 through the value() defaults, not the -1
    // the constructor puts in.
    return shortcuts.value(section).value(index);
  }
  void setGroupShortcut(const QString& section, int index, int value) override {
    shortcuts[section][index] = value;
    // Consecutive writes to one section add a single "group <section>" tag, so a group filled key
    // by key is recorded once. Any other call in between starts a new tag.
    if (calls.isEmpty() || calls.last() != QStringLiteral("group ") + section)
      calls << QStringLiteral("group ") + section;
  }
  void setTemplates(const QList<TemplateEntry>& entries) override {
    templates = entries;
    calls << QStringLiteral("templates");
  }
  void setUserTools(const QList<UserTool>& list) override {
    tools = list;
    calls << QStringLiteral("tools");
  }

  QString browsers[3];
  std::array<bool, 13> panels{};
  QString fontName;
  int fontSize = 0;
  QList<ClassCall> classes;
  QMap<QString, QList<int>> shortcuts;
  QList<TemplateEntry> templates;
  QList<UserTool> tools;
  QStringList calls;
};
