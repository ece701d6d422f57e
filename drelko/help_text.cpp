/*
 * Holds the fixed Polish texts of the help page and the "Extra" page as function-local static
 * lists, so each is built once, on the first call, and every caller gets a reference to that same
 * list.
 */
#include "drelko/help_text.h"

namespace drelko {

const QStringList& helpLines() {
  // Each entry is one line of text; an empty QString is a blank line between paragraphs. Several
  // lines keep a trailing space exactly as written.
  static const QStringList lines{
      QStringLiteral("Jak zrobić przycisk?"),
      QStringLiteral("-----------------------------"),
      QStringLiteral("Tworzenie przycisków nie musi być meczące. Z tym programem to naprawdę "),
      QStringLiteral("zabawa, o czym sam się zaraz przekonasz."),
      QString(),
      QStringLiteral("Na początek wybierz wzór przycisku  ->WZÓR"),
      QString(),
      QStringLiteral("Następnie wpisz listę napisów klikając na przycisku ->NAPISY. "),
      QStringLiteral("Wybierając numer napisu z listy możesz natychmiast podejrzeć"),
      QStringLiteral("wyniki. Każdemu przyciskowi możesz przyporządkować adres odnośnika,"),
      QStringLiteral("do którego będzie on przenosił internautę."),
      QString(),
      QStringLiteral("Możesz jeszcze ustalić wygląd czcionki dla każdego z trzech stanów "),
      QStringLiteral("przycisku, osobno -> FONT 1, FONT 2, FONT 3"),
      QString(),
      QStringLiteral("Możesz również sam pomalować przyciski  ->EXTRA"),
      QString(),
      QStringLiteral("Teraz ustal tylko katalog w którym program ma zapisać utworzone przyciski , "),
      QStringLiteral("format zapisu- JPG, GIF lub BMP i czy program ma generować kod HTML"),
      QStringLiteral("przykładowej strony pokazującej działanie przycisków."),
      QString(),
      QStringLiteral("A teraz ->GENERUJ.")};
  return lines;
}

const QStringList& extraInstructionLines() {
  // Nine short fragments, two per source row. The wrapping comes from the list itself, one
  // fragment per entry, and not from any layout.
  static const QStringList lines{
      QStringLiteral("EXTRA"),          QStringLiteral("Możesz namalować "),
      QStringLiteral("na przycisku"),   QStringLiteral("wybrany wzorek, "),
      QStringLiteral("np. śnieżynkę."), QStringLiteral("Wzorek może mieć"),
      QStringLiteral("kolor zaprojektowany"), QStringLiteral("przeze mnie, "),
      QStringLiteral("lub przez Ciebie.")};
  return lines;
}

}  // namespace drelko
