#pragma once
// The scrolling gallery of the page "wzorek": one framed group per pattern with its caption and
// its three pictures. Clicking a group or one of its pictures reports the pattern.
#include <QList>
#include <QScrollArea>

#include "drelko/pattern_library.h"

class QGroupBox;

namespace drelko {

class PatternGallery : public QScrollArea {
  Q_OBJECT
public:
  explicit PatternGallery(const PatternLibrary& library, QWidget* parent = nullptr);
  // Moves the highlight to the pattern's group and scrolls it into view.
  void highlight(int pattern);
  int highlighted() const { return m_highlighted; }
  QGroupBox* group(int pattern) const { return m_groups.value(pattern); }

signals:
  void patternClicked(int pattern);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QList<QGroupBox*> m_groups;
  int m_highlighted = -1;
};

}  // namespace drelko
