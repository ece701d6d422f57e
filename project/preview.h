#pragma once
// The preview's temporary copy of the document: "_vorna_tmp.html" beside the document, so that
// relative links and pictures resolve, or, for a never-saved document, in a private folder of
// this user inside the system's temporary folder. The content is the editor's text, every
// line ended by CR LF, in the document's own bytes. The last file written is remembered and
// deleted when the program is asked to close.
#include <QByteArray>
#include <QString>
#include <QUrl>

class DesktopServices;

namespace preview {

inline const QString kTempName = QStringLiteral("_vorna_tmp.html");

// The temporary file for a document path ("nowy dokument" or empty: the private temp folder).
QString tempPathFor(const QString& documentPath);

// The private folder of this user for never-saved previews: "vorna-<user id>" in the system's
// temporary folder, made with access for its owner only. A shared temporary folder lets
// anyone create a fixed name first (for instance as a link to one of the user's files); the
// folder is refused when it is not ours or not private. Empty with `error` set on failure.
QString privateTempFolder(QString* error = nullptr);

// "Podgląd w obiekcie IE": the file browser's folder joined with the selected file's name.
QUrl fileInFolderUrl(const QString& folder, const QString& fileName);

class PreviewFiles {
public:
  // Writes the temporary file for the document (whole or not at all) and remembers it. Returns
  // its path, or an empty string with `error` (Polish) when it cannot be written.
  QString write(const QString& documentPath, const QByteArray& cp1250Text, QString* error);
  QString lastPath() const { return m_last; }
  // Deletes the remembered file; a failure is ignored. Older files written elsewhere stay.
  void deleteLast();

  // The default browser: write, then open the file with the desktop.
  bool openInDefaultBrowser(const QString& documentPath, const QByteArray& text,
                            DesktopServices& desktop, QString* error);
  // Browser 1-3: write, then start the configured program with the file as its one argument.
  // An empty program gives kNoBrowser with the number and starts nothing.
  bool openInBrowser(int number, const QString& program, const QString& documentPath,
                     const QByteArray& text, DesktopServices& desktop, QString* error);
  // The internal view: write and give the address to navigate to (empty on failure).
  QUrl internalPreviewUrl(const QString& documentPath, const QByteArray& text, QString* error);

private:
  QString m_last;
};

// "%1" is the browser's number.
inline const QString kNoBrowser =
    QStringLiteral("Przeglądarka #%1 nie jest ustawiona. Podaj ją w konfiguracji programu.");

}  // namespace preview
