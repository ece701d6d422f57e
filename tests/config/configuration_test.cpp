/*
 * Tests for the konfig.ini writer (konfigIniBytes builds the bytes, writeKonfigIni stores them)
 * and for readForDialog, which reads the file for the settings dialog. sample() builds a
 * Configuration with a few non-default values, and readKonfigIni writes given bytes into a fresh
 * folder and reads them back. The writer always emits [GENERAL], [FONTY], [ODZYSK] and [PODGLAD]
 * in that order, followed by six empty lines. Some optional sections ([PISOWNIA], [EDYCJA],
 * [STRONY], [SESJA]) appear only when their setting differs from the default, and [SESJA] comes
 * after [STRONY]. The reader's defaults for missing or bad values are checked key by key.
 */
#include "config/configuration.h"

#include <gtest/gtest.h>

#include "config/color_value.h"
#include "tests/config/test_files.h"
#include "tests/support/temp_program_dir.h"

namespace {
// What the dialog reads from a program folder whose konfig.ini holds `file`.
Configuration readKonfigIni(const QByteArray& file) {
  // The configuration is read while dir is still in scope and returned by value, so the result
  // does not depend on the folder.
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", file);
  return configuration::readForDialog(dir.file("dane/konfig.ini"));
}

// All toolbars are on except 6 and every class is black on white, except and, com and val. The and
// class has 0x80000005 as background, which the writer test expects to be written as clWindow.
Configuration sample() {
  Configuration c;
  c.browsers = {QStringLiteral("/usr/bin/firefox"), QString(), QStringLiteral("/opt/przeglądarka")};
  c.toolbars.fill(true);
  c.toolbars[6] = false;
  c.fontName = QStringLiteral("DejaVu Sans Mono");
  c.fontSize = 12;
  // classes is indexed by token class, so HtmlCharReference and the others name their own slots.
  for (int i = 0; i < kHtmlTokenClassCount; ++i)
    c.classes[i] = TokenClassStyle{colorvalue::kBlack, colorvalue::kWhite, 0};
  c.classes[HtmlCharReference] = {0x0000FF, 0x80000005, 1};
  c.classes[HtmlComment] = {0x808080, 0xC0DCC0, 2};
  c.classes[HtmlAttributeValue] = {0x800000, 0xFFFFFF, 12};
  c.recoverySeconds = 45;
  c.livePreview = true;
  return c;
}
}  // namespace

// The empty browser2 is still written, and tlb6 is N. Classes are written in the order and, com,
// id, key, spc, smb, txt, nn, val. A colour with a name is written by name (0x0000FF as clRed,
// 0x808080 as clGray, 0x800000 as clNavy), and any other as $00 followed by six hex digits.
TEST(KonfigIniWriter, WritesEveryKeyInItsOrderWithSixEmptyLines) {
  const QByteArray expected = cp1250Lines(
      {"[GENERAL]", "browser1=/usr/bin/firefox", "browser2=", "browser3=/opt/przeglądarka",
       "tlb0=T", "tlb1=T", "tlb2=T", "tlb3=T", "tlb4=T", "tlb5=T", "tlb6=N", "tlb7=T", "tlb8=T",
       "tlb9=T", "tlb10=T", "tlb11=T", "tlb12=T", "[FONTY]", "fontname=DejaVu Sans Mono",
       "fontsize=12", "and_cl=clRed", "and_bg=clWindow", "and_stl=1", "com_cl=clGray",
       "com_bg=$00C0DCC0", "com_stl=2", "id_cl=clBlack", "id_bg=clWhite", "id_stl=0",
       "key_cl=clBlack", "key_bg=clWhite", "key_stl=0", "spc_cl=clBlack", "spc_bg=clWhite",
       "spc_stl=0", "smb_cl=clBlack", "smb_bg=clWhite", "smb_stl=0", "txt_cl=clBlack",
       "txt_bg=clWhite", "txt_stl=0", "nn_cl=clBlack", "nn_bg=clWhite", "nn_stl=0",
       "val_cl=clNavy", "val_bg=clWhite", "val_stl=12", "[ODZYSK]", "interwal=45", "[PODGLAD]",
       "nazywo=T", "", "", "", "", "", ""});
  // Comparing as std::string lets a failure print both texts in full.
  EXPECT_EQ(configuration::konfigIniBytes(sample()).toStdString(), expected.toStdString());
}

// The old file holds keys the writer does not know. They must be gone after the write, because the
// whole file is replaced, not merged.
TEST(KonfigIniWriter, ReplacesTheWholeFileAndReadsBack) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", cp1250Lines({"[GENERAL]", "obcy=1", "[INNE]", "x=y"}));
  QString error;
  ASSERT_TRUE(configuration::writeKonfigIni(dir.file("dane/konfig.ini"), sample(), &error)) << error.toStdString();
  const QByteArray written = dir.readFile("dane/konfig.ini");
  EXPECT_FALSE(written.contains("obcy"));
  EXPECT_FALSE(written.contains("INNE"));
  // The dialog reads back what it wrote; and_stl and com_stl keep their own classes' styles.
  const Configuration back = configuration::readForDialog(dir.file("dane/konfig.ini"));
  // Writing the read-back configuration again must give the same bytes as sample(), so nothing is
  // lost or changed on the way round.
  EXPECT_EQ(configuration::konfigIniBytes(back).toStdString(),
            configuration::konfigIniBytes(sample()).toStdString());
  EXPECT_EQ(back.classes[HtmlCharReference].style, 1);
  EXPECT_EQ(back.classes[HtmlComment].style, 2);
}

TEST(KonfigIniWriter, UnwritableFileGivesAMessageNamingIt) {
  TempProgramDir dir(TempProgramDir::Empty);
  // Putting a file inside "dane/konfig.ini/" makes konfig.ini a folder, so the write has to fail
  // and name it.
  dir.writeFile("dane/konfig.ini/blocker", "x");  // a folder where the file should be
  QString error;
  EXPECT_FALSE(configuration::writeKonfigIni(dir.file("dane/konfig.ini"), sample(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("konfig.ini"))) << error.toStdString();
}

// The dialog's defaults differ from the loader's. A toolbar is hidden only by an upper-case N
// (tlb4=n leaves it on), and a class with no keys is black on black.
TEST(KonfigIniDialogReader, MissingKeysGiveDialogDefaults) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", cp1250Lines({"[GENERAL]", "tlb3=N", "tlb4=n", "[FONTY]"}));
  const Configuration c = configuration::readForDialog(dir.file("dane/konfig.ini"));
  for (int i = 0; i < kToolbarKeyCount; ++i) EXPECT_EQ(c.toolbars[i], i != 3) << i;
  EXPECT_EQ(c.fontName, QStringLiteral("Courier"));
  EXPECT_EQ(c.fontSize, 10);
  for (const TokenClassStyle& s : c.classes)
    EXPECT_EQ(s, (TokenClassStyle{colorvalue::kBlack, colorvalue::kBlack, 0}));
}

// Each bad value leaves only its own field at the default. The colour name "zielony" is not known,
// so txt_cl stays black while clAqua still gives 0xFFFF00. Lines without "=" or without a key are
// passed over.
TEST(KonfigIniDialogReader, BadValuesKeepDefaults) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini",
                cp1250Lines({"[FONTY]", "fontsize=duży", "txt_cl=zielony", "txt_bg=clAqua",
                             "txt_stl=x", "śmieci bez znaku równości", "=bez klucza"}));
  const Configuration c = configuration::readForDialog(dir.file("dane/konfig.ini"));
  EXPECT_EQ(c.fontSize, 10);
  EXPECT_EQ(c.classes[HtmlText], (TokenClassStyle{colorvalue::kBlack, 0xFFFF00, 0}));
}

// The live preview: off in older files without the key; on only for "T".
TEST(KonfigIniDialogReader, LivePreviewOnlyWhenTheKeySaysSo) {
  // Section and key names match regardless of case, and the value is trimmed, so "[podglad]" with
  // " T " counts as on. Only T turns the switch on.
  const struct {
    QByteArray file;
    bool on;
  } cases[] = {
      {cp1250Lines({"[GENERAL]", "tlb0=T", "[ODZYSK]", "interwal=30"}), false},
      {cp1250Lines({"[PODGLAD]", "nazywo=T"}), true},
      {cp1250Lines({"[podglad]", "NAZYWO= T "}), true},
      {cp1250Lines({"[PODGLAD]", "nazywo=N"}), false},
      {cp1250Lines({"[PODGLAD]", "nazywo=tak"}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readKonfigIni(c.file).livePreview, c.on)
        << c.file.toStdString();
  }
  // [PODGLAD] is always written, as nazywo=N when the preview is off.
  Configuration off = sample();
  off.livePreview = false;
  EXPECT_TRUE(configuration::konfigIniBytes(off).endsWith(
      "[ODZYSK]\r\ninterwal=45\r\n[PODGLAD]\r\nnazywo=N\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// "Sprawdzaj pisownię": off without the key, on only for "T"; a dialog's save keeps it, and a
// file where it is off stays as it always was.
TEST(KonfigIniDialogReader, SpellingSwitchIsKeptThroughTheDialogsFile) {
  // [PISOWNIA] is written only when spelling is on, so a file where it is off comes out the same
  // as before.
  const struct {
    QByteArray file;
    bool on;
  } cases[] = {
      {cp1250Lines({"[PODGLAD]", "nazywo=T"}), false},
      {cp1250Lines({"[PISOWNIA]", "sprawdzaj=T"}), true},
      {cp1250Lines({"[pisownia]", "SPRAWDZAJ= T "}), true},
      {cp1250Lines({"[PISOWNIA]", "sprawdzaj=N"}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readKonfigIni(c.file).spelling, c.on)
        << c.file.toStdString();
  }
  Configuration on = sample();
  on.spelling = true;
  EXPECT_TRUE(configuration::konfigIniBytes(on).endsWith(
      "nazywo=T\r\n[PISOWNIA]\r\nsprawdzaj=T\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_FALSE(configuration::konfigIniBytes(sample()).contains("PISOWNIA"));
}

// "Domykaj znaczniki": on in files without the key; off only for "N", and written only then.
TEST(KonfigIniDialogReader, TagClosingIsOffOnlyWhenTheKeySaysSo) {
  // Tag closing is on when the key is missing. [EDYCJA] is written only for off, and reading that
  // output back gives off again.
  const struct {
    QByteArray file;
    bool on;
  } cases[] = {
      {cp1250Lines({"[GENERAL]", "tlb0=T", "[PODGLAD]", "nazywo=T"}), true},
      {cp1250Lines({"[EDYCJA]", "domykaj=N"}), false},
      {cp1250Lines({"[edycja]", "DOMYKAJ= N "}), false},
      {cp1250Lines({"[EDYCJA]", "domykaj=T"}), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readKonfigIni(c.file).closeTags, c.on)
        << c.file.toStdString();
  }
  Configuration off = sample();
  off.closeTags = false;
  const QByteArray bytes = configuration::konfigIniBytes(off);
  EXPECT_TRUE(bytes.endsWith("[PODGLAD]\r\nnazywo=T\r\n[EDYCJA]\r\ndomykaj=N\r\n"
                             "\r\n\r\n\r\n\r\n\r\n\r\n"));
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", bytes);
  EXPECT_FALSE(configuration::readForDialog(dir.file("dane/konfig.ini")).closeTags);
  EXPECT_FALSE(configuration::konfigIniBytes(sample()).contains("EDYCJA"));
}

// The recovery interval: older files lack the key; a value out of range is held to the range.
TEST(KonfigIniDialogReader, RecoveryIntervalDefaultsAndBounds) {
  // The interval is held to 0..3600. A missing or non-numeric value gives 30, so 99999999 becomes
  // 3600 and -5 becomes 0.
  const struct {
    QByteArray file;
    int seconds;
  } cases[] = {
      {cp1250Lines({"[GENERAL]", "tlb0=T"}), 30},
      {cp1250Lines({"[ODZYSK]", "interwal=0"}), 0},
      {cp1250Lines({"[ODZYSK]", "interwal=120"}), 120},
      {cp1250Lines({"[ODZYSK]", "interwal=-5"}), 0},
      {cp1250Lines({"[ODZYSK]", "interwal=99999999"}), 3600},
      {cp1250Lines({"[ODZYSK]", "interwal=często"}), 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readKonfigIni(c.file).recoverySeconds, c.seconds)
        << c.file.toStdString();
  }
}

// The code page of new pages and the line-end rule: defaults when the keys are missing or
// unknown, written only when they are not the defaults.
TEST(KonfigIniDialogReader, PageDefaultsAreReadAndWrittenOnlyWhenSet) {
  // Code page names match regardless of case and padding. An unknown page or rule falls back to
  // Windows1250 and the by-code-page rule. When only the page differs from the default, both keys
  // are written, with the rule as "strona".
  const struct {
    QByteArray file;
    codepages::CodePage page;
    int rule;
  } cases[] = {
      {cp1250Lines({"[PODGLAD]", "nazywo=T"}), codepages::CodePage::Windows1250,
       Configuration::kLineEndsByCodePage},
      {cp1250Lines({"[STRONY]", "kodowa=UTF-8", "konce=plik"}), codepages::CodePage::Utf8,
       Configuration::kLineEndsAsInFile},
      {cp1250Lines({"[STRONY]", "kodowa=latin2", "konce=crlf"}), codepages::CodePage::Iso8859_2,
       Configuration::kLineEndsCrLf},
      {cp1250Lines({"[STRONY]", "kodowa=koi8-r", "konce=?"}), codepages::CodePage::Windows1250,
       Configuration::kLineEndsByCodePage},
      // A value padded by hand still counts.
      {cp1250Lines({"[STRONY]", "kodowa= utf-8 \t", "konce= plik "}), codepages::CodePage::Utf8,
       Configuration::kLineEndsAsInFile},
  };
  for (const auto& c : cases) {
    const Configuration read = readKonfigIni(c.file);
    EXPECT_EQ(read.defaultCodePage, c.page) << c.file.toStdString();
    EXPECT_EQ(read.lineEndRule, c.rule) << c.file.toStdString();
  }
  EXPECT_FALSE(configuration::konfigIniBytes(sample()).contains("STRONY"));
  Configuration utf8 = sample();
  utf8.defaultCodePage = codepages::CodePage::Utf8;
  EXPECT_TRUE(configuration::konfigIniBytes(utf8).endsWith(
      "nazywo=T\r\n[STRONY]\r\nkodowa=utf-8\r\nkonce=strona\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// "Otwieraj dokumenty z ostatniej sesji": on only for "T", written only when on, after the
// page defaults.
TEST(KonfigIniDialogReader, ReopenedDocumentsAreReadAndWrittenOnlyWhenOn) {
  // Only T turns this on, so "tak" stays off. The Utf8 page is set as well so that the expected
  // ending shows [SESJA] following [STRONY].
  const struct {
    QByteArray file;
    bool on;
  } cases[] = {
      {cp1250Lines({"[PODGLAD]", "nazywo=T"}), false},
      {cp1250Lines({"[SESJA]", "otwieraj=T"}), true},
      {cp1250Lines({"[SESJA]", "otwieraj=N"}), false},
      {cp1250Lines({"[SESJA]", "otwieraj=tak"}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readKonfigIni(c.file).reopenDocuments, c.on)
        << c.file.toStdString();
  }
  EXPECT_FALSE(configuration::konfigIniBytes(sample()).contains("SESJA"));
  Configuration reopen = sample();
  reopen.reopenDocuments = true;
  reopen.defaultCodePage = codepages::CodePage::Utf8;
  EXPECT_TRUE(configuration::konfigIniBytes(reopen).endsWith(
      "konce=strona\r\n[SESJA]\r\notwieraj=T\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}
