/*
 * Splits argv at the first "--": Qt is given the arguments before it, and each one after it is a
 * file name in the local 8-bit encoding.
 */
#include "app/command_line.h"

#include <cstring>

namespace commandline {

int qtArgumentCount(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) return i;
  return argc;
}

QStringList filesAfterSeparator(int argc, const char* const* argv) {
  QStringList files;
  for (int i = qtArgumentCount(argc, argv) + 1; i < argc; ++i)
    files << QString::fromLocal8Bit(argv[i]);
  return files;
}

}  // namespace commandline
