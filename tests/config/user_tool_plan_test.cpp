/*
 * Table tests for usertools::plan. It takes a tool kind, the active document, the open documents
 * and the project files, and returns the arguments, whether to start the tool and a message. Kind
 * 0 passes nothing, 1 the active document, 2 every saved open document and 3 the project files.
 * Messages must match the constants exactly.
 */
#include <gtest/gtest.h>

#include "config/user_tools.h"

namespace {
// A path that plan treats as a document never saved.
const QString kNew = QStringLiteral("nowy dokument");

struct PlanCase {
  const char* name;
  int kind;
  QString active;
  QStringList open;
  QStringList project;
  bool start;
  QStringList arguments;
  QString message;
};
}  // namespace

// In kind 1, an empty or never-saved active document stops the run with kUnsavedActive. In kind 2
// the tool still starts with the saved files, but kSomeUnsaved warns about the rest. Shell
// characters in a path pass through unchanged. An empty project stops kind 3.
TEST(UserToolPlan, ArgumentsAndMessagesForEachKind) {
  const PlanCase cases[] = {
      {"kind 0 passes nothing", 0, "/w/a.htm", {"/w/a.htm"}, {"/p/x"}, true, {}, ""},
      {"kind 1 passes the active document", 1, "/w/moja strona.htm", {}, {}, true,
       {"/w/moja strona.htm"}, ""},
      {"kind 1 on a never-saved document", 1, kNew, {kNew}, {}, false, {},
       usertools::kUnsavedActive},
      {"kind 1 with no document", 1, "", {}, {}, false, {}, usertools::kUnsavedActive},
      {"kind 2 skips never-saved documents", 2, "/w/a.htm", {"/w/a.htm", kNew, "/w/b.htm"}, {},
       true, {"/w/a.htm", "/w/b.htm"}, usertools::kSomeUnsaved},
      {"kind 2 all saved", 2, "/w/a.htm", {"/w/a.htm", "/w/$(rm -rf).htm"}, {}, true,
       {"/w/a.htm", "/w/$(rm -rf).htm"}, ""},
      {"kind 3 passes the project", 3, "", {}, {"/p/index.htm", "/p/logo.gif"}, true,
       {"/p/index.htm", "/p/logo.gif"}, ""},
      {"kind 3 with an empty project", 3, "/w/a.htm", {"/w/a.htm"}, {}, false, {},
       usertools::kEmptyProject},
  };
  // Each check is labelled with the case name so a failure shows which row broke.
  for (const PlanCase& c : cases) {
    const usertools::Run run = usertools::plan(c.kind, c.active, c.open, c.project);
    EXPECT_EQ(run.start, c.start) << c.name;
    EXPECT_EQ(run.arguments, c.arguments) << c.name;
    EXPECT_EQ(run.message, c.message) << c.name;
  }
}

TEST(UserToolPlan, MessagesAreExact) {
  EXPECT_EQ(usertools::kUnsavedActive,
            QStringLiteral("Nie mogę wykonać operacji, ponieważ aktywny dokument nie jest zapisany."));
  EXPECT_EQ(usertools::kSomeUnsaved,
            QStringLiteral("Niektóre pliki nie są zapisane. Pliki te nie zostaną przekazane jako "
                           "parametr uruchamianego programu."));
  EXPECT_EQ(usertools::kEmptyProject, QStringLiteral("Projekt nie zawiera plików."));
}
