#pragma once
// The applet expert's text: an APPLET element with its parameters, following the selection.
#include <QList>
#include <QString>

struct AppletParameter {
  QString name;
  QString value;
  bool operator==(const AppletParameter&) const = default;
};

struct AppletSettings {
  bool codeOn = true;        // "Kod"
  QString code;
  bool codebaseOn = false;   // "Katalog"
  QString codebase;
  bool altOn = false;        // "Text alternatywny"
  QString alt;
  bool alignOn = false;      // "Wyrównanie": written only when an entry is chosen
  QString align;
  bool heightOn = false;     // "Wysokość"
  QString height;
  bool widthOn = false;      // "Szerokość"
  QString width;
  bool hspaceOn = false;     // "margines poziomy"
  QString hspace;
  bool vspaceOn = false;     // "margines pionowy"
  QString vspace;
  bool nameOn = true;        // "nazwa"
  QString name;
  bool parametersOn = false; // "Parametry"
  QList<AppletParameter> parameters;

  bool operator==(const AppletSettings&) const = default;
};

// The start tag "<APPLET", each ticked attribute as " name=value" (unquoted, unchanged), " >";
// then, with "Parametry" ticked, one line <PARAM name="..." value="..."> per row; then the
// closing tag. Without parameter rows the closing tag follows the start tag directly.
QString buildApplet(const AppletSettings& settings);

// What the file button makes of a chosen class file: its name without the folder, and that
// name without its extension for the "nazwa" field.
QString appletCodeFromPath(const QString& path);
QString appletNameFromCode(const QString& code);
