#pragma once
// The tag names of the program's tag list (the "Tagi" panel), published by the module that
// loads the tag dictionary for the modules that offer tag names (the style editor's selectors).
#include <QObject>
#include <QStringList>
#include <functional>

class TagNames : public QObject {
public:
  TagNames(std::function<QStringList()> names, QObject* parent)
      : QObject(parent), m_names(std::move(names)) {}
  // The names as the list holds them now.
  QStringList names() const { return m_names ? m_names() : QStringList(); }

private:
  std::function<QStringList()> m_names;
};
