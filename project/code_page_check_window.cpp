/*
 * Builds a list of code-page findings, one row per finding of each checked file, and passes a
 * chosen row back to the caller's opener. The constructor fills the tree and stores each row's
 * full path and line under two custom roles. It then connects the "Przejdź" button and item
 * activation to openItem, which reads those roles back, so a row needs nothing else to be opened.
 * The summary label counts files and findings over all checks, independently of the rows.
 */
#include "project/code_page_check_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The full path and the line live on column 0 of each item, so the shown text can be cut to the
// file name without losing where to go.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;
}  // namespace

CodePageCheckWindow::CodePageCheckWindow(const QList<codepage::FileCheck>& checks,
                                         Opener opener, QWidget* parent)
    : QDialog(parent), m_opener(std::move(opener)) {
  setObjectName(QStringLiteral("SprawdzStroneKodowa"));
  setWindowTitle(QStringLiteral("Sprawdź stronę kodową"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("wyniki"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setHeaderLabels(
      {QStringLiteral("Plik"), QStringLiteral("Wiersz"), QStringLiteral("Uwaga")});
  for (const codepage::FileCheck& file : checks) {
    for (const codepage::Finding& finding : file.check.findings) {
      auto* item = new QTreeWidgetItem(m_list);
      // A path whose file-name part is empty (empty, or ending in a separator) is shown as
      // written; otherwise only the name is shown and the full path goes in the tooltip.
      item->setText(0, QFileInfo(file.path).fileName().isEmpty() ? file.path
                                                                  : QFileInfo(file.path).fileName());
      item->setToolTip(0, file.path);
      item->setText(1, finding.line > 0 ? QString::number(finding.line) : QString());
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
      item->setText(2, finding.text);
      item->setToolTip(2, finding.text);
      item->setData(0, kPathRole, file.path);
      item->setData(0, kLineRole, finding.line);
    }
  }
  m_list->header()->setStretchLastSection(true);
  m_list->resizeColumnToContents(0);
  m_list->resizeColumnToContents(1);
  // Selecting the first row gives "Przejdź" a target at once; with no findings currentItem stays
  // null and openItem returns early.
  if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));
  layout->addWidget(m_list, 1);

  m_summary = new QLabel(summary(checks) +
                             QStringLiteral("   Dwukrotne kliknięcie uwagi otwiera stronę w tym "
                                            "wierszu."),
                         this);
  m_summary->setObjectName(QStringLiteral("podsumowanie"));
  m_summary->setWordWrap(true);
  layout->addWidget(m_summary);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* open = buttons->addButton(QStringLiteral("&Przejdź"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(open, &QPushButton::clicked, this, [this] { openItem(m_list->currentItem()); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Enter and a double click on a finding both end here.
  connect(m_list, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { openItem(item); });
  resize(760, 380);
}

// Counts every file, including those without findings, and all of their findings: two files with 3
// and 4 findings give "Stron: 2, uwag: 7.".
QString CodePageCheckWindow::summary(const QList<codepage::FileCheck>& checks) {
  qsizetype findings = 0;
  for (const codepage::FileCheck& c : checks) findings += c.check.findings.size();
  return QStringLiteral("Stron: %1, uwag: %2.").arg(checks.size()).arg(findings);
}

void CodePageCheckWindow::openItem(const QTreeWidgetItem* item) {
  // Without an item or an opener nothing happens; for a whole-file finding the line read back is
  // 0.
  if (!item || !m_opener) return;
  m_opener(item->data(0, kPathRole).toString(), item->data(0, kLineRole).toInt());
}
