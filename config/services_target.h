#pragma once
// The running program as the configuration loader and dialog see it: browsers, panels and the
// shared colourer through the window surface, shortcut groups through the command registry,
// templates and user tools through their stores.
#include "config/configuration_target.h"

class Services;
class TextTemplates;
class UserToolStore;

class ServicesTarget : public ConfigurationTarget {
public:
  ServicesTarget(Services& services, TextTemplates& templates, UserToolStore& tools)
      : m_services(services), m_templates(templates), m_tools(tools) {}

  void setBrowserPath(int number, const QString& path) override;
  void setPanelShown(int key, bool shown) override;
  void setEditorFont(const QString& family, int pointSize) override;
  void setRecoveryInterval(int seconds) override;
  void setLivePreview(bool on) override;
  void setReopenDocuments(bool on) override;
  void setSpelling(bool on) override;
  void setTagClosing(bool on) override;
  void setPageDefaults(codepages::CodePage page, int lineEndRule) override;
  void setClassStyle(HtmlTokenClass tokenClass, quint32 foreground, quint32 background,
                     int style) override;
  int groupCommandCount(const QString& section) const override;
  QString groupCommandCaption(const QString& section, int index) const override;
  int groupShortcut(const QString& section, int index) const override;
  void setGroupShortcut(const QString& section, int index, int value) override;
  void setTemplates(const QList<TemplateEntry>& entries) override;
  void setUserTools(const QList<UserTool>& tools) override;

private:
  Services& m_services;
  TextTemplates& m_templates;
  UserToolStore& m_tools;
};
