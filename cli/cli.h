#pragma once
// The commands of vorna-cli over the program's libraries. Output goes through an Output that
// reports a failed write, so a full disk ends the program with an error, never with a success.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace cli {

enum Exit { Ok = 0, Failure = 1, Usage = 2 };

class Output {
public:
  explicit Output(std::FILE* stream) : m_stream(stream) {}
  // False (and every later call false) once a write or flush failed.
  bool write(const QByteArray& bytes);
  bool writeText(const QString& text);   // in the terminal's encoding
  bool flush();
  bool failed() const { return m_failed; }

private:
  std::FILE* m_stream;
  bool m_failed = false;
};

// `arguments` without the program name.
int run(const QStringList& arguments, Output& out, Output& err);

QString helpText();

}  // namespace cli
