#pragma once
// The main window as the configuration loader and dialog see it: browsers, panels, the shared
// colourer and editor font, the fifteen group menus and the "Szablony" / "&Własne" menus.
#include "config/configuration_target.h"

class MainWindow;

class MainWindowTarget : public ConfigurationTarget {
public:
  explicit MainWindowTarget(MainWindow& window) : m_window(window) {}

  void setBrowserPath(int number, const QString& path) override;
  void setPanelShown(int key, bool shown) override;
  void setEditorFont(const QString& family, int pointSize) override;
  void setClassStyle(HtmlTokenClass tokenClass, quint32 foreground, quint32 background,
                     int style) override;
  int groupCommandCount(const QString& section) const override;
  QString groupCommandCaption(const QString& section, int index) const override;
  int groupShortcut(const QString& section, int index) const override;
  void setGroupShortcut(const QString& section, int index, int value) override;
  void setTemplates(const QList<TemplateEntry>& entries) override;
  void setUserTools(const QList<UserTool>& tools) override;

private:
  MainWindow& m_window;
};
