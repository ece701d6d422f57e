#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// Everything after the first "--" is a file name that Qt never sees; before it Qt may take its
// own options as always.
TEST(CommandLine, ArgumentsAfterTheSeparatorAreFileNames) {
  struct Case {
    std::vector<const char*> argv;
    int qtCount;
    QStringList files;
  };
  const Case cases[] = {
      {{"vorna"}, 1, {}},
      {{"vorna", "a.html", "-style", "fusion"}, 4, {}},
      {{"vorna", "--", "-reverse", "-style fusion"}, 1, {"-reverse", "-style fusion"}},
      {{"vorna", "-style", "fusion", "--", "--", "b.html"}, 3, {"--", "b.html"}},
      {{"vorna", "--"}, 1, {}},
  };
  for (const Case& c : cases) {
    const int argc = int(c.argv.size());
    EXPECT_EQ(commandline::qtArgumentCount(argc, c.argv.data()), c.qtCount);
    EXPECT_EQ(commandline::filesAfterSeparator(argc, c.argv.data()), c.files);
  }
}

}  // namespace
