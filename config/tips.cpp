/*
 * Holds the fixed tip texts and the rules for the memory file. start reads the position and the
 * tick from the file, next and previous walk the list with wrap-around, and finish writes or
 * deletes the file. The file is read only by start and written only by finish, so between them the
 * position lives in the caller.
 */
#include "config/tips.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "common/file_error.h"
#include "common/text_file.h"

#include <cerrno>
#include <unistd.h>

namespace tips {

const QStringList& texts() {
  // Built on the first call and kept for the life of the program. The tip window indexes it by
  // position.
  static const QStringList list = {
      QStringLiteral("Naciśnięcie klawisz F1 przeniesie Cię do pomocy do programu"),
      QStringLiteral("Naciskając Ctrl+Shift i cyfrę 0-9 można zdefiniować zakładki w tekście. Do "
                     "zdefiniowanej zakładki można w każdej chwili wrócić naciskając Ctrl+cyfrę "
                     "oznaczająca numer zakładki (0-9). "),
      QStringLiteral("Paski narzędziowe można swobodnie przemieszczać po ekranie łapiąc myszą ich "
                     "krawędź i ustawiając pasek tam, gdzie chcemy. "),
      QStringLiteral("Klikając prawym przyciskiem myszki na liście plików ukazuje się podręczne "
                     "menu z kilkoma użytecznymi opcjami, jak np.wstawienie pliku jako odnośnik."),
      QStringLiteral("Przyciski z zakładki \"Tekst\" działają w ten sposób, że polecenie przez nie "
                     "wykonywane dotyczy aktualnie zaznaczonego tekstu. Jeżeli więc zaznaczymy "
                     "fragment tekstu w klikniemy na przycisku np. B, to zaznaczony tekst otoczony "
                     "zostanie znacznikami pogrubienia. "),
      QStringLiteral("Aby reedytować znacznik, należy: -zaznaczyć go np. klikając na nim "
                     "dwukrotnie -kliknąć przycisk reedycji lub użyć skrótu dla reedycji "
                     "(domyślnie CTRL+SHIFT+E) -zmienić istotne dla nas opcje i wcisnąć przycisk "
                     "\"WSTAW\" "),
      QStringLiteral("Korzystając z zakładki \"Listy\" masz dostęp do listy elementów, do której "
                     "możesz wczytać z pliku swoje ulubione znaczniki, lub wybrać gotowe zestawy "
                     "uśmieszków, tagów ASP oraz Cold Fusion."),
      QStringLiteral("W menu \"Opcje\" znajduje się wiele interesujących pozycji - np. zmiana "
                     "sposobu kodowania znaków."),
      QStringLiteral("Korzystając z zakładki \"Projekt\" możesz dokonywać takich operacji jak "
                     "zmiana sposobu kodowania znaków i kopiowanie do wybrango katalogu dla "
                     "wszystkich plików projektu jednym kliknięciem myszki."),
      QStringLiteral("Dzięki opcji \"Konfiguracja\" w menu \"Opcje\" możesz skonfigurować skróty "
                     "klawiszowe i wiele innych elementów programu."),
      QStringLiteral("Zajrzyj czasem na stronę programu (menu \"Pomoc\", polecenie \"Vorna WWW\"): "
                     "znajdziesz tam nowsze wersje programu, nowe wtyczki i odpowiedzi na "
                     "najczęstsze pytania."),
  };
  return list;
}

Start start(const QString& path, int randomPosition) {
  Start s;
  if (QFileInfo::exists(path)) {
    s.ticked = true;
    const QStringList lines = textfile::readLines(path);
    bool ok = false;
    // Spaces around the number are trimmed. An empty file, or a first line such as "abc", gives
    // position 0.
    const int value = lines.isEmpty() ? 0 : lines.first().trimmed().toInt(&ok);
    s.position = ok ? value : 0;
  } else {
    s.position = randomPosition;
  }
  // Catches both a stored position past the list and a random position out of range. For example,
  // a first line of "12" with eleven tips gives tip 0.
  if (s.position < 0 || s.position >= texts().size()) s.position = 0;
  return s;
}

// bounded takes an exclusive upper limit, so with eleven tips this yields 0 to 9 and never the
// last tip.
int randomPosition() { return int(QRandomGenerator::global()->bounded(int(texts().size()) - 1)); }

// Wraps around: with eleven tips next(10) is 0, and previous(0) is 10.
int next(int position) { return position + 1 >= texts().size() ? 0 : position + 1; }

int previous(int position) { return position <= 0 ? int(texts().size()) - 1 : position - 1; }

bool finish(const QString& path, int position, bool ticked, QString* error) {
  if (ticked)
    return textfile::writeLines(path, {QString::number(position + 1), QStringLiteral("t")}, error);
  // When there is no file, nothing needs deleting and the call succeeds.
  if (!QFileInfo::exists(path)) return true;
  // errno is read immediately after unlink fails, before another call can change it.
  if (::unlink(QFile::encodeName(path).constData()) == 0) return true;
  if (error) *error = fileerror::cannotDelete(path, fileerror::reason(errno));
  return false;
}

}  // namespace tips
