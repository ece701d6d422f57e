#pragma once
// The folders of plug-ins the automation tests load: the test plug-ins built for them, and the
// sample plug-ins shipped with the program.
#include <QString>

#include "tests/support/test_paths.h"

inline const QString kFixturePlugins = testpaths::build("/tests/plugins/");
inline const QString kSamplePlugins = testpaths::build("/wtyczki/");
