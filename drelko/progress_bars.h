#pragma once
// The three progress bars of the window as a generation observer: only the bars of enabled
// states show while generating, each counting that state's pictures.
#include <array>

#include "drelko/button_generator.h"

class QProgressBar;

namespace drelko {

class ProgressBars : public GenerationObserver {
public:
  explicit ProgressBars(const std::array<QProgressBar*, kStateCount>& bars) : m_bars(bars) {}
  void started(const std::array<bool, kStateCount>& states, int texts) override;
  void advanced(int state) override;
  void finished() override;

private:
  std::array<QProgressBar*, kStateCount> m_bars;
};

}  // namespace drelko
