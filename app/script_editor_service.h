#pragma once
// The script editor as other modules open it (the "Edytor" of the tag re-edit dialog's "Skrypt"
// tab): a returning dialog started with a text over the window `parent`; it gives the finished
// script, empty when the user chose nothing. Published by the module that owns the editor.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class ScriptEditorService : public QObject {
public:
  using Run = std::function<QString(const QString& text, QWidget* parent)>;
  ScriptEditorService(Run run, QObject* parent) : QObject(parent), m_run(std::move(run)) {}
  QString run(const QString& text, QWidget* parent) const {
    return m_run ? m_run(text, parent) : QString();
  }

private:
  Run m_run;
};
