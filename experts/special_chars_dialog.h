#pragma once
// "Znaki specjalne" (`Tznaki_sp`): a table of characters; the one under the pointer is shown
// large, and a click inserts its numeric reference after the selection.
#include "experts/expert_controls.h"

class QLabel;
class QTableWidget;

class SpecialCharsDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  static constexpr int kColumns = 11;

  explicit SpecialCharsDialog(QWidget* parent = nullptr);

  // The Windows-1250 byte of the previewed character.
  unsigned char previewed() const { return m_previewed; }
  // Shows the entry at `index` of the list in the preview (as moving the pointer over it does).
  void preview(int index);
  // Previews the entry at `index` and closes, confirmed (as a click on it does).
  void choose(int index);
  // The reference that the confirmed dialog inserts.
  QString reference() const;

  QTableWidget* table() const { return m_table; }
  QLabel* previewLabel() const { return m_preview; }

private:
  QTableWidget* m_table;
  QLabel* m_preview;
  unsigned char m_previewed = 'a';
};
