/*
 * Builds the non-modal find-and-replace dialog and gives its three inputs plain getters and
 * setters. The constructor puts a form column (searched text, replacement, match-case box) beside
 * a column of four buttons, and takes the parts both search dialogs share from
 * search_dialog_parts.h. Find next, Replace and Replace all forward to the public std::function
 * members through runIfSet, so a click does nothing until the owner assigns the matching callback.
 * Cancel only closes the dialog, and the field contents stay for the next time it is shown.
 */
#include "app/replace_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/search_dialog_parts.h"

ReplaceDialog::ReplaceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dialogZamien"));
  setWindowTitle(QStringLiteral("Znajdź i zastąp"));
  setModal(false);
  auto* layout = new QHBoxLayout(this);
  // SetFixedSize makes the dialog take its layout's size hint and stay at it, so the user cannot
  // resize it and it follows any later change to its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* fields = new QFormLayout;
  m_text = searchdialog::addSearchedText(fields);
  m_replacement = new QLineEdit;
  m_replacement->setObjectName(QStringLiteral("zamiennik"));
  fields->addRow(QStringLiteral("Zamień &na:"), m_replacement);
  m_matchCase = searchdialog::addMatchCase(fields);
  layout->addLayout(fields);
  auto* buttons = new QVBoxLayout;
  QPushButton* findNext = searchdialog::addButton(buttons, QStringLiteral("Znajdź &następny"), "znajdzNastepny");
  // As the default button, Find next is the one Enter presses from either text field, instead of
  // Replace or Replace all.
  findNext->setDefault(true);
  QPushButton* replace = searchdialog::addButton(buttons, QStringLiteral("Za&mień"), "zamien");
  QPushButton* replaceAll = searchdialog::addButton(buttons, QStringLiteral("Zamień &wszystko"), "zamienWszystko");
  QPushButton* cancel = searchdialog::addButton(buttons, QStringLiteral("Anuluj"), "anuluj");
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(findNext, &QPushButton::clicked, this, [this] { searchdialog::runIfSet(onFindNext); });
  connect(replace, &QPushButton::clicked, this, [this] { searchdialog::runIfSet(onReplace); });
  connect(replaceAll, &QPushButton::clicked, this, [this] { searchdialog::runIfSet(onReplaceAll); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString ReplaceDialog::text() const { return m_text->text(); }
void ReplaceDialog::setText(const QString& text) { m_text->setText(text); }
QString ReplaceDialog::replacement() const { return m_replacement->text(); }
void ReplaceDialog::setReplacement(const QString& text) { m_replacement->setText(text); }
bool ReplaceDialog::matchCase() const { return m_matchCase->isChecked(); }
void ReplaceDialog::setMatchCase(bool on) { m_matchCase->setChecked(on); }
