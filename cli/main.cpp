/*
 * Runs the command on the arguments after the program name and exits with its code.
 */
#include <QCoreApplication>

#include "cli/cli.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments();
  arguments.removeFirst();
  cli::Output out(stdout), err(stderr);
  int code = cli::run(arguments, out, err);
  // A success whose last flush fails becomes a failure. A code that is already an error is kept.
  if (!out.flush() && code == cli::Ok) {
    err.writeText(QStringLiteral("vorna-cli: nie mogę zapisać wyniku na standardowe wyjście.\n"));
    code = cli::Failure;
  }
  err.flush();
  return code;
}
