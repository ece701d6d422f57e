#pragma once
// The settings of "dane/konfig.ini": browsers, toolbars shown after start-up, editor font and
// the colours and styles of the nine token classes.
#include <QByteArray>
#include <QString>
#include <array>

#include "app/html_tokenizer.h"
#include "common/code_pages.h"

class IniFile;

constexpr int kToolbarKeyCount = 13;
constexpr int kDefaultRecoverySeconds = 30;
constexpr int kMaxRecoverySeconds = 3600;

struct TokenClassStyle {
  quint32 foreground = 0;  // colour values (color_value.h)
  quint32 background = 0;
  int style = 0;           // style bits
  bool operator==(const TokenClassStyle&) const = default;
};

struct Configuration {
  std::array<QString, 3> browsers;
  std::array<bool, kToolbarKeyCount> toolbars{};   // tlb0 .. tlb12: shown after start-up
  QString fontName = QStringLiteral("Courier");
  int fontSize = 10;
  std::array<TokenClassStyle, kHtmlTokenClassCount> classes{};
  // [ODZYSK] interwal: seconds between the recovery writes of unsaved documents; 0 is off.
  // Files written before the key existed lack it and get the default.
  int recoverySeconds = kDefaultRecoverySeconds;
  // [PODGLAD] nazywo: "T" while the live preview is on; off in files without the key.
  bool livePreview = false;
  // [PISOWNIA] sprawdzaj: "T" while "Sprawdzaj pisownię" is on; written only when on.
  bool spelling = false;
  // [EDYCJA] domykaj: "N" while typing "</" does not complete the end tag ("Domykaj
  // znaczniki"); on in files without the key, and written only when off.
  bool closeTags = true;
  // [STRONY] kodowa: the code page of new pages and of pages that neither declare one nor are
  // evidently UTF-8 ("windows-1250", "iso-8859-2", "utf-8"); konce: which line ends a saved page
  // gets, kLineEnds*. Written only when they differ from the defaults.
  codepages::CodePage defaultCodePage = codepages::CodePage::Windows1250;
  int lineEndRule = kLineEndsByCodePage;
  static constexpr int kLineEndsByCodePage = 0;  // UTF-8 pages keep theirs, others get CR LF
  static constexpr int kLineEndsCrLf = 1;        // CR LF for every page
  static constexpr int kLineEndsAsInFile = 2;    // as in the file for every page
  // [SESJA] otwieraj: "T" when the pages open at exit come back at the next start; written only
  // when on.
  bool reopenDocuments = false;
  bool operator==(const Configuration&) const = default;
};

namespace configuration {

// Names of the toolbars in the order of their keys, as the dialog lists them.
const std::array<QString, kToolbarKeyCount>& toolbarNames();
// The element names of the dialog, by token class ("Tekst", "Komentarz", ... "Nieznane").
QString elementName(HtmlTokenClass tokenClass);
// The order in which the writer lists the classes: and, com, id, key, spc, smb, txt, nn, val.
const std::array<HtmlTokenClass, kHtmlTokenClassCount>& writeOrder();
// The order in which the loader reads them: txt, and, spc, com, id, key, smb, nn, val.
const std::array<HtmlTokenClass, kHtmlTokenClassCount>& loadOrder();

// The file as the configuration dialog reads it: a toolbar is ticked unless its key holds "N",
// colours default to black on black, a colour that cannot be read keeps that default.
Configuration readForDialog(const QString& path);

// The recovery interval a file gives: the key's number within 0 .. kMaxRecoverySeconds, the
// default when the key is missing or holds no number.
int recoverySeconds(const IniFile& ini);
// The live preview switch a file gives: on only when the key holds "T".
bool livePreview(const IniFile& ini);
// The spelling switch a file gives: on only when the key holds "T".
bool spelling(const IniFile& ini);
// The switch "Domykaj znaczniki" a file gives: off only when the key holds "N".
bool closeTags(const IniFile& ini);
// The [STRONY] keys; the defaults for a missing key or a value not known.
codepages::CodePage defaultCodePage(const IniFile& ini);
int lineEndRule(const IniFile& ini);
bool reopenDocuments(const IniFile& ini);

// The whole text of "dane/konfig.ini", byte for byte: the keys in their fixed order, every line
// ended with CR LF, six empty lines at the end.
QByteArray konfigIniBytes(const Configuration& configuration);
// Replaces the file; false with a message naming the file when it cannot be written.
bool writeKonfigIni(const QString& path, const Configuration& configuration, QString* error);

}  // namespace configuration
