/*
 * Reads every description in the test data aplety folder. Each must read without problems, with
 * its own opis containing CRLF breaks, a folder that exists, and its non-class files present. The
 * loop also collects, across all descriptions, the parameter types, the required and unticked
 * flags, and the attribute indexes that are set. The checks after the loop then need the whole set
 * to reach every type and every attribute.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QFileInfo>
#include <QSet>

#include "ostrel/applet_description.h"
#include "common/program_dir.h"

using namespace ostrel;

namespace {

// The path is resolved once, when the file's statics are initialised.
const QString kApplets = testpaths::data("/aplety");

// The shipped descriptions together show every kind of parameter, required and optional
// parameters and all seven attributes, and each has its folder of files.
TEST(ShippedApplets, CoverTheFormat) {
  const QStringList names = listAppletDescriptions(kApplets);
  ASSERT_GE(names.size(), 4);
  QSet<ParamType> types;
  bool required = false, optional = false, optionalUnticked = false;
  QSet<int> attributes;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const AppletDescription d = readAppletDescription(kApplets + '/' + name);
    EXPECT_TRUE(d.problems.isEmpty());
    EXPECT_NE(d.opis, kDefaultOpis);
    EXPECT_TRUE(d.opis.contains("\r\n"));
    EXPECT_FALSE(d.dir.isEmpty());
    EXPECT_GE(d.paramCount, 1);
    EXPECT_EQ(d.files.size(), d.fileCount + 1);
    // The first listed file must be the applet's class.
    EXPECT_TRUE(d.files[0].endsWith(".class"));
    const QString folder = programdir::findCaseInsensitive(kApplets, d.dir);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The class files are not shipped; every other file is.
    for (int i = 1; i < d.fileCount; ++i)
      EXPECT_TRUE(QFileInfo(programdir::findCaseInsensitive(folder, d.files[i])).isFile())
          << d.files[i].toStdString();
    for (int i = 0; i < kAttributeCount; ++i)
      if (!d.attributes[i].isEmpty()) attributes << i;
    for (const ParamDescription& p : d.params) {
      EXPECT_FALSE(p.name.isEmpty());
      types << p.type;
      // Only "t" counts as required, and any other value counts as optional. The unticked case
      // also needs checked to be "n".
      required |= p.required == "t";
      optional |= p.required != "t";
      optionalUnticked |= p.required != "t" && p.checked == "n";
      // A File parameter's default must name a file in the applet's folder, found whatever its
      // case.
      if (p.type == ParamType::File)
        EXPECT_TRUE(QFileInfo(programdir::findCaseInsensitive(folder, p.defaultValue)).isFile())
            << p.defaultValue.toStdString();
      // A choice's default must be one of the choices split from its values.
      if (p.type == ParamType::Choice) EXPECT_TRUE(p.choices.contains(p.defaultValue));
    }
  }
  // Six is the number of kinds parseParamType accepts.
  EXPECT_EQ(types.size(), 6);
  EXPECT_TRUE(required);
  EXPECT_TRUE(optional);
  EXPECT_TRUE(optionalUnticked);
  EXPECT_EQ(attributes.size(), kAttributeCount);
}

}  // namespace
