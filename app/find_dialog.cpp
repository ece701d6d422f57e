/*
 * Builds a small non-modal dialog with a text field and a match-case box beside a column of
 * buttons, and exposes both values through getters and setters. The dialog searches nothing
 * itself: the next button runs onFindNext and any hide runs onClosed, each only when set.
 */
#include "app/find_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/search_dialog_parts.h"

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dialogZnajdz"));
  setWindowTitle(QStringLiteral("Znajdź"));
  setModal(false);
  auto* layout = new QHBoxLayout(this);
  // A fixed size constraint makes the window take exactly its layout's size hint, so the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* fields = new QFormLayout;
  m_text = searchdialog::addSearchedText(fields);
  m_matchCase = searchdialog::addMatchCase(fields);
  layout->addLayout(fields);
  auto* buttons = new QVBoxLayout;
  m_findNext = searchdialog::addButton(buttons, QStringLiteral("Znajdź &następny"), "znajdzNastepny");
  m_findNext->setDefault(true);
  QPushButton* cancel = searchdialog::addButton(buttons, QStringLiteral("Anuluj"), "anuluj");
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(m_findNext, &QPushButton::clicked, this, [this] { searchdialog::runIfSet(onFindNext); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString FindDialog::text() const { return m_text->text(); }
void FindDialog::setText(const QString& text) { m_text->setText(text); }
bool FindDialog::matchCase() const { return m_matchCase->isChecked(); }
void FindDialog::setMatchCase(bool on) { m_matchCase->setChecked(on); }

void FindDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // Runs after the base handler on every hide, so the cancel button, Escape and the window's close
  // box all reach onClosed.
  searchdialog::runIfSet(onClosed);
}
