#pragma once
// The calendar's six forms of a date, with Polish month and weekday names.
#include <QDate>
#include <QStringList>

namespace calendar {

// "Styczeń" … "Grudzień".
const QStringList& monthNames();
// "Niedziela", "Poniedziałek", … "Sobota": from Sunday.
const QStringList& weekdayNames();

// The six entries of "Format", numbers without leading zeros:
// 5.3.2001 / 2001.3.5 / 5 Marzec 2001 / Poniedziałek, 5.3.2001 / 5 Marzec 2001, Poniedziałek /
// Poniedziałek, 5 Marzec 2001.
QStringList formats(const QDate& date);

// The same day in another month or year; a day the month lacks becomes its last day.
QDate withMonth(const QDate& date, int month);
QDate withYear(const QDate& date, int year);

}  // namespace calendar
