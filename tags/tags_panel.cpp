/*
 * Stacks three captioned list groups vertically, stretched 3:3:2, and turns user actions into
 * row-number signals. Item clicks report the row of the clicked item, while key releases in the
 * tag list report its current row.
 */
#include "tags/tags_panel.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Wraps a single-selection list in a group box with 4-pixel margins and adds it with the given
// stretch. The object name is set so the list can be found by name.
QListWidget* addGroup(QVBoxLayout* layout, const QString& caption, const QString& name,
                      int stretch, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  auto* inner = new QVBoxLayout(group);
  inner->setContentsMargins(4, 4, 4, 4);
  auto* list = new QListWidget(group);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  inner->addWidget(list);
  layout->addWidget(group, stretch);
  return list;
}

}  // namespace

TagsPanel::TagsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TagsPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  m_tags = addGroup(layout, QStringLiteral(" Tagi"), QStringLiteral("obiekty"), 3, this);
  m_attributes = addGroup(layout, QStringLiteral(" Parametry"), QStringLiteral("props"), 3, this);
  m_values = addGroup(layout, QStringLiteral(" Wartości"), QStringLiteral("values"), 2, this);
  m_tags->setToolTip(QStringLiteral("Znaczniki HTML; dwukrotne kliknięcie wstawia znacznik"));
  m_attributes->setToolTip(QStringLiteral("Parametry znacznika; kliknięcie wstawia parametr"));
  m_values->setToolTip(QStringLiteral("Wartości parametru; kliknięcie wstawia wartość"));
  // Only the tag list is filtered; its key releases are handled in eventFilter.
  m_tags->installEventFilter(this);

  connect(m_tags, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit tagClicked(m_tags->row(item)); });
  connect(m_tags, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit tagActivated(m_tags->row(item)); });
  connect(m_attributes, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit attributeClicked(m_attributes->row(item)); });
  connect(m_values, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit valueClicked(m_values->row(item)); });
}

bool TagsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_tags && event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int row = m_tags->currentRow();
    // Auto-repeats are skipped, so a held key reports once, and nothing is emitted without a
    // current row. Any key other than Enter, arrows included, counts as a click, so moving through
    // the list loads each tag in turn.
    if (row >= 0 && !key->isAutoRepeat()) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) emit tagActivated(row);
      else emit tagClicked(row);
    }
  }
  return QWidget::eventFilter(watched, event);
}
