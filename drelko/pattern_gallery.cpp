/*
 * Shows every pattern as a framed QGroupBox in a vertical column inside the scroll area, with the
 * pattern's pictures as labels in one row. Each group and each label stores its pattern index in a
 * dynamic property and is watched by the gallery's own event filter, which turns a mouse press on
 * any of them into patternClicked. highlight moves the highlight style from the group stored in
 * m_highlighted to the new one.
 */
#include "drelko/pattern_gallery.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace drelko {
namespace {

// The one property name that the constructor sets and eventFilter reads back.
const char* kPatternProperty = "drelkoPattern";
const QString kPlainStyle = QStringLiteral("QGroupBox { border: 1px solid #808080; margin-top: 8px; }"
                                           "QGroupBox::title { subcontrol-origin: margin; left: 6px; }");
const QString kHighlightStyle = QStringLiteral(
    "QGroupBox { border: 2px solid #0050d0; background: #c8dcff; margin-top: 8px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; color: #0030a0; }");

}  // namespace

PatternGallery::PatternGallery(const PatternLibrary& library, QWidget* parent)
    : QScrollArea(parent) {
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setSpacing(4);
  for (int p = 0; p < kPatternCount; ++p) {
    auto* group = new QGroupBox(patternCaption(p), content);
    group->setObjectName(QStringLiteral("wzor%1").arg(p));
    group->setProperty(kPatternProperty, p);
    group->setStyleSheet(kPlainStyle);
    // The gallery filters events for its own groups and labels, so clicks reach eventFilter
    // without subclassing them.
    group->installEventFilter(this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 12, 6, 6);
    for (const QImage& picture : library.pattern(p)) {
      auto* label = new QLabel(group);
      label->setPixmap(QPixmap::fromImage(picture));
      label->setProperty(kPatternProperty, p);
      label->installEventFilter(this);
      label->setCursor(Qt::PointingHandCursor);
      row->addWidget(label);
    }
    // The stretch keeps the pictures packed to the left instead of spread across the row.
    row->addStretch();
    column->addWidget(group);
    m_groups << group;
  }
  setWidget(content);
  // The content follows the viewport's width; with the horizontal bar always off, only vertical
  // scrolling is left.
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PatternGallery::highlight(int pattern) {
  // QList::value returns nullptr for -1 or any index out of range, so the first call, or a bad
  // index, restyles nothing.
  if (QGroupBox* old = m_groups.value(m_highlighted)) old->setStyleSheet(kPlainStyle);
  m_highlighted = pattern;
  if (QGroupBox* group = m_groups.value(pattern)) {
    group->setStyleSheet(kHighlightStyle);
    ensureWidgetVisible(group, 0, 4);
    // Right after start-up the groups have no final places yet: scroll again once laid out.
    QTimer::singleShot(0, this, [this, pattern] {
      if (m_highlighted == pattern) ensureWidgetVisible(m_groups[pattern], 0, 4);
    });
  }
}

bool PatternGallery::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QVariant p = watched->property(kPatternProperty);
    // Widgets without the property, such as the content widget, fall through to the base filter.
    if (p.isValid()) {
      emit patternClicked(p.toInt());
      // Returning true consumes the press after the signal is sent.
      return true;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace drelko
