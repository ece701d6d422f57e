#pragma once
// A window's widgets found by object name, and the captions of its menus, in tests.
#include <QAction>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The child of `parent` named `name`; a test that expects one fails when it is missing.
template <typename T>
T* child(QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_TRUE(found) << name;
  return found;
}

// The captions of a menu's or a bar's actions, "-" for a separator.
inline QStringList captions(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}
