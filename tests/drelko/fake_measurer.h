#pragma once
// A measurer that gives every text the same size, so placement can be checked exactly.
#include "drelko/button_renderer.h"

class FixedMeasurer : public drelko::TextMeasurer {
public:
  explicit FixedMeasurer(QSize size) : m_size(size) {}
  QSize measure(const QString&, const drelko::StateFont&) const override { return m_size; }

private:
  QSize m_size;
};
