/*
 * Builds a one-page calendar dialog from a year row, twelve month buttons, a QCalendarWidget and
 * six format radio buttons. The calendar's selected date is the only state kept. setDate selects a
 * date, turns the page to it and calls refresh, which updates the year label, the pressed month
 * and the six texts. "<<", ">>", the month buttons and the calendar's own paging all go through
 * setDate. text() returns the chosen form of the date.
 */
#include "experts/calendar_dialog.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "experts/calendar.h"

CalendarDialog::CalendarDialog(const QDate& today, QWidget* parent)
    : ExpertWindow(QStringLiteral("Tkalendarz"), QStringLiteral("kalendarz"), parent) {
  cancelButton()->setText(QStringLiteral("&Anuluj"));
  cancelButton()->setObjectName(QStringLiteral("anuluj"));

  QVBoxLayout* pageLayout = addPage(QStringLiteral("kalendarz"), QStringLiteral("kalendarz"));
  // With a single page, the tab bar would show only one tab, so it is hidden.
  tabs()->tabBar()->hide();
  QWidget* page = pageLayout->parentWidget();

  auto* back = new QToolButton(page);
  back->setObjectName(QStringLiteral("rokWstecz"));
  back->setText(QStringLiteral("<<"));
  back->setToolTip(QStringLiteral("Rok wcześniej"));
  m_year = new QLabel(page);
  m_year->setObjectName(QStringLiteral("rok"));
  m_year->setAlignment(Qt::AlignCenter);
  QFont bold = m_year->font();
  bold.setBold(true);
  m_year->setFont(bold);
  auto* forward = new QToolButton(page);
  forward->setObjectName(QStringLiteral("rokDalej"));
  forward->setText(QStringLiteral(">>"));
  forward->setToolTip(QStringLiteral("Rok później"));
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(back);
  yearRow->addWidget(m_year, 1);
  yearRow->addWidget(forward);
  pageLayout->addLayout(yearRow);

  auto* months = new QHBoxLayout;
  months->setSpacing(2);
  for (int m = 1; m <= 12; ++m) {
    auto* button = new QToolButton(page);
    button->setObjectName(QStringLiteral("miesiac%1").arg(m));
    button->setText(QString::number(m));
    button->setToolTip(calendar::monthNames().at(m - 1));
    button->setAutoRaise(true);
    // The month shown stays pressed.
    button->setCheckable(true);
    // Auto-exclusive buttons in the same parent uncheck one another, so only one month stays
    // pressed.
    button->setAutoExclusive(true);
    months->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, m] { setMonth(m); });
  }
  pageLayout->addLayout(months);

  m_calendar = new QCalendarWidget(page);
  m_calendar->setObjectName(QStringLiteral("miesiac"));
  m_calendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
  m_calendar->setFirstDayOfWeek(Qt::Monday);
  // The calendar's own header is hidden, since the year row and the month buttons above take its
  // place.
  m_calendar->setNavigationBarVisible(false);
  m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // These limits clamp any selected date into years 1 to 9999.
  m_calendar->setMinimumDate(QDate(1, 1, 1));
  m_calendar->setMaximumDate(QDate(9999, 12, 31));
  pageLayout->addWidget(m_calendar);

  auto* formatBox = new QGroupBox(QStringLiteral("Format"), page);
  formatBox->setObjectName(QStringLiteral("format"));
  auto* formatLayout = new QVBoxLayout(formatBox);
  // The button ids 0 to 5 are the indexes into calendar::formats, which is how format() and text()
  // pick an entry.
  m_formats = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    auto* radio = new QRadioButton(formatBox);
    radio->setObjectName(QStringLiteral("format%1").arg(i + 1));
    m_formats->addButton(radio, i);
    formatLayout->addWidget(radio);
  }
  m_formats->button(0)->setChecked(true);
  pageLayout->addWidget(formatBox);

  connect(back, &QToolButton::clicked, this, [this] { moveYears(-1); });
  connect(forward, &QToolButton::clicked, this, [this] { moveYears(1); });
  // Clicking a day changes the selection, which updates the label and the forms.
  connect(m_calendar, &QCalendarWidget::selectionChanged, this, &CalendarDialog::refresh);
  // The calendar's own paging (Page Up and Down, or the keys past a month's end) moves the shown
  // month; the chosen day follows so that the year label and the forms stay with what is shown.
  connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    const QDate d = date();
    // setDate turns the page itself, which emits this signal again. Once the page matches the
    // date, the check stops the loop.
    if (d.year() != year || d.month() != month)
      setDate(calendar::withMonth(calendar::withYear(d, year), month));
  });

  // An invalid date, such as a default QDate, falls back to the system's current date.
  setDate(today.isValid() ? today : QDate::currentDate());
}

QDate CalendarDialog::date() const { return m_calendar->selectedDate(); }

void CalendarDialog::setDate(const QDate& date) {
  m_calendar->setSelectedDate(date);
  // The page is read back from selectedDate rather than the argument, because the calendar may
  // have clamped the date to its range.
  m_calendar->setCurrentPage(m_calendar->selectedDate().year(), m_calendar->selectedDate().month());
  // Called directly because selectionChanged does not fire when the same date is set again, yet
  // the controls must still show it.
  refresh();
}

void CalendarDialog::moveYears(int years) {
  const QDate d = date();
  // For example, 29 February 2000 with +1 becomes 28 February 2001.
  setDate(calendar::withYear(d, d.year() + years));
}

void CalendarDialog::setMonth(int month) { setDate(calendar::withMonth(date(), month)); }

// Returns -1 if no button is checked. The constructor checks the first one, so a fresh dialog
// returns 0.
int CalendarDialog::format() const { return m_formats->checkedId(); }

void CalendarDialog::setFormat(int index) {
  // An index with no button, such as 6 or -1, changes nothing.
  if (QAbstractButton* b = m_formats->button(index)) b->setChecked(true);
}

QRadioButton* CalendarDialog::formatButton(int index) const {
  return qobject_cast<QRadioButton*>(m_formats->button(index));
}

QString CalendarDialog::text() const {
  const QStringList forms = calendar::formats(date());
  const int i = format();
  // Any index outside the list gives an empty string, so nothing is inserted.
  return i >= 0 && i < forms.size() ? forms[i] : QString();
}

void CalendarDialog::refresh() {
  const QDate d = date();
  m_year->setText(QString::number(d.year()));
  // The button is found by the object name set in the constructor, so that name and this pattern
  // must stay the same.
  if (auto* month = findChild<QToolButton*>(QStringLiteral("miesiac%1").arg(d.month())))
    month->setChecked(true);
  const QStringList forms = calendar::formats(d);
  // The radio buttons show the six forms of the current date, so their texts change with each
  // selection.
  for (int i = 0; i < 6; ++i) m_formats->button(i)->setText(forms[i]);
}
