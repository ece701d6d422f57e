#pragma once
// "kalendarz" (`Tkalendarz`): a month calendar whose weeks start on Monday, a year with "<<"
// and ">>", the month numbers, and six forms of the chosen date; "&Wstaw" inserts the chosen
// form after the selection.
#include <QDate>

#include "experts/expert_controls.h"

class QButtonGroup;
class QCalendarWidget;
class QLabel;
class QRadioButton;

class CalendarDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit CalendarDialog(const QDate& today, QWidget* parent = nullptr);

  QDate date() const;
  void setDate(const QDate& date);
  // "<<" and ">>".
  void moveYears(int years);
  // A click on a month number.
  void setMonth(int month);

  // 0 to 5: the entry of "Format" that is chosen.
  int format() const;
  void setFormat(int index);
  // The text "&Wstaw" inserts.
  QString text() const;

  QCalendarWidget* calendarWidget() const { return m_calendar; }
  QLabel* yearLabel() const { return m_year; }
  QRadioButton* formatButton(int index) const;

private:
  void refresh();

  QCalendarWidget* m_calendar;
  QLabel* m_year;
  QButtonGroup* m_formats;
};
