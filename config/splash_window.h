#pragma once
// `TForm17`: the borderless splash window shown while the program loads: a 300 x 201 picture
// on black with "Ładuję program...", "wersja: 3.2" and a greeting line.
#include <QWidget>

class SplashWindow : public QWidget {
  Q_OBJECT
public:
  explicit SplashWindow(QWidget* parent = nullptr);
  // The picture, drawn once.
  static QPixmap picture();
};
