#pragma once
// The style editor as other modules open it (the "Edytor" of the tag re-edit dialog's "Styl"
// tab): a returning dialog over the window `parent`; it gives the style text, empty when the
// user chose nothing. Published by the module that owns the editor.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class StyleEditorService : public QObject {
public:
  using Run = std::function<QString(QWidget* parent)>;
  StyleEditorService(Run run, QObject* parent) : QObject(parent), m_run(std::move(run)) {}
  QString run(QWidget* parent) const { return m_run ? m_run(parent) : QString(); }

private:
  Run m_run;
};
