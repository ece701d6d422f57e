#pragma once

#include <QString>

// Folders of this checkout and its build, for tests. They are compiled into one source file only,
// so that the other test sources do not carry the checkout's absolute path and a build of the
// same sources in another folder finds them in the compiler cache.
namespace testpaths {
// The shipped data folder of the sources (data/), followed by `rest`.
QString data(const char* rest = "");
// tests/fixtures of the sources, followed by `rest`.
QString fixtures(const char* rest = "");
// The root of the sources, followed by `rest`.
QString source(const char* rest = "");
// The build folder (where vorna, vorna-cli and the data copy are), followed by `rest`.
QString build(const char* rest = "");
}  // namespace testpaths
