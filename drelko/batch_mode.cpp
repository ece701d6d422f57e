/*
 * Runs drelko without its window. parseBatchArguments walks the command line into a BatchRequest,
 * sending each option through applyOption, and applyFontOption for per-state font settings; it
 * stops at the first error. runBatch then prints the help or the error, or it loads the three
 * backgrounds from files or the pattern library, checks the folder and calls generateButtons with
 * an observer that prints the paths. Exit code 0 means success or help, 2 a bad command line, and
 * 1 a picture that cannot be read, a missing folder or a failed generation.
 */
#include "drelko/batch_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include "drelko/button_generator.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "drelko/image_writers.h"
#include "drelko/pattern_library.h"
#include "common/text_lines.h"

namespace drelko {
namespace {

// Prints each path the generator reports as written, on its own line with the platform's
// separators. Qt::endl flushes after every line.
class PrintingObserver : public GenerationObserver {
public:
  explicit PrintingObserver(QTextStream& out) : m_out(out) {}
  void fileWritten(const QString& path) override {
    m_out << QDir::toNativeSeparators(path) << Qt::endl;
  }

private:
  QTextStream& m_out;
};

// Appends to *lines instead of replacing them, so several --napisy or --adresy files, mixed with
// --napis or --adres, add up in command-line order.
bool readListFile(const QString& path, QStringList* lines, QString* error) {
  const textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    *error = read.error;
    return false;
  }
  const QByteArray& bytes = read.bytes;
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  // A file that is not valid UTF-8 anywhere is decoded again from the start, wholly as
  // Windows-1250.
  if (utf8.hasError()) text = cp1250::decode(bytes);
  *lines << textlines::split(text);
  return true;
}

// Case does not matter, so "TAK", "1", "Nie" and "0" are all accepted. Anything else, including an
// empty value, gives no answer.
std::optional<bool> yesNo(const QString& value) {
  const QString v = value.toLower();
  if (v == QStringLiteral("tak") || v == QStringLiteral("1")) return true;
  if (v == QStringLiteral("nie") || v == QStringLiteral("0")) return false;
  return std::nullopt;
}

// Both limits are inclusive. A value that is not an integer, such as "8.5" or "", gives no answer.
std::optional<int> number(const QString& value, int low, int high) {
  bool ok = false;
  const int n = value.toInt(&ok);
  if (!ok || n < low || n > high) return std::nullopt;
  return n;
}

QString wrongValue(const QString& option, const QString& value) {
  return QStringLiteral("Niepoprawna wartość opcji --%1: „%2”.").arg(option, value);
}

// One font option for the states it names; empty optional on a wrong value.
bool applyFontOption(const QString& name, const QString& value, StateFont& font) {
  // A family that is blank after trimming is refused, but an accepted family is stored untrimmed.
  if (name == QStringLiteral("font")) {
    if (value.trimmed().isEmpty()) return false;
    font.family = value;
  } else if (name == QStringLiteral("rozmiar")) {
    const auto points = number(value, 1, 500);
    if (!points) return false;
    // A size of 1 to 500 points is stored as a pixel size through pointsToPixels.
    font.pixelSize = pointsToPixels(*points);
  } else if (name == QStringLiteral("kolor")) {
    const QColor colour(value);
    if (!colour.isValid()) return false;
    font.color = colour;
  } else if (name == QStringLiteral("styl")) {
    // Each letter must be b, i, u or s, in either case. "Bi" sets bold and italic and clears the
    // other two; an empty value clears all four.
    for (const QChar c : value)
      if (!QStringLiteral("bius").contains(c.toLower())) return false;
    const QString v = value.toLower();
    font.bold = v.contains(QLatin1Char('b'));
    font.italic = v.contains(QLatin1Char('i'));
    font.underline = v.contains(QLatin1Char('u'));
    font.strikeOut = v.contains(QLatin1Char('s'));
  } else if (name == QStringLiteral("poziomo")) {
    // The alignment words are matched case-sensitively, unlike the style letters and the yes/no
    // values.
    if (value == QStringLiteral("lewo")) font.hAlign = HAlign::Left;
    else if (value == QStringLiteral("prawo")) font.hAlign = HAlign::Right;
    else if (value == QStringLiteral("srodek")) font.hAlign = HAlign::Centre;
    else return false;
  } else if (name == QStringLiteral("pionowo")) {
    if (value == QStringLiteral("gora")) font.vAlign = VAlign::Top;
    else if (value == QStringLiteral("dol")) font.vAlign = VAlign::Bottom;
    else if (value == QStringLiteral("srodek")) font.vAlign = VAlign::Centre;
    else return false;
  }
  // Returns false on a wrong value and leaves that field as it was. A name not matched above
  // changes nothing and returns true.
  return true;
}

// The base names of the options that may carry a state number from 1 to 3.
const QStringList kFontOptions{QStringLiteral("font"),    QStringLiteral("rozmiar"),
                               QStringLiteral("kolor"),   QStringLiteral("styl"),
                               QStringLiteral("poziomo"), QStringLiteral("pionowo")};

// Splits "--name=value" / "--name value"; the state suffix of font options is kept in name.
bool applyOption(BatchRequest& r, const QString& name, const QString& value, bool* textsGiven,
                 bool* linksGiven) {
  // d is the design the options fill. On a false return, r.error holds the message.
  ButtonDesign& d = r.design;
  // Matches by prefix. "kolor2" has base "kolor" and suffix "2", so it sets only state 2's colour
  // (index 1), while "kolor" sets every state. A name such as "kolorx" is skipped here and ends up
  // as an unknown option.
  for (const QString& base : kFontOptions) {
    if (!name.startsWith(base)) continue;
    const QString suffix = name.mid(base.size());
    if (!suffix.isEmpty() && !QStringList{"1", "2", "3"}.contains(suffix)) continue;
    for (int k = 0; k < kStateCount; ++k) {
      if (!suffix.isEmpty() && suffix.toInt() != k + 1) continue;
      // The same value is tried for each chosen state. A wrong value is therefore refused at the
      // first state, before any field has changed.
      if (!applyFontOption(base, value, d.fonts[k])) {
        r.error = wrongValue(name, value);
        return false;
      }
    }
    return true;
  }
  if (name == QStringLiteral("napis")) {
    // The first --napis or --napisy replaces the design's starting texts, and later ones append.
    if (!*textsGiven) d.texts.clear();
    *textsGiven = true;
    d.texts << value;
  } else if (name == QStringLiteral("napisy")) {
    if (!*textsGiven) d.texts.clear();
    *textsGiven = true;
    return readListFile(value, &d.texts, &r.error);
  } else if (name == QStringLiteral("adres")) {
    *linksGiven = true;
    // Links are appended in the order they are given.
    d.links << value;
  } else if (name == QStringLiteral("adresy")) {
    *linksGiven = true;
    return readListFile(value, &d.links, &r.error);
  } else if (name == QStringLiteral("wzor")) {
    // Valid pattern numbers run from 0 to kPatternCount − 1.
    const auto n = number(value, 0, kPatternCount - 1);
    if (!n) {
      r.error = wrongValue(name, value) + QStringLiteral(" Wzory mają numery od 0 do 28.");
      return false;
    }
    r.pattern = *n;
  } else if (name == QStringLiteral("tlo1") || name == QStringLiteral("tlo2") ||
             name == QStringLiteral("tlo3")) {
    // "tlo2" gives digit 2 and index 1. The three names are matched exactly above, so the index is
    // always 0 to 2.
    r.backgroundFiles[name.back().digitValue() - 1] = value;
  } else if (name == QStringLiteral("format")) {
    const QString v = value.toLower();
    if (v == QStringLiteral("bmp")) d.format = ImageFormat::Bmp;
    else if (v == QStringLiteral("jpg") || v == QStringLiteral("jpeg")) d.format = ImageFormat::Jpg;
    else if (v == QStringLiteral("gif")) d.format = ImageFormat::Gif;
    else {
      r.error = wrongValue(name, value);
      return false;
    }
  } else if (name == QStringLiteral("stany")) {
    // Only the named states stay on: "13" turns on states 1 and 3 and turns off state 2. A
    // character outside 1 to 3 is refused, and an empty value turns off every state.
    std::array<bool, kStateCount> states{false, false, false};
    for (const QChar c : value) {
      const int k = c.digitValue();
      if (k < 1 || k > 3) {
        r.error = wrongValue(name, value) + QStringLiteral(" Podaj cyfry 1, 2, 3, np. 13.");
        return false;
      }
      states[k - 1] = true;
    }
    d.states = states;
  } else if (name == QStringLiteral("jakosc")) {
    const auto n = number(value, 0, 100);
    if (!n) {
      r.error = wrongValue(name, value) + QStringLiteral(" Jakość to liczba od 0 do 100.");
      return false;
    }
    d.jpegQuality = *n;
  } else if (name == QStringLiteral("przeplot") || name == QStringLiteral("html")) {
    // Both options share the yes/no reading. The conditional below picks which flag receives it.
    const auto on = yesNo(value);
    if (!on) {
      r.error = wrongValue(name, value) + QStringLiteral(" Podaj tak albo nie.");
      return false;
    }
    (name == QStringLiteral("html") ? d.generateHtml : d.gifInterlaced) = *on;
  } else if (name == QStringLiteral("przezroczysty")) {
    // "nie", in any case, turns transparency off. Any other value must be a colour QColor accepts,
    // such as "#00FF00" or a colour name, and it turns transparency on with that colour.
    if (value.toLower() == QStringLiteral("nie")) {
      d.gifTransparent = false;
    } else {
      const QColor colour(value);
      if (!colour.isValid()) {
        r.error = wrongValue(name, value) + QStringLiteral(" Podaj kolor #RRGGBB albo nie.");
        return false;
      }
      d.gifTransparent = true;
      d.gifTransparentColor = colour;
    }
  } else if (name == QStringLiteral("katalog")) {
    d.folder = value;
  } else {
    r.error = QStringLiteral("Nieznana opcja --%1. Opis opcji: drelko --help").arg(name);
    return false;
  }
  return true;
}

}  // namespace

// Scans the whole command line, so --batch or a help flag anywhere selects this mode. A form with
// "=", such as "--batch=1", does not match.
bool wantsBatch(const QStringList& arguments) {
  for (const QString& a : arguments)
    if (a == QStringLiteral("--batch") || a == QStringLiteral("--help") ||
        a == QStringLiteral("-h") || a == QStringLiteral("--pomoc"))
      return true;
  return false;
}

BatchRequest parseBatchArguments(const QStringList& arguments) {
  BatchRequest r;
  // Defaults set before any option is read: images go to the current directory, and the design
  // starts with no links.
  r.design.folder = QDir::currentPath();
  r.design.links.clear();
  bool textsGiven = false, linksGiven = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h") ||
        arg == QStringLiteral("--pomoc")) {
      r.help = true;
      continue;
    }
    if (arg == QStringLiteral("--batch")) {
      r.batch = true;
      continue;
    }
    // Every argument other than --batch and the help flags must be an option. A value standing
    // alone fails here.
    if (!arg.startsWith(QStringLiteral("--"))) {
      r.error = QStringLiteral("Nieoczekiwany argument „%1”. Opis opcji: drelko --help").arg(arg);
      return r;
    }
    // "--format=gif" splits at the first "=" into the name "format" and the value "gif", and
    // "--napis=a=b" gives the value "a=b". "--format gif" takes the next argument as the value,
    // even when it starts with "--".
    QString name = arg.mid(2), value;
    const int eq = name.indexOf(QLatin1Char('='));
    if (eq >= 0) {
      value = name.mid(eq + 1);
      name.truncate(eq);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      r.error = QStringLiteral("Opcja --%1 wymaga wartości.").arg(name);
      return r;
    }
    if (!applyOption(r, name, value, &textsGiven, &linksGiven)) return r;
  }
  // When help was asked for, the checks below are skipped. An error found in the loop has already
  // returned.
  if (r.help) return r;
  if (!textsGiven) {
    r.error = QStringLiteral("Nie podano napisów przycisków (--napis lub --napisy).");
    return r;
  }
  // Counts the background files actually given. One or two of the three are refused, and all three
  // are refused when --wzor also set a pattern.
  const int custom = int(std::count_if(r.backgroundFiles.begin(), r.backgroundFiles.end(),
                                       [](const QString& f) { return !f.isEmpty(); }));
  if (custom != 0 && custom != kStateCount)
    r.error = QStringLiteral("Własne tło wymaga trzech obrazów: --tlo1, --tlo2 i --tlo3.");
  else if (custom != 0 && r.pattern >= 0)
    r.error = QStringLiteral("Podaj albo --wzor, albo własne tła --tlo1, --tlo2, --tlo3.");
  return r;
}

QString batchHelpText() {
  return QStringLiteral(
      "Drelko – generator przycisków\n"
      "\n"
      "Użycie:\n"
      "  drelko                  okno programu\n"
      "  drelko --batch OPCJE    przyciski bez okna (tryb wsadowy)\n"
      "  drelko --help           ten opis\n"
      "\n"
      "Tryb wsadowy robi to samo co przycisk generowania w oknie: dla każdego napisu\n"
      "i każdego wybranego stanu zapisuje obraz NAPIS-sK.rozszerzenie, a potem stronę\n"
      "_guziki.html. Każdy zapisany plik jest wypisywany w osobnym wierszu. Przy błędzie\n"
      "program wypisuje komunikat i kończy się kodem różnym od zera (1 – błąd zapisu,\n"
      "2 – błędne opcje); pliki zapisane wcześniej zostają.\n"
      "Wartość opcji podaje się po spacji albo po znaku =, np. --format=gif.\n"
      "\n"
      "Napisy i adresy:\n"
      "  --napis TEKST           napis przycisku; opcję można powtarzać\n"
      "  --napisy PLIK           plik z napisami, jeden w wierszu (UTF-8 albo Windows-1250)\n"
      "  --adres ADRES           adres odnośnika kolejnego przycisku; można powtarzać\n"
      "  --adresy PLIK           plik z adresami, jeden w wierszu\n"
      "  Napis jest też nazwą pliku: nie może być pusty ani zawierać znaku /.\n"
      "  Przyciski bez adresu dostają pusty odnośnik.\n"
      "\n"
      "Tło:\n"
      "  --wzor NR               wzór od 0 do 28 (domyślnie 12, „Kosmos”)\n"
      "  --tlo1 OBRAZ --tlo2 OBRAZ --tlo3 OBRAZ\n"
      "                          własne tła stanów 1, 2 i 3 (BMP, JPG, GIF lub PNG)\n"
      "\n"
      "Czcionka – bez numeru dla wszystkich stanów, z numerem 1–3 tylko dla tego stanu\n"
      "(np. --kolor2 #FFFF00 zmienia kolor napisu pod myszą):\n"
      "  --font NAZWA            nazwa czcionki (domyślnie Arial)\n"
      "  --rozmiar PUNKTY        rozmiar w punktach (domyślnie 8)\n"
      "  --kolor KOLOR           kolor #RRGGBB albo nazwa (domyślnie #00FF00)\n"
      "  --styl LITERY           b – pogrubiony, i – kursywa, u – podkreślony,\n"
      "                          s – przekreślony; pusty napis \"\" – bez stylu\n"
      "  --poziomo lewo|prawo|srodek   wyrównanie poziome (domyślnie srodek)\n"
      "  --pionowo gora|dol|srodek     wyrównanie pionowe (domyślnie srodek)\n"
      "\n"
      "Zapis:\n"
      "  --katalog KATALOG       katalog na przyciski (domyślnie bieżący)\n"
      "  --format bmp|jpg|gif    format obrazów (domyślnie bmp)\n"
      "  --stany CYFRY           stany do wygenerowania, np. 13 (domyślnie 123)\n"
      "  --jakosc 0-100          jakość plików JPEG (domyślnie 100)\n"
      "  --przeplot tak|nie      GIF z przeplotem (domyślnie tak)\n"
      "  --przezroczysty KOLOR|nie   kolor przeźroczysty w GIF (domyślnie nie)\n"
      "  --html tak|nie          zapis strony _guziki.html (domyślnie tak)\n"
      "\n"
      "Przykład:\n"
      "  drelko --batch --napis Start --napis Kontakt --adres index.html \\\n"
      "         --adres kontakt.html --wzor 16 --format gif --stany 13 --katalog guziki\n");
}

int runBatch(const QStringList& arguments, const QString& dataFolder, QTextStream& out,
             QTextStream& err) {
  BatchRequest request = parseBatchArguments(arguments);
  // Help wins over any error in the request: the help text is printed and 0 returned.
  if (request.help) {
    out << batchHelpText() << Qt::flush;
    return 0;
  }
  if (!request.error.isEmpty()) {
    err << request.error << Qt::endl;
    // Code 2 marks a bad command line. The failures below return 1.
    return 2;
  }
  ButtonDesign& design = request.design;
  // parseBatchArguments refuses one or two background files, so a first file here means all three
  // were given.
  if (!request.backgroundFiles[0].isEmpty()) {
    for (int k = 0; k < kStateCount; ++k) {
      QString error;
      const QImage picture = readPicture(request.backgroundFiles[k], &error);
      if (picture.isNull()) {
        err << error << Qt::endl;
        return 1;
      }
      // Each picture is converted to RGB32. The first unreadable one stops the run with its
      // message and code 1.
      design.backgrounds[k] = picture.convertToFormat(QImage::Format_RGB32);
    }
  } else {
    design.backgrounds =
        PatternLibrary(dataFolder).pattern(request.pattern >= 0 ? request.pattern : kInitialPattern);
  }
  const QFileInfo folder(design.folder);
  if (!folder.isDir()) {
    // A path that exists but is not a folder gets a different message from a path that does not
    // exist.
    err << (folder.exists()
                ? QStringLiteral("%1 to plik, nie katalog.")
                : QStringLiteral("Katalog %1 nie istnieje."))
               .arg(QDir::toNativeSeparators(design.folder))
        << Qt::endl;
    return 1;
  }
  PrintingObserver observer(out);
  // The observer prints paths while the generation runs, before any error carried in result is
  // printed.
  const GenerationResult result = generateButtons(design, QtTextMeasurer(), &observer);
  if (!result.ok) {
    err << result.error << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace drelko
