/*
 * Tests the script library. LoadScriptTree turns a library folder, which has one sub-folder per
 * category holding .js and .vbs files, together with the skrypty.ini index, into sorted categories
 * with their scripts and a locations map from "category_script" keys to file paths. The
 * description lookups, readScriptText and insertScript are tested against that map, with
 * insertScript writing into a QsciScintilla through EditorOperations. load() reloads the index
 * before each scan, so index text written during a test is seen.
 */
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QFile>

#include "app/editor_operations.h"
#include "common/cp1250.h"
#include "common/ini_file.h"
#include "scripts/script_library.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

class ScriptLibraryTest : public ::testing::Test {
protected:
  // The index is opened on its path even while the file does not exist yet.
  ScriptLibraryTest() : program(TempProgramDir::Empty), index(program.file("skrypty.ini")) {}
  ScriptTree load(const QStringList& expanded = {}) {
    index.reload();
    // The expanded list names the categories that should come out expanded.
    return LoadScriptTree(program.file("Skrypty"), index, expanded);
  }
  TempProgramDir program;
  IniFile index;
};

TEST_F(ScriptLibraryTest, CategoryFolderWithScriptsOfBothKindsAndOtherFilesIgnored) {
  program.writeFile("Skrypty/Formularze/a.js", "x");
  program.writeFile("Skrypty/Formularze/b.VBS", "y");
  program.writeFile("Skrypty/Formularze/c.txt", "z");
  program.writeFile("Skrypty/Formularze/deeper/d.js", "z");  // deeper folders are ignored
  program.writeFile("Skrypty/luzem.js", "z");                // so are files of the library itself

  const ScriptTree tree = load();
  ASSERT_EQ(tree.categories.size(), 1);
  const ScriptCategory& c = tree.categories.first();
  EXPECT_EQ(c.caption, "Formularze");
  EXPECT_EQ(c.folderName, "Formularze");
  // Not expanded, because load() was given no names.
  EXPECT_FALSE(c.expanded);
  ASSERT_EQ(c.scripts.size(), 2);
  EXPECT_EQ(c.scripts[0].caption, "a.js");
  // The icon follows the extension in any letter case, so .VBS gives VBScript.
  EXPECT_EQ(c.scripts[0].icon, ScriptIcon::JavaScript);
  EXPECT_EQ(c.scripts[1].caption, "b.VBS");
  EXPECT_EQ(c.scripts[1].icon, ScriptIcon::VBScript);
  EXPECT_EQ(c.scripts[1].path, program.file("Skrypty/Formularze/b.VBS"));

  // Without an index, captions equal the folder and file names. The category key comes first,
  // followed by one key per script formed as category_script.
  const QList<QPair<QString, QString>> expected{
      {"Formularze", "Formularze"},
      {"Formularze_a.js", program.file("Skrypty/Formularze/a.js")},
      {"Formularze_b.VBS", program.file("Skrypty/Formularze/b.VBS")}};
  EXPECT_EQ(tree.locations.pairs(), expected);
  // Key lookup ignores letter case.
  EXPECT_EQ(tree.locations.value("formularze_A.JS"), program.file("Skrypty/Formularze/a.js"));
  // Files that are not scripts get no entry.
  EXPECT_FALSE(tree.locations.value("Formularze_c.txt"));
}

TEST_F(ScriptLibraryTest, ProgramFolderPathsIgnoreLetterCase) {
  program.writeFile("skrypty/Formularze/a.js", "x");
  program.writeFile("SKRYPTY.INI", "[KATEGORIE]\r\nFormularze=Pola\r\n");
  // Both paths are found in the program folder even though their letter case differs from the
  // searched names.
  EXPECT_EQ(scriptlib::libraryPath(), program.file("skrypty"));
  EXPECT_EQ(scriptlib::indexPath(), program.file("SKRYPTY.INI"));
  const IniFile found(scriptlib::indexPath());
  // [KATEGORIE] maps a folder name to the caption that is shown.
  EXPECT_EQ(LoadScriptTree(scriptlib::libraryPath(), found).categories.first().caption, "Pola");
}

TEST_F(ScriptLibraryTest, MissingFolderAndMissingIndex) {
  EXPECT_TRUE(load().categories.isEmpty());
  EXPECT_TRUE(load().locations.pairs().isEmpty());
  // Without index entries, both lookups fall back to fixed default texts.
  EXPECT_EQ(categoryDescription(index, "Formularze"), "Brak opisu kategorii...");
  EXPECT_EQ(scriptDescription(index, "Formularze", "a.js"), "Brak opisu skryptu...");
}

TEST_F(ScriptLibraryTest, CaptionsAndDescriptionsFromTheIndex) {
  program.writeFile("Skrypty/Formularze/a.js", "x");
  program.writeFile("Skrypty/Formularze/b.vbs", "x");
  // In the index, a lower-case category key still matches the folder "Formularze", and a [SKRYPTY]
  // key is the folder name plus "_" plus the file name. [OPISY] is keyed by captions, so the
  // entries under the folder name and under the file name are not used.
  program.writeFile("skrypty.ini", cp1250Bytes("[KATEGORIE]\r\n"
                                      "formularze=Obsługa formularzy\r\n"
                                      "[SKRYPTY]\r\n"
                                      "Formularze_a.js=Sprawdzanie pól\r\n"
                                      "[OPISY]\r\n"
                                      "Formularze=pod nazwą katalogu nie szukam\r\n"
                                      "Obsługa formularzy=Skrypty formularzy\r\n"
                                      "Obsługa formularzy_Sprawdzanie pól=Sprawdza pola\r\n"
                                      "Obsługa formularzy_a.js=pod nazwą pliku nie szukam\r\n"));
  const ScriptTree tree = load();
  ASSERT_EQ(tree.categories.size(), 1);
  const ScriptCategory& c = tree.categories.first();
  EXPECT_EQ(c.caption, QString::fromUtf8("Obsługa formularzy"));
  EXPECT_EQ(c.scripts[0].caption, QString::fromUtf8("Sprawdzanie pól"));
  EXPECT_EQ(c.scripts[1].caption, "b.vbs");
  EXPECT_EQ(tree.locations.pairs()[0].first, QString::fromUtf8("Obsługa formularzy"));
  // Once the index provides captions, the location keys are built from those captions.
  EXPECT_EQ(tree.locations.pairs()[1].first, QString::fromUtf8("Obsługa formularzy_Sprawdzanie pól"));

  EXPECT_EQ(categoryDescription(index, c.caption), "Skrypty formularzy");
  EXPECT_EQ(scriptDescription(index, c.caption, c.scripts[0].caption), "Sprawdza pola");
  EXPECT_EQ(scriptDescription(index, c.caption, c.scripts[1].caption), "Brak opisu skryptu...");
}

TEST_F(ScriptLibraryTest, DescriptionsKeepEncodedLineBreaks) {
  // The value's encoded line break reads back as CRLF in the description.
  program.writeFile("skrypty.ini", "[OPISY]\r\nZegar=pierwsza\xFE\xFF" "druga\r\n");
  index.reload();
  EXPECT_EQ(categoryDescription(index, "Zegar"), "pierwsza\r\ndruga");
}

TEST_F(ScriptLibraryTest, ListedByNameAndExpandedCategoriesKept) {
  for (const char* f : {"Skrypty/zegary/b.js", "Skrypty/Daty/z.js", "Skrypty/Daty/A.js",
                        "Skrypty/Okna/m.vbs"})
    program.writeFile(f, "x");
  const ScriptTree tree = load({"zegary", "Okna", "m.vbs"});
  QStringList captions;
  for (const ScriptCategory& c : tree.categories) captions << c.caption;
  // Categories are sorted by name ignoring letter case, so "zegary" comes last.
  EXPECT_EQ(captions, QStringList({"Daty", "Okna", "zegary"}));
  // Scripts are sorted the same way, so "A.js" comes before "z.js".
  EXPECT_EQ(tree.categories[0].scripts[0].caption, "A.js");
  EXPECT_FALSE(tree.categories[0].expanded);
  EXPECT_TRUE(tree.categories[1].expanded);
  EXPECT_TRUE(tree.categories[2].expanded);
}

class ScriptInsertTest : public ScriptLibraryTest {
protected:
  // The editor is set to UTF-8 with Windows line ends, and Scintilla keeps a UTF-16 line index so
  // positions can also be given in UTF-16 units.
  ScriptInsertTest() : ops(&editor) {
    editor.setUtf8(true);
    editor.setEolMode(QsciScintilla::EolWindows);
    editor.SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                         long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  }
  // The editor's buffer as it is, without the line break text() adds at the end.
  QString buffer() {
    // Reads every byte of the buffer as reported by SCI_GETLENGTH.
    return EditorOperations::byteRangeText(&editor, 0,
                                           editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  }
  QsciScintilla editor;
  EditorOperations ops;
};

TEST_F(ScriptInsertTest, TwoLineScriptFollowsTheSelection) {
  program.writeFile("Skrypty/Formularze/a.js", "x\r\ny");
  const ScriptTree tree = load();
  ops.setText("abc");
  ops.select(1, 4);
  QString error;
  ASSERT_TRUE(insertScript(tree.locations, "Formularze", "a.js", ops, &error));
  // The script is placed after the selected text instead of replacing it. readScriptText ends it
  // with CRLF, and one more CRLF follows.
  EXPECT_EQ(buffer(), "abcx\r\ny\r\n\r\n");
  // The caret ends after the inserted text with nothing selected; one undo step brings abc back.
  EXPECT_EQ(ops.selText(), "");
  EXPECT_EQ(ops.caretPosition(), 12);
  ops.undo();
  EXPECT_EQ(buffer(), "abc");
}

TEST_F(ScriptInsertTest, ScriptTexts) {
  struct C {
    QByteArray file;
    QString text;
  };
  // Cases: an empty file gives a single CRLF; lone LF and CR become CRLF; a file already ending in
  // CRLF gets no extra line end; CP1250 text is decoded.
  const C cases[] = {{"", "\r\n"},
                     {"x", "x\r\n"},
                     {"x\ny\rz\r\n", "x\r\ny\r\nz\r\n"},
                     {"\r\n\r\n", "\r\n\r\n"},
                     {cp1250Bytes("żółw"), QString::fromUtf8("żółw\r\n")}};
  for (const C& c : cases) {
    program.writeFile("s.js", c.file);
    QString text, error;
    ASSERT_TRUE(readScriptText(program.file("s.js"), &text, &error));
    EXPECT_EQ(text, c.text) << c.file.constData();
  }
}

TEST_F(ScriptInsertTest, DuplicateCaptionsInsertTheCategoryListedFirst) {
  program.writeFile("Skrypty/A/s.js", "pierwszy");
  program.writeFile("Skrypty/B/s.js", "drugi");
  // Both folders receive the same caption, so both scripts share one location key, and that key
  // points to the file of category A, which is listed first.
  program.writeFile("skrypty.ini", "[KATEGORIE]\r\nA=Wsp\xF3lna\r\nB=Wsp\xF3lna\r\n");
  const ScriptTree tree = load();
  ASSERT_EQ(tree.categories.size(), 2);
  EXPECT_EQ(tree.categories[0].caption, tree.categories[1].caption);
  EXPECT_EQ(tree.categories[1].scripts.size(), 1);
  for (int i = 0; i < 2; ++i) {
    ops.setText("");
    QString error;
    ASSERT_TRUE(insertScript(tree.locations, tree.categories[i].caption,
                             tree.categories[i].scripts[0].caption, ops, &error));
    EXPECT_EQ(buffer(), "pierwszy\r\n\r\n") << i;
  }
}

TEST_F(ScriptInsertTest, CategoryOrUnknownNodeInsertsNothingAndUnreadableFileReports) {
  program.writeFile("Skrypty/Formularze/a.js", "x");
  const ScriptTree tree = load();
  ops.setText("abc");
  ops.select(1, 4);
  QString error;
  // An empty script caption stands for a category node, and an unknown category is not found; both
  // calls return true and insert nothing.
  EXPECT_TRUE(insertScript(tree.locations, "Formularze", "", ops, &error));
  EXPECT_TRUE(insertScript(tree.locations, "Inna", "a.js", ops, &error));
  EXPECT_EQ(buffer(), "abc");

  QFile::remove(program.file("Skrypty/Formularze/a.js"));
  // When the file is gone the call returns false, names the file in the error, and leaves the
  // buffer and the selection untouched.
  EXPECT_FALSE(insertScript(tree.locations, "Formularze", "a.js", ops, &error));
  EXPECT_TRUE(error.contains("a.js")) << error.toStdString();
  EXPECT_EQ(buffer(), "abc");
  EXPECT_EQ(ops.selText(), "abc");
}

}  // namespace
