#pragma once
// Read access to a text by character positions counted from 1, a line break counting as the two
// characters CR LF. Tag detection and the re-edit read only a few characters around the caret,
// so they go through this instead of copying a whole document.
#include <QString>
#include <functional>

class EditorOperations;

class PositionedText {
public:
  // Characters [from, to) - positions from 1; `to` at most length() + 1.
  using RangeReader = std::function<QString(int from, int to)>;

  // The position of the nearest "<" or ">" at or before a position, 0 when there is none; the
  // bracket found goes to the QChar. Optional: without it the text is read back in pieces.
  using BracketFinder = std::function<int(int start, QChar* found)>;

  PositionedText(int length, RangeReader reader, BracketFinder finder = {})
      : m_length(length), m_reader(std::move(reader)), m_finder(std::move(finder)) {}

  // A view of a string held elsewhere; the string must outlive the view.
  static PositionedText ofString(const QString& text);
  // A view of an editor's buffer (as EditorOperations::text() gives it, less the CR LF that
  // text() adds after the last line).
  static PositionedText ofEditor(const EditorOperations& editor);

  int length() const { return m_length; }
  // Clamped to the text: positions outside it give fewer characters.
  QString range(int from, int to) const;
  const BracketFinder& bracketFinder() const { return m_finder; }

private:
  int m_length;
  RangeReader m_reader;
  BracketFinder m_finder;
};
