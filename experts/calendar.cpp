/*
 * Formats a date six ways with Polish names, and moves a date to another month or year while
 * keeping its day where it fits.
 */
#include "experts/calendar.h"

namespace calendar {

const QStringList& monthNames() {
  static const QStringList names{
      QStringLiteral("Styczeń"),  QStringLiteral("Luty"),      QStringLiteral("Marzec"),
      QStringLiteral("Kwiecień"), QStringLiteral("Maj"),       QStringLiteral("Czerwiec"),
      QStringLiteral("Lipiec"),   QStringLiteral("Sierpień"),  QStringLiteral("Wrzesień"),
      QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
  return names;
}

const QStringList& weekdayNames() {
  static const QStringList names{QStringLiteral("Niedziela"), QStringLiteral("Poniedziałek"),
                                 QStringLiteral("Wtorek"),    QStringLiteral("Środa"),
                                 QStringLiteral("Czwartek"),  QStringLiteral("Piątek"),
                                 QStringLiteral("Sobota")};
  return names;
}

QStringList formats(const QDate& date) {
  // An invalid date still gives six entries, all empty, so callers can index 0 to 5 without
  // checks.
  if (!date.isValid()) return QStringList(6, QString());
  const QString day = QString::number(date.day());
  const QString month = QString::number(date.month());
  const QString year = QString::number(date.year());
  // Qt counts Monday as 1 and Sunday as 7.
  const QString weekday = weekdayNames().at(date.dayOfWeek() % 7);
  const QString numeric = day + QLatin1Char('.') + month + QLatin1Char('.') + year;
  const QString named = day + QLatin1Char(' ') + monthNames().at(date.month() - 1) +
                        QLatin1Char(' ') + year;
  return {numeric,
          year + QLatin1Char('.') + month + QLatin1Char('.') + day,
          named,
          weekday + QStringLiteral(", ") + numeric,
          named + QStringLiteral(", ") + weekday,
          weekday + QStringLiteral(", ") + named};
}

QDate withMonth(const QDate& date, int month) {
  // An impossible month, such as 13, makes the first of that month invalid, and the date is
  // returned unchanged.
  const QDate first(date.year(), month, 1);
  if (!first.isValid()) return date;
  // For 31 January 2001 and month 2, February 2001 has 28 days, so the result is 28 February 2001.
  return QDate(date.year(), month, qMin(date.day(), first.daysInMonth()));
}

QDate withYear(const QDate& date, int year) {
  const QDate first(year, date.month(), 1);
  if (!first.isValid()) return date;
  // For 29 February 2000 and year 2001, February 2001 has 28 days, so the result is 28 February
  // 2001.
  return QDate(year, date.month(), qMin(date.day(), first.daysInMonth()));
}

}  // namespace calendar
