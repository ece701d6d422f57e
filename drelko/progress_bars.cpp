#include "drelko/progress_bars.h"

#include <QProgressBar>

namespace drelko {

void ProgressBars::started(const std::array<bool, kStateCount>& states, int texts) {
  for (int k = 0; k < kStateCount; ++k) {
    m_bars[k]->setRange(0, std::max(texts, 1));
    m_bars[k]->setValue(0);
    m_bars[k]->setVisible(states[k]);
  }
}

void ProgressBars::advanced(int state) {
  QProgressBar* bar = m_bars[state - 1];
  bar->setValue(bar->value() + 1);
  bar->repaint();  // the run blocks the event loop; show the step now
}

void ProgressBars::finished() {
  for (QProgressBar* bar : m_bars) bar->hide();
}

}  // namespace drelko
