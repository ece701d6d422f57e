#pragma once
// The text templates as data: names, texts and shortcuts in their order. The configuration
// module owns the one store, fills it from "dane/szablony.ini" and publishes it in Services;
// the "Szablony" menu and the completion list "Lista szablonów" both read it from there.
#include <QList>
#include <QObject>
#include <QString>

struct TemplateEntry {
  QString name;
  QString text;      // real line breaks
  int shortcut = 0;  // shortcut value
  bool operator==(const TemplateEntry&) const = default;
};

class TextTemplates : public QObject {
  Q_OBJECT
public:
  explicit TextTemplates(QObject* parent = nullptr) : QObject(parent) {}

  const QList<TemplateEntry>& entries() const { return m_entries; }
  void setEntries(const QList<TemplateEntry>& entries) {
    m_entries = entries;
    emit changed();
  }

signals:
  void changed();

private:
  QList<TemplateEntry> m_entries;
};
