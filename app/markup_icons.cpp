/*
 * Paints the toolbar pictures into transparent 20-pixel square pixmaps at run time and returns
 * them as icons. picture() sets up an antialiased painter with a black pen and hands it to draw(),
 * which picks the drawing by the Picture value and uses small shape helpers for text lines,
 * bullets, arrows and captions. swatch() paints a framed colour square, and label() paints short
 * text in a rounded box. Each public function ends its painter before it builds the icon from the
 * pixmap.
 */
#include "app/markup_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace markupicons {
namespace {

// This is the side of every pixmap in pixels. All the fixed coordinates in the drawings assume
// this 20-pixel square.
constexpr int kSize = 20;

QPixmap blank() {
  QPixmap pixmap(kSize, kSize);
  // The transparent fill lets only the painted strokes show on any toolbar background.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Draws four strokes 4 pixels apart (y = 4, 8, 12, 16) with long and short widths. Left strokes
// start at x 3 and right strokes end at x 17. Any other alignment centres them: a width of 9
// starts at (20 - 9) / 2 = 5.
void lines(QPainter& p, Qt::Alignment align) {
  const int widths[] = {14, 9, 14, 7};
  for (int i = 0; i < 4; ++i) {
    const int w = widths[i];
    const int x = align == Qt::AlignLeft ? 3 : align == Qt::AlignRight ? 17 - w : (kSize - w) / 2;
    p.drawLine(x, 4 + i * 4, x + w, 4 + i * 4);
  }
}

// Kind 0 fills a square marker, 1 draws a filled circle and 2 an outlined one. The three rows sit
// at y 3, 8 and 13, each with a text line to its right. Any other kind draws the lines only.
void bulletList(QPainter& p, int kind) {
  for (int i = 0; i < 3; ++i) {
    const QRect dot(3, 3 + i * 5, 4, 4);
    if (kind == 0) p.fillRect(dot, Qt::black);
    if (kind == 1) {
      p.setBrush(Qt::black);
      p.drawEllipse(dot);
    }
    if (kind == 2) {
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(dot);
    }
    p.drawLine(10, 5 + i * 5, 17, 5 + i * 5);
  }
}

// Draws a closed seven-point arrow with its tip at y 17 (down) or y 3 (up) and a shaft from x 7 to
// x 13. It is filled blue by the brush and outlined by the current pen.
void arrow(QPainter& p, bool down) {
  p.setBrush(QColor(0x20, 0x60, 0xC0));
  QPainterPath path;
  if (down) {
    path.moveTo(10, 17), path.lineTo(3, 9), path.lineTo(7, 9), path.lineTo(7, 3);
    path.lineTo(13, 3), path.lineTo(13, 9), path.lineTo(17, 9);
  } else {
    path.moveTo(10, 3), path.lineTo(3, 11), path.lineTo(7, 11), path.lineTo(7, 17);
    path.lineTo(13, 17), path.lineTo(13, 11), path.lineTo(17, 11);
  }
  path.closeSubpath();
  p.drawPath(path);
}

// The painter keeps this font afterwards, so any later drawing in the same picture starts from
// this size and weight.
void text(QPainter& p, const QRect& r, const QString& s, int pixelSize, bool bold = true) {
  QFont f = p.font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, s);
}

// Pen and brush changes made in one case stay set for the rest of that case. Each call to
// picture() brings a new painter, so nothing carries over from one icon to the next.
void draw(QPainter& p, Picture which) {
  const QRect all(0, 0, kSize, kSize);
  switch (which) {
    case Picture::AlignLeft: lines(p, Qt::AlignLeft); break;
    case Picture::AlignCenter: lines(p, Qt::AlignHCenter); break;
    case Picture::AlignRight: lines(p, Qt::AlignRight); break;
    case Picture::Email:
      p.setBrush(QColor(0xFF, 0xF4, 0xC0));
      p.drawRect(2, 5, 16, 11);
      p.drawLine(2, 5, 10, 11), p.drawLine(18, 5, 10, 11);
      break;
    case Picture::BulletSquare: bulletList(p, 0); break;
    case Picture::BulletDisc: bulletList(p, 1); break;
    case Picture::BulletCircle: bulletList(p, 2); break;
    case Picture::TextField:
      p.setBrush(Qt::white), p.drawRect(1, 6, 18, 8), text(p, QRect(2, 6, 10, 8), "ab", 7, false);
      break;
    case Picture::SelectList:
      p.setBrush(Qt::white), p.drawRect(1, 6, 18, 8);
      p.fillRect(13, 7, 5, 6, Qt::lightGray);
      p.setBrush(Qt::black), p.drawPolygon(QPolygon({QPoint(14, 9), QPoint(17, 9), QPoint(15, 11)}));
      break;
    case Picture::Checkbox:
      p.setBrush(Qt::white), p.drawRect(4, 4, 12, 12);
      // The 2-pixel pen keeps the tick readable at 20 pixels.
      p.setPen(QPen(Qt::black, 2)), p.drawLine(6, 10, 9, 13), p.drawLine(9, 13, 14, 6);
      break;
    case Picture::Password:
      p.setBrush(Qt::white), p.drawRect(1, 6, 18, 8), text(p, QRect(1, 6, 18, 9), "***", 9);
      break;
    case Picture::Radio:
      p.setBrush(Qt::white), p.drawEllipse(4, 4, 12, 12);
      p.setBrush(Qt::black), p.drawEllipse(7, 7, 6, 6);
      break;
    case Picture::TextArea:
      p.setBrush(Qt::white), p.drawRect(1, 2, 18, 16);
      for (int y = 6; y < 17; y += 4) p.drawLine(4, y, 14, y);
      p.fillRect(16, 3, 2, 14, Qt::lightGray);
      break;
    case Picture::Skeleton:
      p.setBrush(Qt::white), p.drawRect(3, 1, 14, 18);
      p.fillRect(5, 3, 10, 3, QColor(0x20, 0x60, 0xC0));
      for (int y = 9; y < 18; y += 3) p.drawLine(5, y, 14, y);
      break;
    case Picture::Keywords:
      p.setBrush(QColor(0xFF, 0xD0, 0x40)), p.drawEllipse(2, 5, 8, 8);
      p.drawLine(10, 9, 18, 9), p.drawLine(15, 9, 15, 13), p.drawLine(18, 9, 18, 12);
      break;
    case Picture::Author:
      p.setBrush(QColor(0xF0, 0xC0, 0x90)), p.drawEllipse(6, 2, 8, 8);
      // Qt arc angles are in sixteenths of a degree. A span of 0 to 180 * 16 draws the upper half
      // of the ellipse, which forms the shoulders.
      p.setBrush(QColor(0x40, 0x70, 0xB0)), p.drawChord(3, 11, 14, 14, 0, 180 * 16);
      break;
    case Picture::Redirect:
      p.setPen(QPen(QColor(0x20, 0x80, 0x20), 2));
      // The arc starts at 90 degrees and spans 180, giving the left half-circle from top to
      // bottom. The three lines form an arrow pointing right at (17, 16).
      p.drawArc(3, 4, 12, 12, 90 * 16, 180 * 16), p.drawLine(9, 16, 17, 16);
      p.drawLine(14, 13, 17, 16), p.drawLine(14, 19, 17, 16);
      break;
    case Picture::Undo:
      p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2));
      p.drawArc(5, 5, 12, 10, 0, 200 * 16), p.drawLine(4, 6, 5, 11), p.drawLine(5, 11, 10, 10);
      break;
    case Picture::GoDown: arrow(p, true); break;
    case Picture::GoUp: arrow(p, false); break;
    case Picture::MegaPaste:
    case Picture::MegaCopy:
      // Both clipboard pictures share the board and the clip. Only the letter depends on which.
      p.setBrush(QColor(0xE8, 0xD0, 0xA0)), p.drawRect(3, 3, 14, 15);
      p.fillRect(7, 1, 6, 4, Qt::darkGray);
      text(p, QRect(3, 5, 14, 13), which == Picture::MegaPaste ? "V" : "C", 10);
      break;
    case Picture::Syntax:
      p.setPen(QColor(0x00, 0x00, 0xC0)), text(p, QRect(0, 0, 10, 20), "<", 14);
      p.setPen(QColor(0xC0, 0x00, 0x00)), text(p, QRect(10, 0, 10, 20), ">", 14);
      break;
    case Picture::Print:
      p.setBrush(Qt::white), p.drawRect(6, 2, 8, 6);
      p.setBrush(Qt::lightGray), p.drawRect(2, 8, 16, 7);
      p.setBrush(Qt::white), p.drawRect(5, 13, 10, 5);
      break;
    case Picture::ColourDialog: {
      const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
      // This is a two-by-two grid of 8-pixel squares: i % 2 picks the column and i / 2 the row.
      // For example, i = 3 fills the square at x 10, y 10.
      for (int i = 0; i < 4; ++i) p.fillRect(2 + (i % 2) * 8, 2 + (i / 2) * 8, 8, 8, colours[i]);
      p.setBrush(Qt::NoBrush), p.drawRect(2, 2, 16, 16);
      break;
    }
    case Picture::FontColour:
      text(p, QRect(0, 0, 20, 15), "A", 14);
      p.fillRect(2, 15, 16, 4, Qt::red);
      break;
  }
  (void)all;
}

}  // namespace

// Antialiasing and the black pen are the starting state for every case in draw().
QIcon picture(Picture which) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  draw(p, which);
  // The painter is ended before the pixmap becomes an icon, so every stroke is in it.
  p.end();
  return QIcon(pixmap);
}

QIcon swatch(const QColor& colour) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  // The fill covers pixels 2 to 17. With a 1-pixel pen, drawRect spans width + 1 pixels, so 15
  // here outlines the same 2 to 17 area.
  p.fillRect(2, 2, kSize - 4, kSize - 4, colour);
  p.setPen(Qt::darkGray);
  p.drawRect(2, 2, kSize - 5, kSize - 5);
  p.end();
  return QIcon(pixmap);
}

QIcon label(const QString& s, const QColor& background) {
  QPixmap pixmap = blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(background);
  p.setPen(Qt::darkGray);
  // The half-pixel offset puts the antialiased 1-pixel border on whole pixels inside the 20-pixel
  // square.
  p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
  p.setPen(Qt::black);
  // Labels longer than two characters get 7-pixel text, and shorter ones get 9. For example, "Tab"
  // and "CSS" use 7, while "Tx" uses 9.
  text(p, QRect(0, 0, kSize, kSize), s, s.size() > 2 ? 7 : 9);
  p.end();
  return QIcon(pixmap);
}

}  // namespace markupicons
