/*
 * Reads and writes "dane/konfig.ini". readForDialog builds a full Configuration from an IniFile,
 * calling the same per-key readers (recoverySeconds, livePreview and the rest) that other code can
 * call on its own. konfigIniBytes writes the file back in a fixed order. It writes the optional
 * sections only when they differ from their defaults, ends every line with CR LF and encodes the
 * text as code page 1250. writeKonfigIni only passes those bytes on to textfile::writeBytes.
 */
#include "config/configuration.h"

#include "config/color_value.h"
#include "common/cp1250.h"
#include "common/ini_file.h"
#include "common/text_file.h"

#include <algorithm>

namespace configuration {

const std::array<QString, kToolbarKeyCount>& toolbarNames() {
  // Index i is the caption of key tlb<i>. The array's size is fixed by kToolbarKeyCount, so a
  // fourteenth name would not compile.
  static const std::array<QString, kToolbarKeyCount> names = {
      QStringLiteral("Pasek tekstu"),      QStringLiteral("Pasek opcji głównych"),
      QStringLiteral("Pasek ekspertów"),   QStringLiteral("Pasek formularzy"),
      QStringLiteral("Pasek tabel"),       QStringLiteral("Pasek skryptów"),
      QStringLiteral("Pasek list"),        QStringLiteral("Pasek struktury"),
      QStringLiteral("Pasek kolorów"),     QStringLiteral("Pasek fontów"),
      QStringLiteral("Pasek edycji"),      QStringLiteral("Pasek wtyczek"),
      QStringLiteral("Podpowiedzi")};
  return names;
}

QString elementName(HtmlTokenClass tokenClass) {
  switch (tokenClass) {
    case HtmlText: return QStringLiteral("Tekst");
    case HtmlComment: return QStringLiteral("Komentarz");
    case HtmlKnownTag: return QStringLiteral("Znaczniki");
    case HtmlAttributeName: return QStringLiteral("Parametry");
    case HtmlAttributeValue: return QStringLiteral("Wartości");
    case HtmlCharReference: return QStringLiteral("Znaki ");
    case HtmlSymbol: return QStringLiteral("Symbole");
    case HtmlSpace: return QStringLiteral("Spacje");
    case HtmlUnknownTag: return QStringLiteral("Nieznane");
    // Any value outside the nine classes gives an empty name.
    default: return QString();
  }
}

const std::array<HtmlTokenClass, kHtmlTokenClassCount>& writeOrder() {
  // Lists each of the nine classes once. konfigIniBytes follows this order, so changing it changes
  // the byte layout of the file.
  static const std::array<HtmlTokenClass, kHtmlTokenClassCount> order = {
      HtmlCharReference, HtmlComment, HtmlAttributeName, HtmlKnownTag,     HtmlSpace,
      HtmlSymbol,        HtmlText,    HtmlUnknownTag,    HtmlAttributeValue};
  return order;
}

const std::array<HtmlTokenClass, kHtmlTokenClassCount>& loadOrder() {
  // The same nine classes in a different order, for code that reads the classes in sequence.
  static const std::array<HtmlTokenClass, kHtmlTokenClassCount> order = {
      HtmlText,          HtmlCharReference, HtmlSpace,      HtmlComment,       HtmlAttributeName,
      HtmlKnownTag,      HtmlSymbol,        HtmlUnknownTag, HtmlAttributeValue};
  return order;
}

Configuration readForDialog(const QString& path) {
  const IniFile ini(path);
  const QString general = QStringLiteral("GENERAL");
  const QString fonts = QStringLiteral("FONTY");
  Configuration c;
  for (int i = 0; i < 3; ++i)
    c.browsers[i] = ini.readString(general, QStringLiteral("browser%1").arg(i + 1));
  for (int i = 0; i < kToolbarKeyCount; ++i)
    c.toolbars[i] = ini.readString(general, QStringLiteral("tlb%1").arg(i), QStringLiteral("T")) !=
                    QLatin1String("N");
  c.fontSize = ini.readInteger(fonts, QStringLiteral("fontsize"), 10);
  c.fontName = ini.readString(fonts, QStringLiteral("fontname"), QStringLiteral("Courier"));
  // A missing colour key reads "clBlack". A value that parse rejects also falls back to kBlack, so
  // a bad entry never stops the read.
  const auto colour = [&](const QString& key) {
    return colorvalue::parse(ini.readString(fonts, key, QStringLiteral("clBlack")))
        .value_or(colorvalue::kBlack);
  };
  // Classes are read by enum value, not in loadOrder. The style is taken as stored, without
  // masking to stylebits::kAll.
  for (int i = 0; i < kHtmlTokenClassCount; ++i) {
    const QString prefix = htmlTokenClassPrefix(HtmlTokenClass(i));
    c.classes[i].background = colour(prefix + QStringLiteral("_bg"));
    c.classes[i].foreground = colour(prefix + QStringLiteral("_cl"));
    c.classes[i].style = ini.readInteger(fonts, prefix + QStringLiteral("_stl"), 0);
  }
  c.recoverySeconds = recoverySeconds(ini);
  c.livePreview = livePreview(ini);
  c.spelling = spelling(ini);
  c.closeTags = closeTags(ini);
  c.defaultCodePage = defaultCodePage(ini);
  c.lineEndRule = lineEndRule(ini);
  c.reopenDocuments = reopenDocuments(ini);
  return c;
}

bool livePreview(const IniFile& ini) {
  // The value is trimmed but compared with case: " T " turns the preview on, "t" leaves it off.
  return ini.readString(QStringLiteral("PODGLAD"), QStringLiteral("nazywo")).trimmed() ==
         QLatin1String("T");
}

bool spelling(const IniFile& ini) {
  return ini.readString(QStringLiteral("PISOWNIA"), QStringLiteral("sprawdzaj")).trimmed() ==
         QLatin1String("T");
}

bool closeTags(const IniFile& ini) {
  // Anything except "N" counts as on, the empty value of a missing key included.
  return ini.readString(QStringLiteral("EDYCJA"), QStringLiteral("domykaj")).trimmed() !=
         QLatin1String("N");
}

codepages::CodePage defaultCodePage(const IniFile& ini) {
  const QString label =
      ini.readString(QStringLiteral("STRONY"), QStringLiteral("kodowa")).trimmed();
  // A label that fromLabel does not know, or an empty one, gives Windows1250.
  return codepages::fromLabel(label.toLatin1()).value_or(codepages::CodePage::Windows1250);
}

int lineEndRule(const IniFile& ini) {
  const QString value = ini.readString(QStringLiteral("STRONY"), QStringLiteral("konce")).trimmed();
  if (value == QLatin1String("crlf")) return Configuration::kLineEndsCrLf;
  if (value == QLatin1String("plik")) return Configuration::kLineEndsAsInFile;
  // "strona", an empty value and any unknown word all fall back to the code-page rule.
  return Configuration::kLineEndsByCodePage;
}

bool reopenDocuments(const IniFile& ini) {
  return ini.readString(QStringLiteral("SESJA"), QStringLiteral("otwieraj")).trimmed() ==
         QLatin1String("T");
}

int recoverySeconds(const IniFile& ini) {
  bool ok = false;
  const int value =
      ini.readString(QStringLiteral("ODZYSK"), QStringLiteral("interwal")).trimmed().toInt(&ok);
  if (!ok) return kDefaultRecoverySeconds;
  return std::clamp(value, 0, kMaxRecoverySeconds);
}

QByteArray konfigIniBytes(const Configuration& c) {
  QStringList lines;
  lines << QStringLiteral("[GENERAL]");
  for (int i = 0; i < 3; ++i) lines << QStringLiteral("browser%1=%2").arg(i + 1).arg(c.browsers[i]);
  for (int i = 0; i < kToolbarKeyCount; ++i)
    lines << QStringLiteral("tlb%1=%2").arg(i).arg(c.toolbars[i] ? QStringLiteral("T") : QStringLiteral("N"));
  lines << QStringLiteral("[FONTY]");
  lines << QStringLiteral("fontname=") + c.fontName;
  lines << QStringLiteral("fontsize=%1").arg(c.fontSize);
  // For each class the keys follow in the order _cl, _bg, _stl, with the colours written as toText
  // gives them.
  for (HtmlTokenClass tokenClass : writeOrder()) {
    const QString prefix = htmlTokenClassPrefix(tokenClass);
    const TokenClassStyle& s = c.classes[tokenClass];
    lines << prefix + QStringLiteral("_cl=") + colorvalue::toText(s.foreground);
    lines << prefix + QStringLiteral("_bg=") + colorvalue::toText(s.background);
    lines << prefix + QStringLiteral("_stl=%1").arg(s.style);
  }
  lines << QStringLiteral("[ODZYSK]");
  lines << QStringLiteral("interwal=%1").arg(c.recoverySeconds);
  lines << QStringLiteral("[PODGLAD]");
  lines << QStringLiteral("nazywo=") + (c.livePreview ? QStringLiteral("T") : QStringLiteral("N"));
  // Only when set: a file of the default settings stays as it always was.
  if (c.defaultCodePage != codepages::CodePage::Windows1250 ||
      c.lineEndRule != Configuration::kLineEndsByCodePage) {
    lines << QStringLiteral("[STRONY]");
    lines << QStringLiteral("kodowa=") + QString::fromLatin1(codepages::label(c.defaultCodePage));
    const char* const rules[] = {"strona", "crlf", "plik"};
    // The clamp keeps the index inside the three names: a rule of 5 is written as "plik" and -1 as
    // "strona".
    lines << QStringLiteral("konce=") + QLatin1String(rules[std::clamp(c.lineEndRule, 0, 2)]);
  }
  // [SESJA], [PISOWNIA] and [EDYCJA] appear only for a non-default value. The readers treat a
  // missing key as that default, so leaving them out reads back the same.
  if (c.reopenDocuments) {
    lines << QStringLiteral("[SESJA]");
    lines << QStringLiteral("otwieraj=T");
  }
  if (c.spelling) {
    lines << QStringLiteral("[PISOWNIA]");
    lines << QStringLiteral("sprawdzaj=T");
  }
  if (!c.closeTags) {
    lines << QStringLiteral("[EDYCJA]");
    lines << QStringLiteral("domykaj=N");
  }
  // The six empty strings become six bare CR LF lines at the end of the file.
  for (int i = 0; i < 6; ++i) lines << QString();
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  // The whole text is encoded as code page 1250 only after the lines are joined.
  return cp1250::encode(text);
}

bool writeKonfigIni(const QString& path, const Configuration& c, QString* error) {
  return textfile::writeBytes(path, konfigIniBytes(c), error);
}

}  // namespace configuration
