/*
 * Builds the modal "O programie" dialog as a two-column grid of bold headings and word-wrapped
 * text, with three HoverLabel lines underneath. Clicks on the e-mail and web lines go to the
 * DesktopServices the dialog was given, and a click on "Wróć" closes it. The dark blue palette is
 * set on the dialog itself, so the plain labels added to it later show its white text.
 */
#include "config/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "config/contact.h"
#include "common/desktop_services.h"
#include "config/hover_label.h"

namespace {
// Makes a bold copy of the label's own font, so the heading keeps the size the style gives it.
QLabel* heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

// Word wrap lets the long paragraphs break inside the fixed dialog width instead of making the
// dialog wider.
QLabel* body(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}
}  // namespace

AboutBox::AboutBox(DesktopServices& desktop, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm16a"));
  setWindowTitle(QStringLiteral("O programie"));
  setModal(true);
  // Light text on a dark blue ground: the contact lines are yellow at rest and red under the
  // mouse, "Wróć" white and red.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0x10, 0x20, 0x6a));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);

  m_email = new HoverLabel(contact::kEmail, Qt::red, Qt::yellow);
  m_email->setObjectName(QStringLiteral("email"));
  m_web = new HoverLabel(contact::kWebUrl, Qt::red, Qt::yellow);
  m_web->setObjectName(QStringLiteral("www"));
  m_back = new HoverLabel(QStringLiteral("Wróć"), Qt::red, Qt::white);
  m_back->setObjectName(QStringLiteral("wroc"));
  // The back line is bold and three points larger than the default font, so it reads as the
  // dialog's only button.
  QFont backFont = m_back->font();
  backFont.setBold(true);
  backFont.setPointSize(backFont.pointSize() + 3);
  m_back->setFont(backFont);

  auto* grid = new QGridLayout;
  int row = 0;
  // Rows are counted with row++. A line that spans both columns (arguments 1, 2) uses a whole row.
  // A heading and value pair shares one row and moves on only after the value, so a row added
  // anywhere shifts the rows below it.
  grid->addWidget(heading(QStringLiteral("Informacje o programie:")), row++, 0, 1, 2);
  grid->addWidget(body(QStringLiteral("VORNA - edytor do ręcznego pisania stron WWW, z ekspertami, "
                                      "słownikiem znaczników i biblioteką skryptów.")),
                  row++, 0, 1, 2);
  grid->addWidget(heading(QStringLiteral("Autor:")), row, 0);
  grid->addWidget(body(QStringLiteral("Zespół programu VORNA")), row++, 1);
  grid->addWidget(heading(QStringLiteral("Wersja:")), row, 0);
  grid->addWidget(body(QStringLiteral("3.2")), row++, 1);
  grid->addWidget(heading(QStringLiteral("Data:")), row, 0);
  grid->addWidget(body(QStringLiteral("03.12.1999")), row++, 1);
  grid->addWidget(heading(QStringLiteral("Email:")), row, 0);
  grid->addWidget(m_email, row++, 1);
  grid->addWidget(heading(QStringLiteral("WWW:")), row, 0);
  grid->addWidget(m_web, row++, 1);
  grid->addWidget(heading(QStringLiteral("Licencja")), row++, 0, 1, 2);
  grid->addWidget(body(QStringLiteral("Program jest darmowy: możesz go używać, kopiować i rozdawać "
                                      "bez opłat, pod warunkiem że nie zmieniasz jego plików. "
                                      "Autorzy nie odpowiadają za szkody wynikłe z jego użycia.")),
                  row++, 0, 1, 2);
  grid->addWidget(heading(QStringLiteral("Pozdrowienia i serdeczne podziękowania:")), row++, 0, 1, 2);
  grid->addWidget(body(QStringLiteral("wszystkim, którzy testowali kolejne wersje, zgłaszali błędy, "
                                      "podsuwali pomysły i pisali wtyczki.")),
                  row++, 0, 1, 2);
  // Only the value column stretches, so the headings keep their natural width at the left.
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(m_back, 0, Qt::AlignHCenter);

  // The lambdas capture a pointer to the DesktopServices and not the dialog, so that object must
  // outlive every click. Using `this` as the context object ends the connections together with the
  // dialog.
  DesktopServices* services = &desktop;
  // The e-mail line shows kEmail but opens kMailUrl.
  connect(m_email, &HoverLabel::clicked, this, [services] { services->openUrl(QUrl(contact::kMailUrl)); });
  connect(m_web, &HoverLabel::clicked, this, [services] { services->openUrl(QUrl(contact::kWebUrl)); });
  connect(m_back, &HoverLabel::clicked, this, &QDialog::accept);
  // The fixed width is what the word-wrapped body labels break against.
  setFixedWidth(440);
}
