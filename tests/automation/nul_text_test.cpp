// Documents holding the character 0 through the C interface of plugins/vorna_plugin.h: the
// zero-terminated operations refuse such a text rather than give part of it, the "...Bytes"
// forms carry it whole both ways, and the shipped sample plug-ins (real shared objects in
// "wtyczki") keep what follows the 0.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "automation/plugin_host.h"
#include "plugins/vorna_plugin.h"
#include "tests/automation/plugin_folders.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_paths.h"
#include "vorna/vorna_modules.h"

namespace {

const QString kNul = QString(QChar(0));
const char kRefusal[] =
    "Tekst zawiera znak o kodzie 0, którego tekst zakończony zerem nie przeniesie w całości, "
    "więc nie został przekazany. Operacje „…Bytes” przekazują go cały.";

class NulTextTest : public ::testing::Test {
protected:
  NulTextTest() {
    QDir().mkpath(program.file("wtyczki"));
    for (const char* name : {"encje.so", "licznik.so", "ramka.so"})
      QFile::copy(kSamplePlugins + name, program.file(QStringLiteral("wtyczki/") + name));
    services = std::make_unique<Services>(&prompter, &desktop);
    window = std::make_unique<MainWindow>(*services);
    installModules(*services);
    automation = services->find<Automation>();
    host = services->find<PluginHost>();
  }
  ~NulTextTest() override {
    if (v) v->vtbl->Release(v);
  }
  // A document holding `text`, all of it selected.
  void openDocument(const QString& text) {
    automation->OpenFile(Workspace::kNewDocument);
    services->workspace().active().setText(text);
    services->workspace().active().selectAll();
  }
  QString documentText() {
    QString text;
    automation->GetActivText(text);
    return text;
  }
  vorna_ivorna* object(int version) {
    if (v) v->vtbl->Release(v);
    v = vorna_create_object(VORNA_PROGID, version);
    return v;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  std::unique_ptr<Services> services;
  std::unique_ptr<MainWindow> window;
  Automation* automation = nullptr;
  PluginHost* host = nullptr;
  vorna_ivorna* v = nullptr;
};

TEST_F(NulTextTest, ZeroTerminatedOperationsRefuseATextHoldingTheCharacterZero) {
  openDocument("a" + kNul + "b");
  struct Case {
    const char* name;
    std::function<int32_t(char**)> get;
  };
  const Case cases[] = {
      {"GetActivText", [&](char** t) { return v->vtbl->GetActivText(v, t); }},
      {"GetActivSeltext", [&](char** t) { return v->vtbl->GetActivSeltext(v, t); }},
      {"GetOpenText", [&](char** t) { return v->vtbl->GetOpenText(v, 0, t); }},
  };
  // A plug-in built for version 1, which knows nothing of the "...Bytes" forms, is served.
  ASSERT_NE(object(1), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char* text = nullptr;
    EXPECT_EQ(c.get(&text), VORNA_FAILED);
    EXPECT_EQ(text, nullptr);
    EXPECT_STREQ(vorna_error_message(), kRefusal);
  }
  // Called by name the same.
  const char* names[] = {"GetActivText"};
  int32_t id = 0;
  ASSERT_EQ(v->vtbl->GetIDsOfNames(v, names, 1, &id), VORNA_OK);
  vorna_value argument = {};
  argument.type = VORNA_TEXT;
  EXPECT_EQ(v->vtbl->Invoke(v, id, VORNA_INVOKE_METHOD, &argument, 1, nullptr), VORNA_FAILED);
  EXPECT_EQ(argument.result_text, nullptr);
  // A text without the character 0 passes as before.
  services->workspace().active().setText("ab");
  char* text = nullptr;
  ASSERT_EQ(v->vtbl->GetActivText(v, &text), VORNA_OK);
  EXPECT_STREQ(text, "ab");
  vorna_free_text(text);
}

TEST_F(NulTextTest, BytesFormsCarryTheWholeTextBothWays) {
  const QByteArray whole("<p>\xc4\x85\0ko\xc5\x84" "c</p>", 13);
  ASSERT_NE(object(VORNA_PLUGIN_INTERFACE_VERSION), nullptr);
  openDocument("");
  ASSERT_EQ(v->vtbl->SetActivTextBytes(v, whole.constData(), size_t(whole.size())), VORNA_OK);
  ASSERT_EQ(documentText(), QString::fromUtf8(whole));
  services->workspace().active().selectAll();
  struct Case {
    const char* name;
    std::function<int32_t(char**, size_t*)> get;
  };
  const Case cases[] = {
      {"GetActivTextBytes", [&](char** t, size_t* n) { return v->vtbl->GetActivTextBytes(v, t, n); }},
      {"GetActivSeltextBytes",
       [&](char** t, size_t* n) { return v->vtbl->GetActivSeltextBytes(v, t, n); }},
      {"GetOpenTextBytes", [&](char** t, size_t* n) { return v->vtbl->GetOpenTextBytes(v, 0, t, n); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char* text = nullptr;
    size_t length = 0;
    ASSERT_EQ(c.get(&text, &length), VORNA_OK) << vorna_error_message();
    EXPECT_EQ(QByteArray(text, qsizetype(length)), whole);
    EXPECT_EQ(text[length], '\0');
    vorna_free_text(text);
  }
  // The setters take exactly `length` bytes.
  ASSERT_EQ(v->vtbl->SetOpenTextBytes(v, 0, "x\0y-not-this", 3), VORNA_OK);
  EXPECT_EQ(documentText(), "x" + kNul + "y");
  services->workspace().active().select(2, 3);
  ASSERT_EQ(v->vtbl->SetActivSelTextBytes(v, "\0\0", 2), VORNA_OK);
  EXPECT_EQ(documentText(), "x" + kNul + kNul + "y");
  // A length without a text is refused, as is a place for the result that is missing.
  EXPECT_EQ(v->vtbl->SetActivTextBytes(v, nullptr, 5), VORNA_FAILED);
  EXPECT_EQ(documentText(), "x" + kNul + kNul + "y");
  char* text = nullptr;
  EXPECT_EQ(v->vtbl->GetActivTextBytes(v, &text, nullptr), VORNA_FAILED);
}

// The samples act on the whole selection, the part after a 0 included.
TEST_F(NulTextTest, SamplePluginsKeepWhatFollowsTheCharacterZero) {
  services->runStartupStep(StartupStep::Plugins);
  struct Case {
    const char* library;
    const char* function;
    QString before;
    QString after;
  };
  const Case cases[] = {
      {"encje.so", "ZamienPolskieZnaki", QString::fromUtf8("ą") + kNul + QString::fromUtf8("ę koniec"),
       "&#261;" + kNul + "&#281; koniec"},
      {"ramka.so", "Ramka", "a" + kNul + "b", "<div class=\"ramka\">a" + kNul + "b</div>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    openDocument(c.before);
    ASSERT_EQ(host->call(c.library, c.function), PluginHost::Call::Done);
    EXPECT_EQ(documentText(), c.after);
  }
  // licznik counts every character, those after the 0 too ("a", NUL, "b c").
  openDocument("a" + kNul + "b c");
  services->workspace().active().setCaretPosition(1);
  ASSERT_EQ(host->call("licznik.so", "RunPlugin"), PluginHost::Call::Done);
  EXPECT_TRUE(documentText().startsWith(QString::fromUtf8("<!-- słów: 2, znaków: 5 -->")))
      << documentText().toStdString();
}

}  // namespace
