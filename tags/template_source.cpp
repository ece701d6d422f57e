/*
 * Turns a menu's visible plain actions, in menu order, into caption and text pairs, stripping
 * accelerator marks from captions.
 */
#include "tags/template_source.h"

#include <QAction>
#include <QMenu>

namespace {

// "&Nagłówek" -> "Nagłówek"; "&&" stands for one "&".
QString withoutAccelerator(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == u'&') {
      // A lone "&" is dropped, while "&&" adds one "&" and skips the second. For example, "A&&&B"
      // gives "A&B".
      if (i + 1 < caption.size() && caption.at(i + 1) == u'&') plain.append(u'&'), ++i;
      continue;
    }
    plain.append(caption.at(i));
  }
  return plain;
}

}  // namespace

QList<MenuTemplate> templatesOfMenu(const QMenu* menu) {
  QList<MenuTemplate> found;
  if (!menu) return found;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator() || action->menu() || !action->isVisible()) continue;
    QString text;
    // Only string data counts; data of any other type falls back to the status tip.
    if (action->data().typeId() == QMetaType::QString) text = action->data().toString();
    if (text.isEmpty()) text = action->statusTip();
    const QString caption = withoutAccelerator(action->text());
    // A tool tip that was never set repeats the caption.
    if (text.isEmpty() && action->toolTip() != caption) text = action->toolTip();
    found.append({caption, text});
  }
  return found;
}
