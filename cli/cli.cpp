/*
 * Carries out the commands of vorna-cli. `run` picks a handler by the first argument, and each
 * handler checks its own arguments, calls the program's libraries and writes through `Output`
 * objects. An `Output` remembers the first failed write or flush, so a handler that ends with
 * `flush()` turns a short write into an error. Bad invocations return `Usage` through `usage()`.
 * File errors return `Failure` through `failure()`, and so do findings for `links`, `check` and
 * `spell`. `grep` maps its results to exit codes its own way. Every message to `err` starts with
 * "vorna-cli: ".
 */
#include "cli/cli.h"

#include <cerrno>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "checks/link_check.h"
#include "checks/page_check.h"
#include "checks/page_spelling.h"
#include "checks/spell_words.h"
#include "common/code_pages.h"
#include "common/ini_file.h"
#include "common/program_dir.h"
#include "common/cp1250.h"
#include "config/configuration.h"
#include "project/page_conversion.h"
#include "common/text_file.h"
#include "app/file_search.h"
#include "experts/table_csv.h"
#include "experts/table_model.h"
#include "project/code_page.h"
#include "project/file_errors.h"
#include "project/project.h"
#include "project/rtf_import.h"
#include "project/statistics.h"
#include "tags/tag_dictionary.h"
#include "tags/tag_removal.h"

namespace cli {

// Once `m_failed` is set, nothing more is written and every call returns false. An empty array
// writes nothing and succeeds.
bool Output::write(const QByteArray& bytes) {
  if (m_failed) return false;
  // A short count from `fwrite`, such as 3 bytes written of 10 on a full disk, marks the stream
  // failed for good.
  if (!bytes.isEmpty() &&
      std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_stream) != size_t(bytes.size()))
    m_failed = true;
  return !m_failed;
}

// Encoded with `toLocal8Bit`, so the locale decides the bytes. `write` passes bytes as they are,
// with no recoding.
bool Output::writeText(const QString& text) { return write(text.toLocal8Bit()); }

bool Output::flush() {
  // `ferror` also catches an error that an earlier buffered write left on the stream, even when
  // this `fflush` itself succeeds.
  if (!m_failed && (std::fflush(m_stream) != 0 || std::ferror(m_stream))) m_failed = true;
  return !m_failed;
}

// Printed for `--help`, `-h` and `pomoc`. The exit codes it lists (0, 1, 2) match `Exit`.
QString helpText() {
  return QStringLiteral(
      "Użycie: vorna-cli POLECENIE [ARGUMENTY]\n"
      "\n"
      "Polecenia:\n"
      "  iso PLIK...                zamienia polskie litery plików z Windows-1250 na ISO-8859-2\n"
      "                             (pliki są zapisywane w miejscu)\n"
      "  cp1250 PLIK...             zamienia polskie litery plików z ISO-8859-2 na Windows-1250\n"
      "                             (pliki są zapisywane w miejscu); strony w UTF-8 (iso i\n"
      "                             cp1250) są przekodowywane w całości, a ich deklaracja\n"
      "                             strony kodowej poprawiana\n"
      "  utf8 PLIK...               przekodowuje strony z ich strony kodowej (deklarowanej,\n"
      "                             inaczej Windows-1250) na UTF-8, w miejscu\n"
      "  rtf2html WEJŚCIE [WYJŚCIE] tekst dokumentu HTML, który otwiera \"Importuj RTF\"\n"
      "                             (Windows-1250, wiersze zakończone CR LF); bez pliku\n"
      "                             WYJŚCIE na standardowe wyjście\n"
      "  strip-tags PLIK            tekst pliku po \"Usuń znaczniki\", na standardowe wyjście\n"
      "  stats PROJEKT.kpr          statystyka projektu, jak na zakładce \"Statystyki\"\n"
      "  table PLIK.csv             tekst tabeli, którą ekspert tabel wstawia po wczytaniu\n"
      "                             tego pliku (Windows-1250, wiersze zakończone CR LF)\n"
      "  links PROJEKT.kpr|PLIK     odnośniki stron projektu albo jednej strony, jak w \"Sprawdź\n"
      "                             odnośniki\"; kod wyjścia 1, gdy znalazł błędy\n"
      "  check PLIK                 uwagi o znacznikach strony, jak w \"Sprawdź stronę\"; kod\n"
      "                             wyjścia 1, gdy są uwagi\n"
      "  spell PLIK...              wyrazy, które sprawdzanie pisowni podkreśla, po jednym w\n"
      "                             wierszu: PLIK:WIERSZ:KOLUMNA:WYRAZ; kod wyjścia 1, gdy są\n"
      "                             takie wyrazy\n"
      "  grep [-i] [-w] [-E] WZORZEC ŚCIEŻKA...\n"
      "                             wystąpienia wzorca w plikach i w katalogach (z ich\n"
      "                             podkatalogami), jak w \"Znajdź w plikach\": wiersze\n"
      "                             PLIK:WIERSZ:KOLUMNA:TEKST, jedno wystąpienie w wierszu;\n"
      "                             KOLUMNA to numer znaku, od którego zaczyna się\n"
      "                             wystąpienie, licząc od 1; pliki czytane w stronie\n"
      "                             kodowej, w której otwiera je vorna (bez deklaracji i\n"
      "                             UTF-8: domyślna z konfiguracji), tekst wypisywany w\n"
      "                             UTF-8;\n"
      "                             -i bez względu na wielkość liter, -w całe słowa,\n"
      "                             -E wyrażenie regularne (bez -E zwykły tekst);\n"
      "                             kod wyjścia 1, gdy nic nie znalazł, 2 przy błędzie\n"
      "  --help                     ten opis\n"
      "\n"
      "Pliki są zamieniane po kolei; przy pierwszym błędzie program kończy pracę, a dalsze\n"
      "pliki zostają bez zmian. Każdy plik jest zastępowany dopiero wtedy, gdy nowa treść jest\n"
      "zapisana w całości.\n"
      "Kod wyjścia: 0 - powodzenie, 1 - błąd pliku lub zapisu, 2 - błędne wywołanie.\n");
}

namespace {

// The message plus a hint to `--help`, then exit code 2. The result of writing to `err` is not
// checked.
int usage(Output& err, const QString& message) {
  err.writeText(QStringLiteral("vorna-cli: ") + message +
                QStringLiteral("\nSpróbuj: vorna-cli --help\n"));
  return Usage;
}

// The message on its own line, then exit code 1.
int failure(Output& err, const QString& message) {
  err.writeText(QStringLiteral("vorna-cli: ") + message + QLatin1Char('\n'));
  return Failure;
}

// The text an editor holds for these bytes: every line break CR LF, a last line ended too.
QString editorText(const QString& text) {
  QString out;
  // Room for the text plus one extra byte per 32 characters, for LF turning into CR LF, and the
  // last CR LF.
  out.reserve(text.size() + text.size() / 32 + 2);
  qsizetype from = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    // Each CR, LF or CR LF pair closes a line: the text since `from` is copied and CR LF appended.
    // Tracing "a\rb\nc" gives "a\r\nb\r\nc\r\n".
    if (c != u'\r' && c != u'\n') continue;
    out.append(QStringView(text).mid(from, i - from));
    out.append(QLatin1String("\r\n"));
    // A CR followed by LF is one break, so the LF is skipped and does not make an empty line.
    if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
    from = i + 1;
  }
  out.append(QStringView(text).mid(from));
  // Empty text stays empty. Text that already ends with a break gets no second one.
  if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n'))) out.append(QLatin1String("\r\n"));
  return out;
}

// Whether two paths name the same file: the same device and inode, links followed.
bool sameFile(const QString& a, const QString& b) {
  // When either `stat` fails, for example because the output file does not exist yet, the answer
  // is false and the output is allowed.
  struct stat first {}, second {};
  return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A page converted through Unicode; characters the code page lacks are said.
bool convertPageFile(const QString& file, codepages::CodePage to, Output& err) {
  // The page is converted through Unicode. `references` counts the characters the target code page
  // lacked.
  const codepage::PageFileResult result = codepage::convertPageFile(file, to);
  if (!result.ok) {
    failure(err, result.message);
    return false;
  }
  // The conversion has already succeeded. This only reports how many characters became HTML codes,
  // and the file still counts as done.
  if (result.references > 0)
    err.writeText(QStringLiteral("vorna-cli: %1: znaków spoza %2 jest %3, zapisałem je jako kody "
                                 "HTML (na przykład &#8364;).\n")
                      .arg(file, codepages::name(to), QString::number(result.references)));
  return true;
}

int convertFiles(const QStringList& files, codepage::Mode mode, Output& err) {
  if (files.isEmpty()) return usage(err, QStringLiteral("nie podano plików do zamiany."));
  // `iso` converts to ISO-8859-2; `cp1250` converts to Windows-1250.
  const codepages::CodePage to = mode == codepage::Mode::ToIso ? codepages::CodePage::Iso8859_2
                                                               : codepages::CodePage::Windows1250;
  // Files are handled in order. The first failure returns at once, so the files after it stay as
  // they were.
  for (const QString& file : files) {
    // A UTF-8 page is recoded as a whole to the single-byte page. Any other file goes through
    // `convertFile` in the chosen mode.
    if (codepage::isUtf8Page(file)) {
      if (!convertPageFile(file, to, err)) return Failure;
      continue;
    }
    const codepage::FileResult result = codepage::convertFile(mode, file);
    if (!result.ok()) return failure(err, result.message);
  }
  return Ok;
}

// Every file goes through the Unicode path with UTF-8 as the target, and the run stops at the
// first failure.
int convertToUtf8(const QStringList& files, Output& err) {
  if (files.isEmpty()) return usage(err, QStringLiteral("nie podano plików do zamiany."));
  for (const QString& file : files)
    if (!convertPageFile(file, codepages::CodePage::Utf8, err)) return Failure;
  return Ok;
}

int rtfToHtml(const QStringList& args, Output& out, Output& err) {
  // One or two arguments only: the input, and optionally the output file.
  if (args.isEmpty() || args.size() > 2)
    return usage(err, QStringLiteral("rtf2html wymaga pliku wejściowego i najwyżej jednego wyjściowego."));
  // Writing the HTML over the RTF it comes from would lose the RTF: refused, whatever name
  // (a symbolic or a hard link) the output goes by.
  if (args.size() == 2 && sameFile(args[0], args[1]))
    return failure(err, QStringLiteral("plik wyjściowy %1 to ten sam plik co wejściowy %2; "
                                       "podaj inny plik wyjściowy.")
                            .arg(QDir::toNativeSeparators(args[1]), QDir::toNativeSeparators(args[0])));
  // The imported HTML is already bytes, written out as they are, with no recoding by the terminal.
  const rtf::Import import = rtf::importFile(args[0]);
  if (!import.ok) return failure(err, import.error);
  const QByteArray& html = import.text;
  QString error;
  // With an output file, the whole result goes to `textfile::writeBytes`. Without one, it goes to
  // standard output.
  if (args.size() == 2) {
    if (!textfile::writeBytes(args[1], html, &error)) return failure(err, error);
    return Ok;
  }
  if (!out.write(html) || !out.flush())
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  return Ok;
}

int stripTags(const QStringList& args, Output& out, Output& err) {
  if (args.size() != 1) return usage(err, QStringLiteral("strip-tags wymaga jednego pliku."));
  const textfile::ReadResult read = projectfiles::readPlainFile(args[0]);
  if (!read.ok) return failure(err, read.error);
  // `editorText` runs before `removeTags` so the tags are removed from the CR LF text the editor
  // holds. It runs again after so the output lines all end in CR LF, the last one too. The text is
  // then encoded in Windows-1250.
  const QString text = editorText(removeTags(editorText(read.text)));
  if (!out.write(cp1250::encode(text)) || !out.flush())
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  return Ok;
}

int stats(const QStringList& args, Output& out, Output& err) {
  if (args.size() != 1) return usage(err, QStringLiteral("stats wymaga jednego pliku projektu."));
  const projectfile::ReadResult project = projectfile::read(args[0]);
  if (!project.ok) return failure(err, project.error);
  // The statistics come from the project's entries. Any status other than `Done` is a failure
  // carrying the scan's message.
  const statistics::ProjectScan scan = statistics::scanProjectStatistics(project.entries);
  if (scan.status != statistics::ProjectScan::Done) return failure(err, scan.error);
  if (!out.writeText(scan.lines.join(QLatin1Char('\n')) + QLatin1Char('\n')) || !out.flush())
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  return Ok;
}

// The table expert's text for the grid that "Wczytaj" makes of the file in a new expert, with
// nothing else set.
int table(const QStringList& args, Output& out, Output& err) {
  if (args.size() != 1) return usage(err, QStringLiteral("table wymaga jednego pliku CSV."));
  TableModel model;
  QString error;
  if (!tablecsv::load(model, args[0], &error)) return failure(err, error);
  model.numberRows();
  model.resetRecords();
  // `buildTable` gets default `TableSettings`. The text is encoded in Windows-1250 and written as
  // raw bytes.
  if (!out.write(cp1250::encode(buildTable(model, TableSettings()))) || !out.flush())
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  return Ok;
}

// The lines of a check: "file:line: text" for each finding, then the summary.
bool writeReport(const checks::Report& report, Output& out) {
  QString text;
  for (const checks::Finding& f : report.findings) text += checks::findingLine(f) + u'\n';
  for (const QString& line : report.summary) text += line + u'\n';
  // Both the single write and the flush must succeed.
  return out.writeText(text) && out.flush();
}

int links(const QStringList& args, Output& out, Output& err) {
  if (args.size() != 1)
    return usage(err, QStringLiteral("links wymaga jednego pliku projektu albo strony."));
  const QString path = args[0];
  checks::Report report;
  // The suffix is compared without regard to case, so "STRONA.KPR" is read as a project. Any other
  // file is checked as one page.
  if (QFileInfo(path).suffix().compare(projectfile::kDefaultSuffix, Qt::CaseInsensitive) == 0) {
    const projectfile::ReadResult project = projectfile::read(path);
    if (!project.ok) return failure(err, project.error);
    // Entries without a folder of their own lie beside the project file.
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList pages;
    // `QDir::absoluteFilePath` keeps an absolute entry as it is and joins a relative one to the
    // project's folder. `cleanPath` then removes "." and "..".
    for (const QString& entry : projectops::pagesToOpen(project.entries))
      pages << QDir::cleanPath(folder.absoluteFilePath(entry));
    report = checks::projectLinkReport(pages, statistics::transferTimeLines);
  } else {
    const textfile::ReadResult read = projectfiles::readPlainFile(path);
    if (!read.ok) return failure(err, read.error);
    // The file's size on disk goes in for the report's transfer-time lines.
    report = checks::linkReport(read.text, path, QFileInfo(path).size(),
                                statistics::transferTimeLines);
  }
  if (!writeReport(report, out))
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  // Findings give exit code 1 even though the report was written in full.
  return report.problems() > 0 ? Failure : Ok;
}

// The attributes "dane/T.par" lists for a tag, upper case.
std::optional<QStringList> dictionaryAttributes(const QString& tag) {
  // `nullopt` when the tag has no attribute file or the file did not load. Blank lines are skipped
  // and the rest are trimmed and upper-cased: " href " becomes "HREF".
  const QString file = tagdict::attributeFile(tag);
  if (file.isEmpty()) return std::nullopt;
  const tagdict::ListFile list = tagdict::readListFile(file);
  if (list.status != tagdict::ListFile::Loaded) return std::nullopt;
  QStringList names;
  for (const QString& line : list.lines)
    if (!line.trimmed().isEmpty()) names << line.trimmed().toUpper();
  return names;
}

int checkPage(const QStringList& args, Output& out, Output& err) {
  if (args.size() != 1) return usage(err, QStringLiteral("check wymaga jednego pliku."));
  const textfile::ReadResult read = projectfiles::readPlainFile(args[0]);
  if (!read.ok) return failure(err, read.error);
  // `dictionaryAttributes` is passed in as the lookup from a tag to its attributes.
  const checks::Report report = checks::pageReport(read.text, args[0], dictionaryAttributes);
  if (!writeReport(report, out))
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  return report.problems() > 0 ? Failure : Ok;
}

// The code page a page without a declaration opens in: the configuration's, else Windows-1250.
codepages::CodePage defaultCodePage() {
  // Reads "dane/konfig.ini" in the program's folder on every call.
  return configuration::defaultCodePage(
      IniFile(programdir::file(QStringLiteral("dane/konfig.ini"))));
}

int spell(const QStringList& files, Output& out, Output& err) {
  if (files.isEmpty()) return usage(err, QStringLiteral("spell wymaga co najmniej jednego pliku."));
  // The dictionaries and the user's word list are set up once and shared by every file.
  spelling::Dictionaries dictionaries(spelling::dictionaryFolders(),
                                      programdir::file(QLatin1String(spelling::kUserWordsFile)));
  const codepages::CodePage fallback = defaultCodePage();
  bool marked = false;
  for (const QString& file : files) {
    const textfile::BytesResult read = textfile::readBytes(file);
    if (!read.ok) return failure(err, read.error);
    const QString text = spelling::pageText(read.bytes, fallback);
    // The page's language is looked for only in its first 16 × 1024 = 16384 characters.
    const QString lang = spelling::pageLanguage(QStringView(text).left(16 * 1024));
    spelling::Speller* speller = dictionaries.forLanguage(lang);
    // A page with no usable dictionary ends the whole run with exit code 1, even after earlier
    // files were printed.
    if (!speller)
      return failure(err, QStringLiteral("nie znalazłem słownika do sprawdzania pisowni (pakiet "
                                         "hunspell-pl)."));
    QString lines;
    for (const spelling::MarkedWord& m : spelling::markedWords(text, *speller))
      lines += QStringLiteral("%1:%2:%3:%4\n")
                   .arg(file, QString::number(m.line), QString::number(m.column), m.word);
    // Once any file has a marked word, `marked` stays true and the exit code is 1.
    marked = marked || !lines.isEmpty();
    // Each file's lines are written and flushed as soon as it is done.
    if (!out.writeText(lines) || !out.flush())
      return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  }
  return marked ? Failure : Ok;
}

// grep: every match as FILE:LINE:COLUMN:TEXT, files named as `grep -rn` names them.
int grep(const QStringList& args, Output& out, Output& err) {
  filesearch::Query query;
  // Case matters unless `-i` is given.
  query.matchCase = true;
  QStringList paths;
  bool options = true, havePattern = false;
  for (const QString& arg : args) {
    // "--" ends the options, so the pattern or a path may start with '-'.
    if (options && arg == u"--") {
      options = false;
      continue;
    }
    // Each letter after '-' is one option, so "-iwE" sets all three. A lone "-" is not an option
    // and is taken as the pattern or a path.
    if (options && arg.size() > 1 && arg.startsWith(QLatin1Char('-'))) {
      for (const QChar c : QStringView(arg).sliced(1)) {
        if (c == u'i') query.matchCase = false;
        else if (c == u'w') query.wholeWords = true;
        else if (c == u'E') query.regularExpression = true;
        else return usage(err, QStringLiteral("nieznana opcja -%1 polecenia grep.").arg(c));
      }
      continue;
    }
    // The first argument that is not an option is the pattern and the rest are paths. Options stay
    // allowed after the pattern until "--".
    if (!havePattern) query.pattern = arg, havePattern = true;
    else paths << arg;
  }
  if (!havePattern || paths.isEmpty())
    return usage(err, QStringLiteral("grep wymaga wzorca i co najmniej jednej ścieżki."));
  const filesearch::Matcher matcher(query);
  // A pattern the matcher rejects, such as a broken regular expression, is a usage error with the
  // matcher's own message.
  if (!matcher.valid()) return usage(err, matcher.error());

  bool errors = false;
  QStringList files, names;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (info.isDir()) {
      const QDir folder(QFileInfo(path).absoluteFilePath());
      // The prefix gets no second '/'. For "site" and the file site/a/b.html, the name printed is
      // "site/a/b.html".
      const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
      for (const QString& file : filesearch::listFiles({path, true, {}})) {
        files << file;
        names << prefix + folder.relativeFilePath(QFileInfo(file).absoluteFilePath());
      }
    } else {
      // A path that is not a folder is searched under the name it was given.
      files << path;
      names << path;
    }
  }
  QHash<QString, QString> nameOf;
  // Maps each searched path back to its printed name. When two arguments reach the same file, the
  // later name wins.
  for (qsizetype i = 0; i < files.size(); ++i) nameOf.insert(files[i], names[i]);
  qsizetype found = 0;
  // The callback runs once for each file. An unreadable file is reported and the search goes on
  // with the others.
  filesearch::searchFiles(files, matcher, defaultCodePage(),
                          [&](filesearch::FileResult&& result) {
                            if (!result.error.isEmpty()) {
                              errors = true;
                              failure(err, result.error);
                              return;
                            }
                            const QByteArray name = nameOf.value(result.path).toUtf8();
                            QByteArray lines;
                            for (const filesearch::Match& m : result.matches) {
                              lines += name + ':' + QByteArray::number(m.line) + ':' +
                                       QByteArray::number(m.column) + ':' + m.lineText.toUtf8() +
                                       '\n';
                            }
                            found += result.matches.size();
                            // The result is not checked here. A failed write leaves `out` failed,
                            // so the `flush` below reports it.
                            out.write(lines);
                          });
  if (!out.flush())
    return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
  // Any file error gives exit code 2, even when matches were found.
  if (errors) return Usage;
  // Matches give exit code 0 and no matches give 1, as with grep.
  return found > 0 ? Ok : Failure;
}

}  // namespace

int run(const QStringList& arguments, Output& out, Output& err) {
  if (arguments.isEmpty()) return usage(err, QStringLiteral("nie podano polecenia."));
  const QString command = arguments.first();
  const QStringList args = arguments.mid(1);
  // Help goes to standard output and is not an error.
  if (command == u"--help" || command == u"-h" || command == u"pomoc") {
    if (!out.writeText(helpText()) || !out.flush())
      return failure(err, QStringLiteral("nie mogę zapisać wyniku na standardowe wyjście."));
    return Ok;
  }
  if (command == u"iso") return convertFiles(args, codepage::Mode::ToIso, err);
  if (command == u"cp1250") return convertFiles(args, codepage::Mode::ToWindows, err);
  if (command == u"utf8") return convertToUtf8(args, err);
  if (command == u"rtf2html") return rtfToHtml(args, out, err);
  if (command == u"strip-tags") return stripTags(args, out, err);
  if (command == u"stats") return stats(args, out, err);
  if (command == u"table") return table(args, out, err);
  if (command == u"links") return links(args, out, err);
  if (command == u"check") return checkPage(args, out, err);
  if (command == u"spell") return spell(args, out, err);
  if (command == u"grep") return grep(args, out, err);
  // Command names are compared exactly, including case.
  return usage(err, QStringLiteral("nieznane polecenie \"%1\".").arg(command));
}

}  // namespace cli
