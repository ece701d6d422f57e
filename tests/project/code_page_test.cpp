/*
 * Checks the conversion between Windows-1250 and ISO-8859-2 at four levels: raw bytes, decoded
 * text, an open document in the editor, and files on disk, singly or as a project list. The byte
 * tests fix the rule that only six letters swap and every other byte passes through unchanged. The
 * document, file and project tests then check what happens around that rule: the selection is
 * kept, UTF-8 pages get their declaration rewritten, links and permissions survive, and on failure
 * the file keeps its old bytes and the error message names it.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "app/editor_operations.h"
#include "app/workspace.h"
#include "common/cp1250.h"
#include "project/code_page.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/test_files.h"

using namespace codepage;

namespace {

// Windows-1250 bytes of Ą Ś Ź ą ś ź and their ISO-8859-2 bytes.
const QByteArray kWindowsSix("\xA5\x8C\x8F\xB9\x9C\x9F");
// The two six-byte tables are paired by position: byte k of kWindowsSix maps to byte k of kIsoSix
// in one direction, and back in the other.
const QByteArray kIsoSix("\xA1\xA6\xAC\xB1\xB6\xBC");
// ć ę ł ń ó ż Ć Ę Ł Ń Ó Ż: the same bytes in both code pages.
const QByteArray kSharedTwelve("\xE6\xEA\xB3\xF1\xF3\xBF\xC6\xCA\xA3\xD1\xD3\xAF");

// A round trip from Windows to ISO and back returns the original text, including the ASCII, the
// line break and the twelve shared letters.
TEST(CodePageBytes, SixLettersExchangeBothWaysAndTheOthersStay) {
  EXPECT_EQ(convertBytes(kWindowsSix, Mode::ToIso), kIsoSix);
  EXPECT_EQ(convertBytes(kIsoSix, Mode::ToWindows), kWindowsSix);
  const QByteArray text = "Zdanie: " + kWindowsSix + kSharedTwelve + "\r\n";
  // Only the six letters swap, so the round trip restores every byte.
  EXPECT_EQ(convertBytes(convertBytes(text, Mode::ToIso), Mode::ToWindows), text);
  EXPECT_EQ(convertBytes(kSharedTwelve, Mode::ToIso), kSharedTwelve);
  EXPECT_EQ(convertBytes(kSharedTwelve, Mode::ToWindows), kSharedTwelve);
}

// This relies on allBytes() holding byte b at index b, so out[b] is the converted value of byte b.
TEST(CodePageBytes, EveryOtherByteStaysAndNoByteIsConvertedTwice) {
  const QByteArray all = allBytes();
  for (Mode mode : {Mode::ToIso, Mode::ToWindows}) {
    const QByteArray out = convertBytes(all, mode);
    const QByteArray& from = mode == Mode::ToIso ? kWindowsSix : kIsoSix;
    const QByteArray& to = mode == Mode::ToIso ? kIsoSix : kWindowsSix;
    // A byte found in the from-table at index k must become to[k]; any other byte must come out
    // unchanged. For example, in ToIso mode byte 0x41 is not in kWindowsSix, so it stays 0x41. A
    // byte converted twice would show up here as a mismatch.
    for (int b = 0; b < 256; ++b) {
      const qsizetype k = from.indexOf(char(b));
      EXPECT_EQ(uchar(out[b]), k >= 0 ? uchar(to[k]) : uchar(b)) << "byte " << b;
    }
  }
}

// The conversion never inspects the input to guess its code page: it swaps the table bytes
// whatever they stand for, even when the text is already in the target code page.
TEST(CodePageBytes, NothingGuessesTheCodePage) {
  // ± ¶ ¦ of a Windows-1250 text become ą ś Ś when it is "converted" to Windows-1250 again.
  EXPECT_EQ(convertBytes("\xB1\xB6\xA6", Mode::ToWindows), QByteArray("\xB9\x9C\x8C"));
  // An ISO text converted to ISO keeps its Polish letters...
  EXPECT_EQ(convertBytes(kIsoSix + kSharedTwelve, Mode::ToIso), kIsoSix + kSharedTwelve);
  // ...but a Windows-only byte standing for another character changes (0x8C, 0xB9 ...).
  EXPECT_EQ(convertBytes("\x8C\xB9", Mode::ToIso), QByteArray("\xA6\xB1"));
}

// For every mode, converting decoded text must match decoding the converted bytes. Text conversion
// therefore has the same table behind it as byte conversion.
TEST(CodePageText, TextConversionIsTheByteConversionOverDecodedText) {
  const QByteArray all = allBytes();
  for (Mode mode : {Mode::ToIso, Mode::ToWindows})
    EXPECT_EQ(convertText(cp1250::decode(all), mode), cp1250::decode(convertBytes(all, mode)));
  // ConvertTextToIso equals this chain: encode to Windows-1250, swap the bytes, then decode again.
  EXPECT_EQ(ConvertTextToIso(u8("Źdźbło ąś")), cp1250::decode(convertBytes(cp1250::encode(u8("Źdźbło ąś")), Mode::ToIso)));
  EXPECT_EQ(ConvertTextToWindows(ConvertTextToIso(u8("ĄŚŹąśź"))), u8("ĄŚŹąśź"));
  // Characters the code page does not have stay as they are.
  EXPECT_EQ(ConvertTextToIso(u8("ą€☺")).mid(1), u8("€☺"));
}

// A letter that names no mode gives an empty result rather than a default mode.
TEST(CodePageText, ModeLetters) {
  EXPECT_EQ(modeFromLetter("i"), Mode::ToIso);
  EXPECT_EQ(modeFromLetter("w"), Mode::ToWindows);
  EXPECT_FALSE(modeFromLetter("x"));
}

// Members are built in declaration order, so the tab and list widgets exist before the Workspace
// that is given their addresses, and the Workspace is destroyed first. The constructor opens one
// unsaved tab, so active() has a document to act on.
class DocumentConversion : public ::testing::Test {
protected:
  DocumentConversion() : workspace(&tabs, &list) { workspace.newDocumentTab("nowy dokument"); }
  QTabWidget tabs;
  QListWidget list;
  Workspace workspace;
};

// Converting the document must keep the selection on the same characters, not on the same bytes.
TEST_F(DocumentConversion, SelectionOverALetterKeepsCoveringTheSameCharacters) {
  EditorOperations ops = workspace.active();
  ops.setText(u8("Mąka i ściana\r\nźdźbło"));
  ops.setSelStart(2);   // "ą"
  ops.setSelEnd(3);
  convertDocument(ops, Mode::ToIso);
  EXPECT_EQ(ops.selStart(), 2);
  EXPECT_EQ(ops.selEnd(), 3);
  EXPECT_EQ(ops.selText(), cp1250::decode("\xB1"));
  // The expected text ends with a line break that the text set above lacked.
  EXPECT_EQ(ops.text(), ConvertTextToIso(u8("Mąka i ściana\r\nźdźbło\r\n")));

  // A selection over a line break and letters on both sides, made backwards.
  ops.select(20, 8);
  convertDocument(ops, Mode::ToWindows);
  EXPECT_EQ(ops.text(), u8("Mąka i ściana\r\nźdźbło\r\n"));
  EXPECT_EQ(ops.selText(), u8("ściana\r\nźdźb"));
  // Because the selection was made backwards, the caret stays at its start, position 8.
  EXPECT_EQ(ops.caretPosition(), 8);
}

// Each test gets its own temporary folder; file() builds paths inside it.
class FileConversion : public ::testing::Test {
protected:
  QString file(const QString& name) { return dir.filePath(name); }
  QTemporaryDir dir;
  FakePrompter prompter;
};

// The flag passed with true makes the conversion report a message; with false it reports nothing.
// So after two conversions exactly one message is recorded.
TEST_F(FileConversion, ConvertsInPlaceWithTheReportMessageOnlyWhenAsked) {
  const QString path = file("a.htm");
  writeFile(path, "<P>" + kWindowsSix + "</P>\r\n");
  EXPECT_TRUE(ConvertFileCodePage(Mode::ToIso, path, true, prompter));
  EXPECT_EQ(readFile(path), "<P>" + kIsoSix + "</P>\r\n");
  EXPECT_TRUE(ConvertFileCodePage(Mode::ToWindows, path, false, prompter));
  EXPECT_EQ(readFile(path), "<P>" + kWindowsSix + "</P>\r\n");
  EXPECT_EQ(prompter.messages, QStringList{u8("Już skonwertwałem")});
}

// Exchanging bytes would turn the Ź of a UTF-8 page (C5 B9) into C5 B1 (ű): a UTF-8 page is
// converted whole, through Unicode, and its declaration follows.
TEST_F(FileConversion, AUtf8PageIsConvertedWholeNotByteByByte) {
  const QString path = file("u.htm");
  writeFile(path, u8("<meta charset=\"utf-8\">\n<P>Źdźbło ĄŚ</P>\n").toUtf8());
  EXPECT_TRUE(ConvertFileCodePage(Mode::ToIso, path, false, prompter));
  EXPECT_EQ(readFile(path), "<meta charset=\"iso-8859-2\">\n<P>\xAC" "d\xBC" "b\xB3o \xA1\xA6</P>\n");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

// An empty file converts successfully and stays empty.
TEST_F(FileConversion, EmptyFileAndLargeFileAcrossBlocks) {
  const QString empty = file("empty.htm");
  writeFile(empty, "");
  EXPECT_TRUE(convertFile(Mode::ToIso, empty).ok());
  EXPECT_EQ(readFile(empty), QByteArray());

  QByteArray big;
  // This makes 36867 copies of the 256 bytes, 9437952 bytes in all. That is 768 bytes past 9 MiB,
  // so the content does not end on a round size.
  for (int i = 0; i < (9 << 20) / 256 + 3; ++i) big += allBytes();
  const QString path = file("big.htm");
  writeFile(path, big);
  ASSERT_TRUE(convertFile(Mode::ToIso, path).ok());
  // The whole file must equal the in-memory byte conversion. A byte skipped or converted twice
  // where one read ends and the next begins would show up here.
  EXPECT_EQ(readFile(path), convertBytes(big, Mode::ToIso));
}

// The conversion goes through the link to its target. Afterwards the link must still be a link,
// the target must keep mode 0640, and the folder must hold only the file and the link.
TEST_F(FileConversion, KeepsPermissionsAndWritesThroughALink) {
  const QString path = file("page.html");
  writeFile(path, kWindowsSix);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const QString link = file("link.html");
  ASSERT_TRUE(QFile::link(path, link));
  ASSERT_TRUE(convertFile(Mode::ToIso, link).ok());
  EXPECT_EQ(readFile(path), kIsoSix);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

// Each failure gives a read message naming the path. A missing file, a folder and a named pipe
// each get their own reason.
TEST_F(FileConversion, FailuresNameTheFileAndLeaveItWhole) {
  const FileResult missing = convertFile(Mode::ToIso, file("brak.htm"));
  EXPECT_EQ(missing.status, FileResult::Failed);
  EXPECT_EQ(missing.message, u8("Nie mogę odczytać pliku %1: plik nie istnieje.").arg(file("brak.htm")));

  QDir(dir.path()).mkdir("folder.htm");
  EXPECT_EQ(convertFile(Mode::ToIso, file("folder.htm")).message,
            u8("Nie mogę odczytać pliku %1: to jest folder, nie plik.").arg(file("folder.htm")));

  // A pipe is refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo(QFile::encodeName(file("rura.htm")).constData(), 0600), 0);
  EXPECT_EQ(convertFile(Mode::ToIso, file("rura.htm")).message,
            u8("Nie mogę odczytać pliku %1: to nie jest zwykły plik.").arg(file("rura.htm")));
}

// The folder is made read-only, so no file can be created in it beside the page. The conversion
// must then fail with a save message and leave the original bytes in place.
TEST_F(FileConversion, AFolderWithoutRoomForTheCopyLeavesTheFileWhole) {
  // The superuser ignores the 0555 mode, so the test would not fail as intended and is skipped.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  // A folder where no temporary file can be made: the file keeps its old bytes.
  QDir(dir.path()).mkdir("ro");
  const QString path = file("ro/a.htm");
  writeFile(path, kWindowsSix);
  ASSERT_EQ(::chmod(QFile::encodeName(file("ro")).constData(), 0555), 0);
  const FileResult result = convertFile(Mode::ToIso, path);
  ::chmod(QFile::encodeName(file("ro")).constData(), 0755);
  EXPECT_EQ(result.status, FileResult::Failed);
  EXPECT_TRUE(result.message.startsWith(u8("Nie mogę zapisać pliku"))) << result.message.toStdString();
  EXPECT_EQ(readFile(path), kWindowsSix);
}

// Whether an entry is a page depends only on how its path ends, ignoring case. "/a/xhtm" counts as
// a page without a dot, while ".htm.bak" and the empty path do not.
TEST(PageEntries, LastThreeOrFourLettersDecide) {
  struct Case {
    const char* entry;
    bool page;
  };
  const Case cases[] = {{"/a/b.htm", true},   {"/a/b.HTML", true},  {"/a/b.shtml", true},
                        {"/a/b.Htm", true},   {"/a/xhtm", true},    {"/a/b.gif", false},
                        {"/a/b.htm.bak", false}, {"", false},      {"/a/b.txt", false}};
  for (const Case& c : cases) EXPECT_EQ(isPageEntry(c.entry), c.page) << c.entry;
}

// Entries that are not pages are skipped even when they contain the six bytes. A missing page is
// reported and skipped, and the run still ends with its final message.
TEST_F(FileConversion, ProjectConvertsOnlyExistingPagesAndReportsTheMissingOnce) {
  const QByteArray gif = "GIF89a" + kWindowsSix;
  writeFile(file("obrazek.gif"), gif);
  writeFile(file("strona.html"), kWindowsSix);
  const QStringList entries = {file("obrazek.gif"), file("brak.htm"), file("strona.html")};
  EXPECT_TRUE(convertProject(entries, Mode::ToIso, prompter));
  EXPECT_EQ(readFile(file("obrazek.gif")), gif);
  EXPECT_EQ(readFile(file("strona.html")), kIsoSix);
  EXPECT_EQ(prompter.messages,
            (QStringList{"Plik " + file("brak.htm") + "nie istnieje!", u8("Już skonwertowałem")}));
}

// At the first file that fails, the run stops and returns false. Files before it stay converted
// and files after it are left untouched. Only the failure message is shown, with no final message.
TEST_F(FileConversion, ProjectStopsAtAFileThatFails) {
  writeFile(file("a.htm"), kWindowsSix);
  QDir(dir.path()).mkdir("b.htm");
  writeFile(file("c.htm"), kWindowsSix);
  EXPECT_FALSE(convertProject({file("a.htm"), file("b.htm"), file("c.htm")}, Mode::ToIso, prompter));
  EXPECT_EQ(readFile(file("a.htm")), kIsoSix);
  EXPECT_EQ(readFile(file("c.htm")), kWindowsSix);
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains("b.htm"));
}

}  // namespace
