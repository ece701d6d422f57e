// Includes go only downward: common <- app <- modules <- vorna/ and cli/; drelko/ and ostrel/
// use only common/; modules reach each other only through Services, so no module includes
// another one; and only the composition root and the main window itself include
// app/main_window.h.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kSource = testpaths::source();
const QStringList kModules = {"tags", "config", "project", "experts", "scripts", "automation",
                               "checks"};

int level(const QString& folder) {
  if (folder == "common") return 0;
  if (folder == "app") return 1;
  if (kModules.contains(folder)) return 2;
  if (folder == "vorna" || folder == "cli") return 3;
  return -1;
}

struct Include {
  QString file;    // relative to the repository
  QString target;  // as written
};

QList<Include> includesBelow(const QString& folder) {
  QList<Include> found;
  const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
  QDirIterator it(kSource + "/" + folder, {"*.h", "*.cpp"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString relative = QDir(kSource).relativeFilePath(path);
    for (const QByteArray& raw : file.readAll().split('\n')) {
      const auto match = line.match(QString::fromUtf8(raw));
      if (match.hasMatch()) found.append({relative, match.captured(1)});
    }
  }
  return found;
}

// What a file of `from` may include from `to`.
bool allowed(const QString& from, const QString& to) {
  if (from == to) return true;
  if (from == "drelko" || from == "ostrel") return to == "common";
  // The public C header of the plug-ins: the plug-ins themselves and the automation module.
  if (to == "plugins") return from == "plugins" || from == "automation";
  const int a = level(from);
  const int b = level(to);
  if (a < 0 || b < 0) return false;
  if (a == 2 && b == 2) return false;  // modules meet only through Services
  return b < a;
}

TEST(Layering, IncludesGoOnlyDownward) {
  QStringList wrong;
  for (const QString& folder : QStringList{"common", "app", "tags", "config", "project", "experts",
                                           "scripts", "automation", "checks", "vorna", "cli", "drelko",
                                           "ostrel", "plugins"}) {
    if (!QDir(kSource + "/" + folder).exists()) continue;
    for (const Include& inc : includesBelow(folder)) {
      const QString to = inc.target.section('/', 0, 0);
      if (!inc.target.contains('/')) {
        wrong << inc.file + ": \"" + inc.target + "\" is not written from the repository root";
        continue;
      }
      if (!allowed(folder, to)) wrong << inc.file + " includes " + inc.target;
    }
  }
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

TEST(Layering, OnlyTheCompositionRootIncludesTheMainWindow) {
  QStringList wrong;
  for (const QString& folder : QStringList{"app", "tags", "config", "project", "experts",
                                           "scripts", "automation", "checks", "cli"}) {
    if (!QDir(kSource + "/" + folder).exists()) continue;
    for (const Include& inc : includesBelow(folder)) {
      if (inc.target != "app/main_window.h") continue;
      if (inc.file.startsWith("app/main_window.")) continue;
      wrong << inc.file;
    }
  }
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

// The check itself: an upward or sideways include and a module reaching for the window fail.
TEST(Layering, TheRulesCatchWhatTheyShould) {
  EXPECT_FALSE(allowed("common", "app"));
  EXPECT_FALSE(allowed("app", "config"));
  EXPECT_FALSE(allowed("tags", "config"));
  EXPECT_FALSE(allowed("config", "vorna"));
  EXPECT_FALSE(allowed("drelko", "app"));
  EXPECT_TRUE(allowed("config", "app"));
  EXPECT_TRUE(allowed("vorna", "scripts"));
  EXPECT_TRUE(allowed("ostrel", "common"));
}

}  // namespace
