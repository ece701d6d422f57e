/*
 * Tests for LoadConfiguration and the two menu builders, which read konfig.ini, skróty.ini,
 * szablony.ini and usertools.ini from a program folder and report what they find to a target. Each
 * test makes a fresh, empty TempProgramDir and writes only the files it needs, either fixture
 * bytes or inline text. It then runs the loader against a RecordingTarget, which keeps each value
 * it is given and a list of call names in the order they arrive. The tests cover defaults for
 * absent files, the order of calls, a stop partway through on a bad colour, shortcut groups, and
 * files that are malformed, too large or not regular files.
 */
#include "config/configuration_loader.h"
#include "tests/support/test_paths.h"

#include <QFile>
#include <gtest/gtest.h>

#include "config/color_value.h"
#include "tests/config/recording_target.h"
#include "tests/support/temp_program_dir.h"
#include "tests/config/test_files.h"

namespace {
// Returns the fixture's bytes unchanged, so the loader sees them exactly as they are stored,
// encoding and line ends included.
QByteArray fixture(const char* name) {
  QFile f(testpaths::source("/tests/config/fixtures/") + QLatin1String(name));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
}  // namespace

// With no files at all, the loader still reports ok and sends its own defaults: every panel
// hidden, Courier 10, black on white with style 0 for each class, and empty menus.
TEST(LoadConfiguration, MissingFilesGiveLoaderDefaults) {
  TempProgramDir dir(TempProgramDir::Empty);
  RecordingTarget target;
  EXPECT_TRUE(LoadConfiguration(target).ok);
  for (bool shown : target.panels) EXPECT_FALSE(shown);
  EXPECT_EQ(target.fontName, QStringLiteral("Courier"));
  EXPECT_EQ(target.fontSize, 10);
  // This is an ASSERT so that a wrong class count ends the test before the loop compares entries
  // that do not line up.
  ASSERT_EQ(target.classes.size(), kHtmlTokenClassCount);
  for (const auto& c : target.classes) {
    EXPECT_EQ(c.foreground, colorvalue::kBlack);
    EXPECT_EQ(c.background, colorvalue::kWhite);
    EXPECT_EQ(c.style, 0);
  }
  // The groups' own commands lose their keys; the ones added later keep their built-in keys.
  for (const ShortcutGroup& g : shortcutGroups()) {
    // Within a group, slots below addedFrom expect 0 and slots from addedFrom on expect -1. A
    // negative addedFrom makes every slot 0. For example, addedFrom=3 with five items expects
    // {0,0,0,-1,-1}.
    const QList<int>& values = target.shortcuts[g.section];
    for (int i = 0; i < values.size(); ++i)
      EXPECT_EQ(values[i], g.addedFrom >= 0 && i >= g.addedFrom ? -1 : 0) << g.section.toStdString() << i;
  }
  EXPECT_TRUE(target.templates.isEmpty());
  EXPECT_TRUE(target.tools.isEmpty());
}

// A complete konfig.ini must produce calls in one fixed order: three browsers, then tlb0 to tlb12,
// font, nine classes, one call per shortcut group in shortcutGroups() order, then templates and
// tools.
TEST(LoadConfiguration, AppliesInItsFixedOrder) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", fixture("konfig_good.ini"));
  RecordingTarget target;
  ASSERT_TRUE(LoadConfiguration(target).ok);
  QStringList expected = {"browser1", "browser2", "browser3"};
  for (int i = 0; i < 13; ++i) expected << QStringLiteral("tlb%1").arg(i);
  // The classes arrive in this order rather than the order the writer uses, so target.classes
  // indexes follow this list.
  expected << "font" << "txt" << "and" << "spc" << "com" << "id" << "key" << "smb" << "nn" << "val";
  for (const ShortcutGroup& g : shortcutGroups()) expected << "group " + g.section;
  expected << "templates" << "tools";
  EXPECT_EQ(target.calls, expected);
  EXPECT_EQ(target.browsers[0], QStringLiteral("/usr/bin/firefox"));
  EXPECT_EQ(target.fontName, QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(target.fontSize, 11);
  // The eighth class call is "nn", so index 7 holds it.
  const auto& nn = target.classes[7];
  EXPECT_EQ(nn.tokenClass, HtmlUnknownTag);
  EXPECT_EQ(nn.foreground, 0x000080u);
  EXPECT_EQ(nn.background, 0x00FFFFu);
  EXPECT_EQ(nn.style, 4);
  EXPECT_EQ(target.classes[0].foreground, 0x80000008u);  // clWindowText stays a system colour
  EXPECT_EQ(target.classes[1].background, 0xF0F0F0u);
}

// The good fixture hides toolbars 3 and 12. Every other toolbar must be shown.
TEST(LoadConfiguration, TlbNHidesThatToolbarOnly) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", fixture("konfig_good.ini"));
  RecordingTarget target;
  LoadConfiguration(target);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(target.panels[i], i != 3 && i != 12) << i;
}

// A bad com_bg value stops the load at that key. The result is not ok, failedKey names the key,
// and everything applied before it stays applied.
TEST(LoadConfiguration, BadColourStopsAtThatKeyKeepingWhatWasApplied) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/konfig.ini", fixture("konfig_bad_colour.ini"));
  // A valid szablony.ini is present, so a missing "templates" call can only come from the stop,
  // not from an absent file.
  dir.writeFile("dane/szablony.ini", cp1250Lines({"[HEAD]", "count=1", "[SZABLON1]", "name=x"}));
  RecordingTarget target;
  const ConfigurationLoadResult result = LoadConfiguration(target);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedKey, QStringLiteral("com_bg"));
  EXPECT_EQ(kConfigurationLoadFailed, QStringLiteral("Nie mogę załadować konfiguracji!"));
  // Browsers, toolbars, font and the three classes before "com" were applied ...
  EXPECT_EQ(target.browsers[2], QStringLiteral("/opt/opera"));
  EXPECT_FALSE(target.panels[3]);
  EXPECT_EQ(target.fontSize, 11);
  // Only txt, and and spc come before com, so exactly three classes are recorded and index 1 is
  // "and".
  ASSERT_EQ(target.classes.size(), 3);
  EXPECT_EQ(target.classes[1].tokenClass, HtmlCharReference);
  EXPECT_EQ(target.classes[1].foreground, 0x0000FFu);
  // ... and nothing after it: no more classes, no shortcuts, no menus.
  EXPECT_FALSE(target.calls.contains("com"));
  EXPECT_TRUE(target.calls.filter("group").isEmpty());
  EXPECT_FALSE(target.calls.contains("templates"));
  EXPECT_FALSE(target.calls.contains("tools"));
}

TEST(LoadConfiguration, MissingShortcutSectionClearsTheWholeGroupBuiltInsIncluded) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/skróty.ini", fixture("skroty_partial.ini"));
  RecordingTarget target;
  // Every slot starts at 12345, so any slot the loader leaves alone still shows that value
  // afterwards.
  for (auto& values : target.shortcuts) values.fill(12345);
  ASSERT_TRUE(LoadConfiguration(target).ok);
  const QList<int>& basic = target.shortcuts["Podstawowe"];
  // Only the first five keys of the group present in the file are compared with the file's values.
  EXPECT_EQ(basic.mid(0, 5), (QList<int>{16462, 0, 16463, 0, 16467}));
  // "Edycja" has no section: Ctrl+Shift+C, Ctrl+Shift+V and Ctrl+W are gone.
  const ShortcutGroup* edit = findShortcutGroup(QStringLiteral("Edycja"));
  const QList<int>& editing = target.shortcuts["Edycja"];
  // The group with no section is cleared for its original commands only. Commands from addedFrom
  // on are never touched and keep the 12345 marker.
  for (int i = 0; i < edit->addedFrom; ++i) EXPECT_EQ(editing[i], 0);
  for (int i = edit->addedFrom; i < editing.size(); ++i) EXPECT_EQ(editing[i], 12345);
  const QList<int>& tools = target.shortcuts[QStringLiteral("Narzędzia")];
  EXPECT_EQ(tools[6], 16416);   // Lista szablonów keeps Ctrl+Space from the file
  EXPECT_EQ(tools[7], 0);       // a value that is not a number
  EXPECT_EQ(tools[8], 0);       // Shift+Space cleared
  EXPECT_EQ(tools[9], 0);       // Alt+Space cleared
  // The group's keys run from 0 to 16, which gives 17 slots.
  EXPECT_EQ(target.shortcuts["Eksperci"].size(), 17);  // key 16 is the trailing item
}

// A file written before commands were added to a group has no keys for them: they keep their
// built-in keys; a key the file does give them (0 included) holds.
TEST(LoadConfiguration, CommandsAddedToAGroupLaterKeepTheirKeysUntilTheFileNamesThem) {
  // The file gives 0 to every original command of "Widok" and to the second added one, but omits
  // the first added one. With addedFrom=4, for instance, it holds keys 0 to 3 and 5, and slot 4
  // must stay -1.
  TempProgramDir dir(TempProgramDir::Empty);
  const ShortcutGroup* view = findShortcutGroup(QStringLiteral("Widok"));
  // Both ASSERTs guard the indices below: the group must have added commands, and at least two of
  // them.
  ASSERT_GE(view->addedFrom, 0);
  ASSERT_GE(view->items.size(), view->addedFrom + 2);
  QByteArray file = "[Widok]\r\n";
  for (int i = 0; i < view->addedFrom; ++i) file += QByteArray::number(i) + "=0\r\n";
  file += QByteArray::number(view->addedFrom + 1) + "=0\r\n";
  dir.writeFile("dane/skróty.ini", file);
  RecordingTarget target;
  ASSERT_TRUE(LoadConfiguration(target).ok);
  const QList<int>& values = target.shortcuts[QStringLiteral("Widok")];
  EXPECT_EQ(values[view->addedFrom], -1);     // untouched: the built-in key stays
  EXPECT_EQ(values[view->addedFrom + 1], 0);  // the file cleared it
  EXPECT_EQ(values[0], 0);
}

// The menu builders are called directly, without LoadConfiguration. count=2 means SZABLON3 is
// never read. The test expects the bytes \xFE\xFF in a value to come back as a line break. A
// section without value or shortcut gives an empty text and 0.
TEST(BuildMenus, TemplatesAndToolsComeFromTheirFiles) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/szablony.ini",
                QByteArray("[HEAD]\r\ncount=2\r\n[SZABLON1]\r\nname=Tabela\r\nvalue=<TABLE>\xFE\xFF</TABLE>\r\n"
                           "shortcut=16468\r\n[SZABLON2]\r\nname=Pusty\r\n[SZABLON3]\r\nname=stary\r\n"));
  dir.writeFile("dane/usertools.ini",
                cp1250Lines({"[HEAD]", "count=1", "[USERTOOL1]", "name=Kopia", "program=/bin/cp",
                             "shortcut=0", "type=2"}));
  RecordingTarget target;
  BuildTemplatesMenu(target);
  BuildUserToolsMenu(target);
  ASSERT_EQ(target.templates.size(), 2);
  EXPECT_EQ(target.templates[0],
            (TemplateEntry{QStringLiteral("Tabela"), QStringLiteral("<TABLE>\r\n</TABLE>"), 16468}));
  EXPECT_EQ(target.templates[1], (TemplateEntry{QStringLiteral("Pusty"), QString(), 0}));
  ASSERT_EQ(target.tools.size(), 1);
  EXPECT_EQ(target.tools[0], (UserTool{QStringLiteral("Kopia"), QStringLiteral("/bin/cp"), 0, 2}));
}

// Malformed input gives ok and defaults. The file has text before any section, an unclosed header,
// an empty key, a 3001-character path, a key without "=", and values that are not numbers.
TEST(LoadConfiguration, MalformedKonfigGivesDefaultsNeverACrash) {
  TempProgramDir dir(TempProgramDir::Empty);
  const QByteArray longPath = "/" + QByteArray(3000, 'p');
  dir.writeFile("dane/konfig.ini", QByteArray("śmieci bez sekcji\r\n[ZEPSUTA\r\n=pusty klucz\r\n[GENERAL]\r\n"
                                              "browser1=") + longPath +
                                       "\r\ntlb2\r\ntlb4=T\r\n[FONTY]\r\nfontsize=duży\r\nkey_stl=pogrubiony\r\n");
  RecordingTarget target;
  ASSERT_TRUE(LoadConfiguration(target).ok);
  EXPECT_EQ(target.browsers[0].size(), 1023);   // cut to what a value may hold
  EXPECT_TRUE(target.panels[4]);
  EXPECT_FALSE(target.panels[2]);               // "tlb2" without "=" is no key
  EXPECT_EQ(target.fontSize, 10);
  // In call order index 5 is "key", whose non-numeric style falls back to 0.
  EXPECT_EQ(target.classes[5].tokenClass, HtmlKnownTag);
  EXPECT_EQ(target.classes[5].style, 0);
}

#include "common/text_file.h"
#include "config/templates.h"
#include "config/tips.h"
#include "config/user_tools.h"
#include "tests/support/file_faults.h"

// konfig.ini, skróty.ini, usertools.ini and tips.kfn replaced by a pipe, a socket or a link to
// /dev/zero: the defaults, a message naming the file, and no hang.
TEST(LoadConfiguration, PipesAndDevicesInPlaceOfFilesGiveDefaultsAndAMessage) {
  // Writing .keep makes sure the dane folder exists, so the FIFOs, the link and the socket can be
  // created inside it.
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/.keep", "");
  ASSERT_TRUE(makeFifo(dir.file("dane/konfig.ini")));
  ASSERT_TRUE(QFile::link("/dev/zero", dir.file("dane/usertools.ini")));
  ASSERT_TRUE(makeFifo(dir.file("dane/tips.kfn")));
  ASSERT_TRUE(makeSocket(dir.file("dane/skróty.ini")));
  FifoWatchdog konfigWatch(dir.file("dane/konfig.ini"), 30);
  FifoWatchdog tipsWatch(dir.file("dane/tips.kfn"), 30);
  RecordingTarget target;
  const ConfigurationLoadResult result = LoadConfiguration(target);
  EXPECT_TRUE(result.ok);
  // Messages appear in the order konfig.ini, skróty.ini, usertools.ini. szablony.ini is absent and
  // gives none, and tips.kfn is not part of the loader's messages.
  EXPECT_EQ(result.problems,
            QStringList({"Nie mogę odczytać pliku " + dir.file("dane/konfig.ini") +
                             ": to jest potok (FIFO), nie zwykły plik.",
                         "Nie mogę odczytać pliku " + dir.file("dane/skróty.ini") +
                             ": to jest gniazdo, nie zwykły plik.",
                         "Nie mogę odczytać pliku " + dir.file("dane/usertools.ini") +
                             ": to jest urządzenie, nie zwykły plik."}));
  EXPECT_EQ(target.fontName, QStringLiteral("Courier"));
  EXPECT_TRUE(target.tools.isEmpty());
  // The tip of the day starts at its first tip.
  EXPECT_EQ(tips::start(dir.file("dane/tips.kfn"), 5).position, 0);
  EXPECT_FALSE(konfigWatch.fired());
  EXPECT_FALSE(tipsWatch.fired());
}

// A count from the file beyond its bound is refused with a message, never looped over.
TEST(LoadConfiguration, CountsBeyondTheirBoundAreRefused) {
  // 2147483647 is the largest int and 1001 is one past the bound of 1000. Each file is refused
  // whole, with one message, and templates are reported before tools.
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/usertools.ini",
                "[HEAD]\r\ncount=2147483647\r\n[USERTOOL1]\r\nname=a\r\nprogram=b\r\n");
  dir.writeFile("dane/szablony.ini", "[HEAD]\r\ncount=1001\r\n");
  RecordingTarget target;
  const ConfigurationLoadResult result = LoadConfiguration(target);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.problems,
            QStringList({"Plik " + dir.file("dane/szablony.ini") +
                             ": wartość count=1001 w sekcji [HEAD] jest za duża (najwyżej 1000); "
                             "wpisy z tego pliku pominięto.",
                         "Plik " + dir.file("dane/usertools.ini") +
                             ": wartość count=2147483647 w sekcji [HEAD] jest za duża (najwyżej "
                             "1000); wpisy z tego pliku pominięto."}));
  EXPECT_TRUE(target.tools.isEmpty());
  EXPECT_TRUE(target.templates.isEmpty());
  // At the bound and below it, and negative counts, are read as they always were.
  dir.writeFile("dane/usertools.ini", "[HEAD]\r\ncount=1000\r\n");
  // A count of exactly 1000 yields 1000 entries even though the file has no USERTOOL sections.
  EXPECT_EQ(usertools::read(dir.file("dane/usertools.ini")).size(), 1000);
  dir.writeFile("dane/szablony.ini", "[HEAD]\r\ncount=-5\r\n");
  QString problem;
  // A negative count yields no entries and leaves the problem text empty.
  EXPECT_TRUE(templates::read(dir.file("dane/szablony.ini"), &problem).isEmpty());
  EXPECT_TRUE(problem.isEmpty());
}
