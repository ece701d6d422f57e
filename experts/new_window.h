#pragma once
// The new-window expert's text: a JavaScript call that opens a browser window.
#include <QString>

struct NewWindowSettings {
  bool addressOn = false;
  QString address;         // "Zawartość:", the page to open
  bool nameOn = true;
  QString name = QStringLiteral("Tytuł okna");
  bool toolbar = false;    // "Paski narzędzi"
  bool scrollbars = false; // "Belki przesuwu"
  bool status = false;     // "Pasek statusu"
  bool resizable = false;  // "Zmiana rozmiaru"
  bool location = false;   // "Lokalizacja"
  bool copyhistory = false;// "Historia"
  bool menubar = false;    // "Menu"
  bool directories = false;// "Katalogi"
  bool widthOn = false;
  int width = 100;
  bool heightOn = false;
  int height = 100;

  bool operator==(const NewWindowSettings&) const = default;
};

// "window.open('address','name','features')", every feature followed by a comma.
QString buildNewWindow(const NewWindowSettings& settings);
