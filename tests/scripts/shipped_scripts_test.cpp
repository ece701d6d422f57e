// The shipped script library: its index matches the files, and every JavaScript parses in a
// real JavaScript engine (node --check, installed by tools/install-deps.sh).
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/ini_file.h"
#include "common/text_file.h"
#include "scripts/script_expert.h"
#include "scripts/script_library.h"
#include "tests/tags/qstring_printer.h"

namespace {

// Ends in a slash, so the index, library and expert folder names are appended to it directly.
const QString kData = testpaths::data("/");

// The JavaScript pieces of a page fragment: the contents of its SCRIPT elements (those not
// marked as another language), the event-handler attributes as function bodies and the
// "javascript:" addresses as expressions.
QStringList javaScriptPieces(const QString& html) {
  QStringList pieces;
  static const QRegularExpression script(
      QStringLiteral("<SCRIPT([^>]*)>(.*?)</SCRIPT>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // The lazy (.*?) ends each match at the nearest closing tag, so two SCRIPT blocks on one page
  // give two pieces.
  for (auto it = script.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QString attributes = m.captured(1).toLower();
    // Only an explicit vbscript mention excludes a block; a SCRIPT with no attributes counts as
    // JavaScript.
    if (attributes.contains("vbscript")) continue;
    pieces << m.captured(2);
  }
  static const QRegularExpression handler(QStringLiteral("\\son[a-z]+=(\"([^\"]*)\"|'([^']*)')"),
                                          QRegularExpression::CaseInsensitiveOption);
  for (auto it = handler.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // Group 2 holds a double-quoted value and group 3 a single-quoted one; the group that did not
    // take part is null.
    const QString body = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
    // Wrapping the body in a function lets handlers such as return g("x") parse, since a bare
    // return is not allowed at the top level of a script.
    pieces << "function handler(event) {\n" + body + "\n}\n";
  }
  static const QRegularExpression address(QStringLiteral("HREF=\"javascript:([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
  // Pieces come grouped by kind, not by place on the page: all SCRIPT bodies, then handlers, then
  // addresses, which is why the test below expects the handler before the earlier HREF.
  for (auto it = address.globalMatch(html); it.hasNext();)
    pieces << "void (" + it.next().captured(1) + ");\n";
  return pieces;
}

class NodeCheck {
public:
  NodeCheck() : m_node(QStandardPaths::findExecutable("node")) {
    // Falls back to the name nodejs when no node executable is found.
    if (m_node.isEmpty()) m_node = QStandardPaths::findExecutable("nodejs");
  }
  bool available() const { return !m_node.isEmpty(); }
  // Empty when the code parses; otherwise node's report.
  QString check(const QString& code) {
    // Each piece goes to its own numbered file in the temporary folder, which QTemporaryDir
    // removes with the NodeCheck, so one object can check many pieces.
    const QString path = m_dir.path() + QStringLiteral("/piece%1.js").arg(m_count++);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "cannot write " + path;
    file.write(code.toUtf8());
    file.close();
    QProcess node;
    node.start(m_node, {"--check", path});
    if (!node.waitForFinished(120000)) return "node did not finish";
    // Only a normal exit with code 0 counts as parsed; otherwise node's error output is returned.
    if (node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0) return {};
    return QString::fromUtf8(node.readAllStandardError());
  }

private:
  QString m_node;
  QTemporaryDir m_dir;
  int m_count = 0;
};

// Block structure of VBScript: Sub/End Sub, Function/End Function and multi-line If/End If
// nest properly.
QString vbStructureProblem(const QString& code) {
  QStringList open;
  for (QString line : code.split(QRegularExpression("\r\n|\r|\n"))) {
    line = line.trimmed();
    const qsizetype quote = line.indexOf(u'\'');
    // An apostrophe starts a comment only when no double quote comes before it on the line, so one
    // inside a string such as "it's" is kept.
    if (quote >= 0 && !line.left(quote).contains(u'"')) line = line.left(quote).trimmed();
    const QString lower = line.toLower();
    // Matched against the lower-cased line and needs a space after the keyword; "end sub" cannot
    // match because it does not begin with sub or function.
    static const QRegularExpression start("^(?:private |public )?(sub|function) ");
    if (const auto m = start.match(lower); m.hasMatch()) {
      open << m.captured(1);
      continue;
    }
    // Only an If whose line ends in then opens a block; a one-line If x Then y does not.
    if (lower.startsWith("if ") && lower.endsWith(" then")) {
      open << "if";
      continue;
    }
    for (const char* kind : {"sub", "function", "if"}) {
      if (lower == QStringLiteral("end ") + kind) {
        // A closer must match the latest opener: in Function a() / If x Then / End Function the
        // top is if, so the result is "unexpected: End Function".
        if (open.isEmpty() || open.last() != kind) return "unexpected: " + line;
        open.removeLast();
      }
    }
  }
  return open.isEmpty() ? QString() : "not closed: " + open.join(", ");
}

TEST(ShippedScripts, NodeFindsABrokenScript) {
  NodeCheck node;
  if (!node.available()) GTEST_FAIL() << "node is not installed (tools/install-deps.sh installs nodejs)";
  // Checks the checkers first: node must accept the <!-- and //--> lines scripts are wrapped in,
  // and reject var a = ;.
  EXPECT_EQ(node.check("<!--\nvar a = 1;\n//-->\n"), "");
  EXPECT_NE(node.check("var a = ;\n"), "");
  EXPECT_EQ(javaScriptPieces("<A HREF=\"javascript:f(1)\" onClick='return g(\"x\")'>"),
            QStringList({"function handler(event) {\nreturn g(\"x\")\n}\n", "void (f(1));\n"}));
  EXPECT_EQ(vbStructureProblem("Sub a()\nIf x Then\nEnd If\nEnd Sub\n"), "");
  EXPECT_NE(vbStructureProblem("Function a()\nIf x Then\nEnd Function\n"), "");
}

TEST(ShippedScripts, LibraryHasItsCategoriesCaptionsAndDescriptions) {
  const IniFile index(kData + scriptlib::kIndexFile);
  const ScriptTree tree = LoadScriptTree(kData + scriptlib::kLibraryFolder, index);
  EXPECT_GE(tree.categories.size(), 8);
  int scripts = 0, vbscripts = 0;
  QStringList captions;
  for (const ScriptCategory& c : tree.categories) {
    EXPECT_TRUE(index.value(scriptlib::kCategoriesSection, c.folderName)) << "no caption for " << c.folderName;
    EXPECT_NE(categoryDescription(index, c.caption), scriptlib::kNoCategoryDescription) << c.caption;
    EXPECT_FALSE(captions.contains(c.caption)) << c.caption;
    captions << c.caption;
    EXPECT_GE(c.scripts.size(), 3) << c.caption;
    QStringList scriptCaptions;
    for (const ScriptEntry& s : c.scripts) {
      ++scripts;
      vbscripts += s.icon == ScriptIcon::VBScript;
      // A script's key in the scripts section is the category folder name, an underscore and the
      // file name.
      EXPECT_TRUE(index.value(scriptlib::kScriptsSection, c.folderName + "_" + s.fileName))
          << "no caption for " << s.path;
      EXPECT_NE(scriptDescription(index, c.caption, s.caption), scriptlib::kNoScriptDescription)
          << s.path;
      EXPECT_FALSE(scriptCaptions.contains(s.caption)) << s.caption;
      scriptCaptions << s.caption;
    }
  }
  EXPECT_GE(scripts, 40);
  EXPECT_GE(vbscripts, 3);
  // No entry of the index points at a missing folder or file.
  for (const QString& folder : index.keys(scriptlib::kCategoriesSection))
    EXPECT_TRUE(QDir(kData + "Skrypty/" + folder).exists()) << folder;
  int keyed = 0;
  for (const ScriptCategory& c : tree.categories)
    for (const ScriptEntry& s : c.scripts)
      keyed += index.value(scriptlib::kScriptsSection, c.folderName + "_" + s.fileName).has_value();
  // Every key looked up here belongs to a file in the tree, so a count equal to all keys of the
  // section means no key names a missing file.
  EXPECT_EQ(keyed, index.keys(scriptlib::kScriptsSection).size());
}

TEST(ShippedScripts, EveryJavaScriptParsesAndEveryVBScriptIsClosed) {
  NodeCheck node;
  if (!node.available()) GTEST_FAIL() << "node is not installed (tools/install-deps.sh installs nodejs)";
  const IniFile index(kData + scriptlib::kIndexFile);
  const ScriptTree tree = LoadScriptTree(kData + scriptlib::kLibraryFolder, index);
  int checked = 0;
  for (const ScriptCategory& c : tree.categories) {
    for (const ScriptEntry& s : c.scripts) {
      const textfile::ReadResult read = textfile::read(s.path);
      ASSERT_TRUE(read.ok) << read.error;
      // Any LF preceded by something other than CR fails, so the files must keep CR LF endings.
      EXPECT_FALSE(read.text.contains(QRegularExpression("[^\r]\n"))) << s.path << ": lines end with CR LF";
      if (s.icon == ScriptIcon::VBScript) {
        EXPECT_TRUE(read.text.contains("<SCRIPT LANGUAGE=\"VBScript\">")) << s.path;
        static const QRegularExpression block("<SCRIPT[^>]*>(.*?)</SCRIPT>",
                                              QRegularExpression::DotMatchesEverythingOption);
        // Only the first SCRIPT block of a VBScript file is matched and checked.
        EXPECT_EQ(vbStructureProblem(block.match(read.text).captured(1)), "") << s.path;
        continue;
      }
      const QStringList pieces = javaScriptPieces(read.text);
      EXPECT_FALSE(pieces.isEmpty()) << s.path << " holds no JavaScript";
      for (const QString& piece : pieces) {
        EXPECT_EQ(node.check(piece), "") << s.path << "\n" << piece;
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 40);
}

TEST(ShippedScripts, EveryExpertBuildsWorkingCodeFromItsDefaults) {
  NodeCheck node;
  if (!node.available()) GTEST_FAIL() << "node is not installed (tools/install-deps.sh installs nodejs)";
  const QString folder = kData + kex::kFolder;
  const QStringList experts = ScriptExpertWizard(folder).experts();
  EXPECT_GE(experts.size(), 8);
  for (const QString& name : experts) {
    const IniFile file(folder + "/" + name);
    // Every expert file must hold each of these keys in its WIZARD section.
    for (const char* key : {"opis", "autor", "wersja", "start", "bye", "lparam"})
      EXPECT_TRUE(file.value("WIZARD", key)) << name << " " << key;
    // lparam is the number of parameters; their sections run PARAM1 to PARAMn, and PARAMn+1 must
    // be absent.
    const int n = file.readInteger("WIZARD", "lparam");
    EXPECT_TRUE(file.hasSection(QStringLiteral("PARAM%1").arg(n))) << name;
    EXPECT_FALSE(file.hasSection(QStringLiteral("PARAM%1").arg(n + 1))) << name;

    ScriptExpertWizard w(folder);
    w.pick(name);
    EXPECT_FALSE(w.info().contains(kex::kMissingText)) << name;
    // The first next() leaves the welcome page, after which there must be as many steps as lparam
    // says.
    w.next();
    ASSERT_EQ(w.stepCount(), n) << name;
    while (!w.closed()) {
      const kex::Parameter& p = w.parameters().at(w.step());
      EXPECT_NE(w.page(), ScriptExpertWizard::Page::Powitanie) << name << " typ " << p.typ;
      for (const char* key : {"ops", "def", "pre", "kod", "enb"})
        EXPECT_TRUE(file.value(QStringLiteral("PARAM%1").arg(w.step() + 1), key)) << name << " " << key;
      EXPECT_FALSE(w.input().isEmpty()) << name;
      // Each step is answered with the input it offers, so the result is built from the defaults
      // alone.
      w.next(w.input());
    }
    const QString result = w.result();
    EXPECT_FALSE(result.contains(kex::kMissingText) || result.contains(kex::kMissingParameterText))
        << name;
    const QStringList pieces = javaScriptPieces(result);
    // email.kex alone may produce no JavaScript; whatever pieces it does produce are still
    // checked.
    if (name != "email.kex") EXPECT_FALSE(pieces.isEmpty()) << name;
    for (const QString& piece : pieces) EXPECT_EQ(node.check(piece), "") << name << "\n" << piece;
  }
}

}  // namespace
