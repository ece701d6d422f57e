// What one call over D-Bus may carry, called from other processes over a private bus: a call
// whose texts, or whose reply's texts, pass the bound (or hold the character 0) is refused with
// a Polish message, and the program goes on serving every client.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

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

// A client with texts too large for a command line: each argument is "i:N" (a number),
// "x:C:N" (the character C N times) or a text. Prints "ok" and the lengths of the texts that came
// back, or "error" and the message.
const char kClient[] = R"(
import sys
from gi.repository import Gio, GLib
method, signature, raw = sys.argv[1], sys.argv[2], sys.argv[3:]
args = []
for a in raw:
    if a.startswith("i:"):
        args.append(int(a[2:]))
    elif a.startswith("x:"):
        _, c, n = a.split(":")
        args.append(c.replace("LF", "\n") * int(n))
    else:
        args.append(a)
proxy = Gio.DBusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES,
                                       None, "vorna.vorna", "/vorna", "vorna.Ivorna", None)
try:
    result = proxy.call_sync(method, GLib.Variant(signature, tuple(args)), Gio.DBusCallFlags.NONE,
                             120000, None)
    values = result.unpack() if result is not None else ()
    print("ok", *[len(v) for v in values if isinstance(v, str)])
except GLib.Error as e:
    print("error", e.message.replace("GDBus.Error:", "", 1))
    sys.exit(1)
)";

struct ClientReply {
  bool ok = false;
  QString out;
};

ClientReply client(const QString& address, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DBUS_SESSION_BUS_ADDRESS", address);
  process.setProcessEnvironment(env);
  const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  process.start(python, QStringList{"-c", kClient} + arguments);
  ClientReply reply;
  if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kPatience))
    return reply;
  reply.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  reply.ok = process.exitCode() == 0 && reply.out.startsWith("ok");
  if (reply.out.isEmpty()) reply.out = QString::fromUtf8(process.readAllStandardError());
  return reply;
}

QStringList tenSlots(const QString& each) { return QStringList(10, each); }

const QString kTooLargeArguments = QString::fromUtf8(
    "Argumenty wywołania zajmują 20,0 MB, a jedno wywołanie przez D-Bus może nieść najwyżej "
    "16,0 MB. Nic nie zostało zmienione.");

// The wired program in this process, its interface on a private bus.
using CallBoundsTest = WiredProgramOnBus<>;

// Slots filled inside the program (by a plug-in, say) with 20 MB together: their reply is
// refused, and the next calls, from this client and a new one, are answered.
TEST_F(CallBoundsTest, AReplyOverTheBoundIsRefusedAndTheConnectionStaysAlive) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(automation->SetMegaItems(tenSlots(QString(2 * 1024 * 1024, 'm'))));
  const ClientReply refused = client(bus.address(), {"GetMegaItems", "(ssssssssss)", "", "", "",
                                                     "", "", "", "", "", "", ""});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.out.toStdString(), std::string("error vorna.Ivorna.Error: Odpowiedź zajęłaby 20,0 MB, "
                                           "a jedno wywołanie przez D-Bus może nieść najwyżej "
                                           "16,0 MB."));
  EXPECT_EQ(call(bus.address(), "GetExecutor", {""}).out, "('Vorna',)");
  // Within the bound the slots come back whole.
  ASSERT_TRUE(automation->SetMegaItems(tenSlots(QString(1024 * 1024, 'm'))));
  const ClientReply whole = client(bus.address(), {"GetMegaItems", "(ssssssssss)", "", "", "", "",
                                                   "", "", "", "", "", ""});
  EXPECT_EQ(whole.out.toStdString(), "ok 1048576 1048576 1048576 1048576 1048576 1048576 1048576 1048576 "
                       "1048576 1048576");
}

TEST_F(CallBoundsTest, ArgumentsOverTheBoundAreRefusedBeforeAnythingChanges) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  services.workspace().active().setText("przed");
  struct Case {
    const char* method;
    QStringList arguments;
  };
  const QString twoMegabytes = QString("x:s:%1").arg(2 * 1024 * 1024);
  const Case cases[] = {
      {"SetActivText", {"(s)", QString("x:s:%1").arg(20 * 1024 * 1024)}},
      {"SetMegaItems", QStringList{"(ssssssssss)"} + tenSlots(twoMegabytes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const ClientReply r = client(bus.address(), QStringList{c.method} + c.arguments);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.out.toStdString(), ("error vorna.Ivorna.Error: " + kTooLargeArguments).toStdString());
  }
  QString text;
  automation->GetActivText(text);
  EXPECT_EQ(text, "przed");
  QStringList held;
  automation->GetMegaItems(held);
  EXPECT_EQ(held, tenSlots(QString()));
}

// A D-Bus string cannot hold the character 0: the text is refused, not sent cut short.
TEST_F(CallBoundsTest, ATextHoldingTheCharacterZeroIsRefusedNotCut) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  services.workspace().active().setText("a" + QString(QChar(0)) + "b");
  const Reply r = call(bus.address(), "GetActivText", {""});
  EXPECT_NE(r.exitCode, 0) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromUtf8(
      "vorna.Ivorna.Error: Tekst zawiera znak o kodzie 0, którego D-Bus nie przenosi, więc nie "
      "został przekazany.")))
      << r.err.toStdString();
}

// The real program: a call too large is refused, a reply that would be too large (a text of
// 9 M lone line feeds comes back as 18 MB of CR LF) too, and new clients are still served.
TEST(CallBoundsProgram, TheProgramRefusesCallsOverTheBoundAndGoesOnServing) {
  PrivateBus bus;
  Program program;
  program.start(bus.address());
  ASSERT_TRUE(program.ready()) << program.errors.toStdString();
  ClientReply r = client(bus.address(), QStringList{"SetMegaItems", "(ssssssssss)"} +
                                            tenSlots(QString("x:s:%1").arg(2 * 1024 * 1024)));
  EXPECT_EQ(r.out.toStdString(), ("error vorna.Ivorna.Error: " + kTooLargeArguments).toStdString());
  r = client(bus.address(), {"SetActivText", "(s)", QString("x:LF:%1").arg(9 * 1024 * 1024)});
  EXPECT_TRUE(r.ok) << r.out.toStdString();
  r = client(bus.address(), {"GetActivText", "(s)", ""});
  EXPECT_EQ(r.out.toStdString(), std::string("error vorna.Ivorna.Error: Odpowiedź zajęłaby 18,0 MB, a "
                                     "jedno wywołanie przez D-Bus może nieść najwyżej 16,0 MB."));
  for (int client = 0; client < 2; ++client)
    EXPECT_EQ(call(bus.address(), "GetExecutor", {""}).out, "('Vorna',)");
  EXPECT_EQ(call(bus.address(), "SetActivText", {"mało"}).exitCode, 0);
  EXPECT_EQ(call(bus.address(), "GetActivText", {""}).out, QString::fromUtf8("('mało',)"));
}

}  // namespace
