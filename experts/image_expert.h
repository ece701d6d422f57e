#pragma once
// The image expert's text (an IMG element that follows the selection) and its picture gallery:
// named categories, each a list of picture paths, kept in the program folder's "galerie".
#include <QString>
#include <QStringList>
#include <optional>

struct ImageSettings {
  QString address;        // SRC, always written, unchanged inside its quotes
  bool altOn = true;      // "tekst"
  QString alt;
  bool alignOn = false;   // "Wyrównanie"
  QString align;
  bool borderOn = false;  // "ramka"
  int border = 0;
  bool widthOn = false;   // "szerokość"
  int width = 0;
  bool heightOn = false;  // "wysokość"
  int height = 0;
  bool scriptOn = false;  // "Skrypt": the panel's text, each line ending with CR LF
  QString script;
  bool styleOn = false;   // "styl"
  QString style;

  bool operator==(const ImageSettings&) const = default;
};

// <IMG SRC="address" alt="..." align=" x" BORDER=" n" WIDTH=" n" HEIGHT=" n" script style>
QString buildImage(const ImageSettings& settings);

// The gallery files below one folder: "_img.lst" with the category names, one line each, and
// "<category>.kat" with the paths of that category's pictures. Lines end with CR LF.
class ImageGallery {
public:
  // `folder` ends with '/'.
  explicit ImageGallery(QString folder);

  const QString& folder() const { return m_folder; }
  // Creates the folder when it is missing; `created` tells whether it had to be made.
  bool ensureFolder(bool* created, QString* error) const;

  // The category names; empty when the list file does not exist or cannot be read.
  QStringList categories() const;
  bool saveCategories(const QStringList& names, QString* error) const;

  // A name that can name a file in the folder: no folder separators.
  static bool isUsableName(const QString& category);
  // The pictures of a category; nothing when its file does not exist (or cannot be read).
  std::optional<QStringList> pictures(const QString& category) const;
  bool savePictures(const QString& category, const QStringList& pictures, QString* error) const;
  // A new, empty file for the category (an existing one is emptied).
  bool createCategory(const QString& category, QString* error) const;
  // Deletes the category's file; a file that is already gone is no error.
  bool removeCategory(const QString& category, QString* error) const;

  // The file of a picture entry: absolute entries as they are, relative ones (the shipped
  // gallery) below the program folder.
  static QString picturePath(const QString& entry);

private:
  QString categoryFile(const QString& category) const;
  QString m_folder;
};
