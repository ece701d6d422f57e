/*
 * Builds the splash window. picture() paints a 300 by 201 pixmap with a sky gradient, a page of
 * coloured markup lines, a pen and the title. The constructor sets that picture above a row of
 * loading and version text and a greeting line. It then centres the frameless, always-on-top
 * window on the primary screen.
 */
#include "config/splash_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

QPixmap SplashWindow::picture() {
  QPixmap pixmap(300, 201);
  pixmap.fill(Qt::black);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 201);
  sky.setColorAt(0, QColor(0x0b, 0x1e, 0x5b));
  sky.setColorAt(1, QColor(0x2b, 0x6c, 0xb0));
  p.fillRect(pixmap.rect(), sky);
  // A page with lines of markup, and a pen writing on it.
  const QRectF page(24, 36, 150, 150);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(QColor(0xfa, 0xfa, 0xf2));
  p.drawRoundedRect(page, 6, 6);
  const QColor tagColours[] = {QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x80),
                               QColor(0x00, 0x80, 0x00), QColor(0xc0, 0x40, 0x00)};
  QFont mono(QStringLiteral("DejaVu Sans Mono"), 7);
  p.setFont(mono);
  const char* const lines[] = {"<HTML>", " <BODY>", "  <H1>Witaj!</H1>", "  <P>Moja strona",
                               "  <A href=...>", " </BODY>", "</HTML>"};
  for (int i = 0; i < 7; ++i) {
    p.setPen(tagColours[i % 4]);
    p.drawText(QPointF(page.left() + 10, page.top() + 22 + i * 17), QString::fromLatin1(lines[i]));
  }
  QPainterPath pen;
  // The pen's body is a slanted quadrilateral from (200,160) up to (268,62), its far side offset
  // by (12,8). A dark triangular nib below it ends at (196,176).
  pen.moveTo(200, 160);
  pen.lineTo(268, 62);
  pen.lineTo(280, 70);
  pen.lineTo(212, 168);
  pen.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xe8, 0xb0, 0x20));
  p.drawPath(pen);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawPolygon(QPolygonF({QPointF(200, 160), QPointF(212, 168), QPointF(196, 176)}));
  QFont title(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
  p.setFont(title);
  p.setPen(QColor(255, 255, 255, 230));
  // The title is right-aligned in the top-right strip, which runs from x 180 to x 292.
  p.drawText(QRectF(180, 6, 112, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("VORNA"));
  return pixmap;
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm17"));
  setWindowTitle(QStringLiteral("Witam wszystkich serdecznie!"));
  // Without autoFillBackground, the black Window colour would not be painted behind the labels.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);

  auto* image = new QLabel;
  image->setPixmap(picture());
  image->setFixedSize(300, 201);
  auto* loading = new QLabel(QStringLiteral("Ładuję program..."));
  auto* version = new QLabel(QStringLiteral("wersja: 3.2"));
  auto* greeting = new QLabel(QStringLiteral("Pozdrawiam wszystkich, którzy mi pomogli"));
  greeting->setAlignment(Qt::AlignHCenter);
  auto* row = new QHBoxLayout;
  row->addWidget(loading);
  row->addStretch();
  row->addWidget(version);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(image, 0, Qt::AlignHCenter);
  layout->addLayout(row);
  layout->addWidget(greeting);
  // The size is settled before centring, so rect() is the final one. Without a primary screen, the
  // window stays where it opened.
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}
