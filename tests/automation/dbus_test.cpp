// The automation object on a session bus, called from other processes by name with gdbus: the
// wired program in this process publishes it on a private bus; a copy of the real program is
// driven the same way, also with the sample plug-ins in its folder.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "app/main_window.h"
#include "app/services.h"
#include "app/single_instance.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "automation/automation_adaptor.h"
#include "tests/automation/real_program.h"
#include "tests/automation/wired_program.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

using namespace realprogram;

// Reads one property of the automation object through the standard D-Bus Properties interface;
// gdbus prints the value boxed in a one-element tuple, as in "(<'GetOpenText'>,)", which is the
// form the tests compare against.
Reply property(const QString& address, const QString& name) {
  return gdbus(address, {"call", "--session", "--dest", "vorna.vorna", "--object-path", "/vorna",
                         "--method", "org.freedesktop.DBus.Properties.Get", "vorna.Ivorna", name});
}

using AutomationBusTest = WiredProgramOnBus<>;

TEST_F(AutomationBusTest, IntrospectionListsEveryOperationByItsExactName) {
  ASSERT_TRUE(started);
  const Reply reply = gdbus(address(), {"introspect", "--session", "--dest", "vorna.vorna",
                                        "--object-path", "/vorna", "--xml"});
  ASSERT_EQ(reply.exitCode, 0) << reply.err.toStdString();
  const QStringList methods = {
      "GetActivSeltext", "SetActivSelText", "GetOpenList",   "GetProjectList", "GetActivText",
      "SetActivText",    "GetOpenCount",    "GetOpenText",   "SetOpenText",    "SetProjectList",
      "OpenFile",        "GetPath",         "GetActivSelStart", "SetActivSelStart",
      "SetActivSelEnd",  "GetActivSelEnd",  "ActivClose",    "ActivGetName",   "SaveAll",
      "CloseAll",        "CloseProgram",    "GetStyl",       "GetScript",      "GetWebAdress",
      "GetAutorEmail",   "Pytaj",           "GetBrowsers",   "CreateMenuItem", "SaveFile",
      "Closefile",       "CreateButton",    "GetFileList",   "GetDirName",     "SetDir",
      "SaveFileAs",      "ActivSave",       "ActivSaveAs",   "CreateToolbar",  "GetExecutor",
      "HideAll",         "ShowAll",         "SetActiv",      "ViewActivInternal", "ActivUndo",
      "ActivRedo",       "GetMegaItems",    "SetMegaItems",  "RunExpert"};
  const qsizetype start = reply.out.indexOf("<interface name=\"vorna.Ivorna\">");
  ASSERT_GE(start, 0);
  // Cuts out only this interface's XML, up to its closing tag, so that the methods and properties
  // of the standard interfaces listed beside it are neither collected nor matched.
  const QString ivorna = reply.out.mid(start, reply.out.indexOf("</interface>", start) - start);
  QStringList found;
  const QRegularExpression method("<method name=\"([^\"]+)\"");
  // Collects the method names in the order the introspection data gives them, so the comparison
  // below checks both the exact spelling and the declared order.
  for (auto it = method.globalMatch(ivorna); it.hasNext();) found << it.next().captured(1);
  EXPECT_EQ(found, methods);
  // Properties are only looked for by name, since their order and types are not compared.
  for (const char* name : {"LastOp", "LastErrCode", "ListItems"})
    EXPECT_TRUE(ivorna.contains(QString("<property name=\"%1\"").arg(name))) << name;
  // [in, out] parameters come back as out arguments of the same names.
  EXPECT_TRUE(ivorna.contains("<arg name=\"f\" type=\"i\" direction=\"out\"/>"));
}

TEST_F(AutomationBusTest, ClientInAnotherProcessDrivesTheEditor) {
  ASSERT_TRUE(started);
  // The page is written without a trailing line break and with CR LF inside, which is why
  // GetActivText returns it escaped as 'ab\r\ncd'.
  program.writeFile("strona.htm", "ab\r\ncd");
  const QString page = program.file("strona.htm");
  Reply r = call(address(), "OpenFile", {page});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(services.workspace().activePath(), page);

  EXPECT_EQ(call(address(), "GetOpenCount", {"0"}).out, "(1,)");
  EXPECT_EQ(call(address(), "GetActivText", {""}).out, "('ab\\r\\ncd',)");
  // With start 5 and end 6 the selection is "c", which sits at zero-based offset 4 after "ab\r\n",
  // so the start is counted from one and the end marks the position after the last selected
  // character.
  ASSERT_EQ(call(address(), "SetActivSelStart", {"5"}).exitCode, 0);
  ASSERT_EQ(call(address(), "SetActivSelEnd", {"6"}).exitCode, 0);
  EXPECT_EQ(call(address(), "GetActivSeltext", {""}).out, "('c',)");
  // The replacement holds non-ASCII characters, so this checks that the UTF-8 from gdbus reaches
  // the editor unchanged.
  ASSERT_EQ(call(address(), "SetActivSelText", {"zażółć"}).exitCode, 0);
  EXPECT_EQ(services.workspace().active().text(), QString::fromUtf8("ab\r\nzażółćd\r\n"));
  EXPECT_EQ(property(address(), "LastOp").out, "(<'SetActivSelText'>,)");

  // Several out arguments, in order.
  r = call(address(), "Pytaj", {"Tytuł", "Pytanie", "1", "1", "0", "0"});
  // All the out arguments come back as one tuple, in declaration order.
  EXPECT_EQ(r.out, "('Tytuł', 'Pytanie', 3)");
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_FALSE(prompter.questions[0].cancel);

  // Saving as another file from outside.
  ASSERT_EQ(call(address(), "ActivSaveAs", {program.file("kopia.htm"), "1"}).out, "(1,)");
  // The bytes on disk are not the UTF-8 of the editor text, so this checks that saving encodes the
  // file rather than writing the editor's own bytes.
  EXPECT_EQ(program.readFile("kopia.htm"), QByteArray("ab\r\nza\xbf\xf3\xb3\xe6" "d\r\n"));
  // A successful save-as also moves the active document to the new path.
  EXPECT_EQ(services.workspace().activePath(), program.file("kopia.htm"));
}

TEST_F(AutomationBusTest, FailureIsADBusErrorWithTheOperationsMessage) {
  ASSERT_TRUE(started);
  // Index 3 with no document open makes the operation fail, and gdbus exits non-zero with the
  // error name and the operation's message on stderr.
  const Reply r = call(address(), "GetOpenText", {"3", ""});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains(QString::fromUtf8(
      "vorna.Ivorna.Error: Nie ma dokumentu o numerze 3: żaden dokument nie jest otwarty.")))
      << r.err.toStdString();
  // The first read sees -1 from the failed call, and a second read already sees 0, so the error
  // code has to be read immediately after the call it is about.
  EXPECT_EQ(property(address(), "LastErrCode").out, "(<-1>,)");
  EXPECT_EQ(property(address(), "LastErrCode").out, "(<0>,)");
  // Property reads of LastErrCode leave LastOp alone, so it still names the failed operation.
  EXPECT_EQ(property(address(), "LastOp").out, "(<'GetOpenText'>,)");
}

TEST_F(AutomationBusTest, ListItemsPropertyRecordsItsOwnTexts) {
  ASSERT_TRUE(started);
  // Setting the property goes through Properties.Set with a variant holding two lines separated by
  // CR LF.
  const Reply set = gdbus(address(), {"call", "--session", "--dest", "vorna.vorna",
                                      "--object-path", "/vorna", "--method",
                                      "org.freedesktop.DBus.Properties.Set", "vorna.Ivorna",
                                      "ListItems", "<'jeden\r\ndwa'>"});
  ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
  EXPECT_EQ(property(address(), "LastOp").out, "(<'SetListItems'>,)");
  // The stored items come back with a CR LF after the last line as well, and the read itself is
  // recorded as GetListItems.
  EXPECT_EQ(property(address(), "ListItems").out, "(<'jeden\\r\\ndwa\\r\\n'>,)");
  EXPECT_EQ(property(address(), "LastOp").out, "(<'GetListItems'>,)");
}

// The example client of plugins/examples, a Python program over PyGObject. It counts the lines
// of pages with and without a line break after the last one.
TEST_F(AutomationBusTest, ExamplePythonClientOpensEditsAndSaves) {
  ASSERT_TRUE(started);
  QProcess client;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The client finds the private bus only through this variable, so it talks to the wired program
  // in this process and not to a desktop session.
  env.insert("DBUS_SESSION_BUS_ADDRESS", address());
  client.setProcessEnvironment(env);
  // The system's Python, which has the Debian packages.
  const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // One page ends with a line break and one does not; both must count two lines and be saved with
  // a trailing break.
  for (const QByteArray page : {"<p>a</p>\r\n<p>b</p>\r\n", "<p>a</p>\r\n<p>b</p>"}) {
    SCOPED_TRACE(page.toStdString());
    program.writeFile("strona.htm", page);
    client.start(python, {testpaths::source("/plugins/examples/vorna_client.py"),
                          program.file("strona.htm")});
    // The client blocks on calls into this process, so the wait has to keep the event loop running
    // rather than block on the process.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, kPatience));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(client.readAllStandardOutput()).trimmed(), "zapisano");
    EXPECT_EQ(program.readFile("strona.htm"),
              "<!-- wierszy: 2 -->\r\n<p>a</p>\r\n<p>b</p>\r\n");
  }

  // A failure reaches the client as the operation's message.
  client.start(python, {testpaths::source("/plugins/examples/vorna_client.py"),
                        program.file("brak.htm")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, kPatience));
  // A file that does not exist makes the client exit with code 1 and print the operation's message
  // after its "vorna: " prefix.
  EXPECT_EQ(client.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(client.readAllStandardError()).startsWith("vorna: "));
}

// ---------------------------------------------------------------------------------------------
// The real program

TEST(AutomationProgram, TheProgramServesTheInterfaceWithItsPluginsLoaded) {
  PrivateBus bus;
  Program program;
  QDir().mkpath(program.dir.file("wtyczki"));
  // The plug-ins are copied into the program's folder before start, because loading them is part
  // of starting.
  for (const char* name : {"encje.so", "licznik.so", "ramka.so"})
    ASSERT_TRUE(QFile::copy(testpaths::build("/wtyczki/") + name,
                            program.dir.file(QStringLiteral("wtyczki/") + name)));
  program.start(bus.address());
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
  EXPECT_EQ(call(bus.address(), "GetExecutor", {""}).out, "('Vorna',)");
  // The real program starts with one document already open.
  EXPECT_EQ(call(bus.address(), "GetOpenCount", {"0"}).out, "(1,)");
  // The plug-in "ramka" made its toolbar at start-up: the next one is number 2.
  EXPECT_EQ(call(bus.address(), "CreateToolbar", {"9", "Z zewnątrz", "0"}).out, "(2,)");
}

TEST(AutomationProgram, TheProgramStartsWithoutASessionBus) {
  Program program;
  // The bus address names a socket that does not exist, so connecting fails, and the program must
  // still come up and report ready.
  program.start(QStringLiteral("unix:path=/nonexistent/vorna-test-bus"));
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
}

}  // namespace
