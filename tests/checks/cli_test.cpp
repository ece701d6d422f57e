// vorna-cli links and check, run as the real program on pages in a temporary folder.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliRun {
  int exitCode = -1;
  QString out, err;
};

// Runs the built vorna-cli and waits up to two minutes. A timeout or crash leaves exitCode at -1
// and both outputs empty, so a test expecting 0, 1 or 2 then fails.
CliRun cli(const QStringList& arguments) {
  QProcess process;
  process.setProgram(testpaths::build("/vorna-cli"));
  process.setArguments(arguments);
  process.start();
  CliRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

class CliChecks : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Creates subfolders such as strony/ first and returns the full path, which the program prints
  // in its findings. The QFile closes when it goes out of scope, so the bytes are on disk before
  // cli runs.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(CliChecks, LinksOfOnePageAndTheirWeight) {
  // a.gif, 1800 bytes, is the only file the page loads. b.htm is only linked with A HREF, so it
  // adds nothing to the weight.
  write("a.gif", QByteArray(1800, 'x'));
  const QString page = write("s.htm", "<IMG SRC=\"a.gif\">\r\n<A HREF=\"B.htm\">b</A>\r\n"
                                      "<A HREF=\"http://example.com/\">c</A>\r\n");
  write("b.htm", "");
  const CliRun r = cli({"links", page});
  // Exit code 1 marks a page with faults; here B.htm differs in case from b.htm on disk.
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  // Counting each CRLF, the page is 19 + 23 + 37 = 79 bytes, and with a.gif it weighs 1879 B. That
  // is 15032 bits, shown as 1s at 14.4 and 0s at the faster rates.
  EXPECT_EQ(r.out.toStdString(), QString(page + ":2: Wielkość liter inna niż na dysku: B.htm (na dysku: b.htm)\n" +
                       page + ":3: Adres zewnętrzny (nie sprawdzany): http://example.com/\n"
                       "Strona: 79 B, z plikami, które wczytuje (1): 1879 B\n"
                       "Modemem 14.4: 1s\nModemem 28.8: 0s\nModemem 33.6: 0s\nModemem 56.6: 0s\n").toStdString());
  EXPECT_TRUE(r.err.isEmpty());

  // A remote address alone is no fault.
  const QString clean = write("c.htm", "<A HREF=\"http://example.com/\">c</A>");
  EXPECT_EQ(cli({"links", clean}).exitCode, 0);
}

TEST_F(CliChecks, LinksOfAProjectsPages) {
  write("strony/a.htm", "<IMG SRC=\"brak.gif\" ALT=\"\">");
  write("strony/b.htm", "<A HREF=\"a.htm\">a</A>");
  write("obrazek.gif", "GIF");
  // The project file lists one page relative to its own folder, an image, and one page by absolute
  // path. Only the two pages get a summary line.
  const QString kpr = write("p.kpr", "strony/a.htm\r\nobrazek.gif\r\n" +
                                         dir.filePath("strony/b.htm").toUtf8() + "\r\n");
  const CliRun r = cli({"links", kpr});
  EXPECT_EQ(r.exitCode, 1);
  const QString a = dir.filePath("strony/a.htm");
  // Findings carry the full path and line, summaries only the file name. a.htm is 27 bytes and
  // b.htm 21, and neither loads a file that exists.
  EXPECT_EQ(r.out.toStdString(), QString(a + ":1: Brak pliku: brak.gif\n"
                   "a.htm: Strona: 27 B, z plikami, które wczytuje (0): 27 B, Modemem 14.4: 0s, "
                   "Modemem 28.8: 0s, Modemem 33.6: 0s, Modemem 56.6: 0s\n"
                   "b.htm: Strona: 21 B, z plikami, które wczytuje (0): 21 B, Modemem 14.4: 0s, "
                   "Modemem 28.8: 0s, Modemem 33.6: 0s, Modemem 56.6: 0s\n").toStdString());
}

TEST_F(CliChecks, CheckUsesTheShippedTagDictionary) {
  const QString page = write("s.htm",
                             "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n"
                             "<BODY><IMG SRC=\"a.gif\" BORDER=\"0\" KOLOR=\"x\">\r\n"
                             "<DIV></BODY></HTML>\r\n");
  const CliRun r = cli({"check", page});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.toStdString(), QString(page + ":1: Brak deklaracji strony kodowej (META z charset=)\n" +
                       page + ":2: Atrybut KOLOR nieznany dla znacznika <IMG> (według słownika)\n" +
                       page + ":2: Obrazek <IMG> bez atrybutu ALT\n" +
                       page + ":3: Element <DIV> nie jest zamknięty\n").toStdString());

  // This page uses the long HTTP-EQUIV form of the declaration. A page with nothing wrong prints
  // nothing and exits with 0.
  const QString good = write("g.htm",
                             "<HTML><HEAD><TITLE>t</TITLE><META HTTP-EQUIV=\"Content-Type\" "
                             "CONTENT=\"text/html; charset=iso-8859-2\"></HEAD><BODY></BODY></HTML>");
  const CliRun ok = cli({"check", good});
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_TRUE(ok.out.isEmpty());

  // The short declaration of today's pages is known to the dictionary as well.
  const QString shortForm = write("h.htm",
                                  "<HTML><HEAD><TITLE>t</TITLE><META CHARSET=\"windows-1250\">"
                                  "</HEAD><BODY></BODY></HTML>");
  const CliRun alsoOk = cli({"check", shortForm});
  EXPECT_EQ(alsoOk.exitCode, 0);
  EXPECT_EQ(alsoOk.out.toStdString(), "");
}

// An HTML5 page in UTF-8 with nothing wrong gives no findings with the shipped dictionary
// (its elements, their attributes, ROLE, aria- and data-); a misnested element and an unknown
// one are reported with their lines.
TEST_F(CliChecks, CheckKnowsHtml5Pages) {
  const QByteArray head =
      "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Zażółć gęślą jaźń</title>\n</head>\n<body>\n";
  const QString good = write(
      "dobra.html",
      head +
          "<header role=\"banner\"><nav aria-label=\"Menu\"><a href=\"#s\" data-x=\"1\">Start</a>"
          "</nav></header>\n"
          "<main><article><section id=\"s\" class=\"a\" hidden><h1>Żółw</h1>"
          "<p>tekst<br>dalej</p></section></article>\n"
          "<figure><img src=\"a.png\" alt=\"obrazek\" loading=\"lazy\" width=\"10\" height=\"10\">"
          "<figcaption>Podpis</figcaption></figure>\n"
          "<video src=\"a.mp4\" controls poster=\"a.png\"><track src=\"a.vtt\" kind=\"captions\">"
          "</video>\n"
          "<form action=\"/\" method=\"post\"><label for=\"e\">E-mail</label>"
          "<input type=\"email\" id=\"e\" name=\"e\" required placeholder=\"a@b.pl\" "
          "autocomplete=\"email\"><button type=\"submit\">Wyślij</button></form>\n"
          "</main>\n<footer><p>&copy; 2026</p></footer>\n</body>\n</html>\n");
  const CliRun ok = cli({"check", good});
  EXPECT_EQ(ok.out.toStdString(), "");
  EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();

  const QString bad = write("zla.html", head +
                                            "<section>\n"
                                            "<p><b><i>tekst</b></i></p>\n"
                                            "<foo>x</foo>\n"
                                            "<center>stary</center>\n"
                                            "</section>\n</body>\n</html>\n");
  const CliRun r = cli({"check", bad});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.toStdString(),
            QString(bad + ":9: Źle zagnieżdżone: </B>, a <I> z wiersza 9 jest jeszcze otwarty\n" +
                    bad + ":10: Nieznany element <FOO>\n" +
                    bad + ":11: Element <CENTER> jest przestarzały (nie należy do HTML5)\n")
                .toStdString());
}

TEST_F(CliChecks, SpellPrintsEachMarkedWordWithItsPlace) {
  // Windows-1250 without a declaration (the default), ISO-8859-2 by its declaration: the
  // Polish letters are read in each page's code page, so only the wrong words come out.
  QFile fixture(testpaths::fixtures("/checks/pisownia.htm"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  const QString first = write("pisownia.htm", fixture.readAll());
  // The same wrong word sits in the alt text, in a comment and in a script. The expected output
  // reports only the alt text.
  const QString second = write(
      "iso.htm", "<html><head><meta charset=\"iso-8859-2\"></head>\r\n"
                 "<body><img src=\"kot.gif\" alt=\"\xBF\xF3\xB3w i kotx\">\xBF\xF3\xB3w"
                 "<!-- kotx --><script>var kotx;</script> b\xB3ond</body></html>\r\n");
  // Both pages go in one call. Each printed place is file, line and column, and exit code 1 means
  // at least one word was marked.
  const CliRun r = cli({"spell", first, second});
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_EQ(r.out, first + QString::fromUtf8(":4:23:błond\n") + second + ":2:38:kotx\n" +
                       second + QString::fromUtf8(":2:88:błond\n"));
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

  const QString clean = write("dobra.htm", "<p>Ala ma kota.</p>");
  const CliRun ok = cli({"spell", clean});
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_TRUE(ok.out.isEmpty());

  // The page's language chooses the dictionary where one is installed.
  const QString english = write("en.htm", "<html lang=\"en\"><p>The cat and the kot</p></html>");
  // Counting from 1, kot starts at column 36: the markup takes 19 characters and "The cat and the
  // " 16 more.
  EXPECT_EQ(cli({"spell", english}).out, english + ":1:36:kot\n");

  // Exit code 2 marks a wrong call, here spell with no file. A missing file gives 1, with the
  // error prefixed by the program's name.
  EXPECT_EQ(cli({"spell"}).exitCode, 2);
  const CliRun missing = cli({"spell", clean, dir.filePath("nie-ma.htm")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.startsWith("vorna-cli: ")) << missing.err.toStdString();
  EXPECT_TRUE(cli({"--help"}).out.contains("  spell PLIK... "));
}

TEST_F(CliChecks, WrongCallsAndMissingFiles) {
  // The help text lists each command with its arguments. The two-space indent picks out the usage
  // lines.
  const CliRun help = cli({"--help"});
  EXPECT_TRUE(help.out.contains("  links PROJEKT.kpr|PLIK ")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("  check PLIK "));
  // links with no argument and check with two arguments are both wrong calls, so each exits with
  // 2.
  EXPECT_EQ(cli({"links"}).exitCode, 2);
  EXPECT_EQ(cli({"check", "a", "b"}).exitCode, 2);
  // A missing page is an error, not a finding: stdout stays empty and the message goes to stderr.
  const CliRun missing = cli({"check", dir.filePath("nie-ma.htm")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.out.isEmpty());
  EXPECT_TRUE(missing.err.startsWith("vorna-cli: ")) << missing.err.toStdString();
}

}  // namespace
