/*
 * Builds the tip window and takes its first tip and tick from tips::start. The arrow buttons move
 * through the tips. The tip memory is written once, when the window ends by closing or through
 * done. Until the window has been activated once, a filter on the parent's window hands activation
 * back to it, so the keys reach the tip window. TickLabel gives the tick box a clickable caption.
 */
#include "config/tip_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "config/configuration_loader.h"
#include "common/prompter.h"
#include "config/tips.h"

namespace {
// A label that flips the tick box beside it when clicked.
class TickLabel : public QLabel {
public:
  // Any mouse release on the label runs the callback, which here flips the tick box. The pointing
  // cursor shows that the caption can be clicked.
  TickLabel(const QString& text, std::function<void()> onClick)
      : QLabel(text), m_onClick(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
  }

protected:
  void mouseReleaseEvent(QMouseEvent*) override { m_onClick(); }

private:
  std::function<void()> m_onClick;
};
}  // namespace

TipWindow::TipWindow(Prompter& prompter, int randomPosition, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_prompter(prompter) {
  setObjectName(QStringLiteral("TForm20"));
  setWindowTitle(QStringLiteral("Porada dnia"));
  // Qt deletes the window once it is closed, so no pointer to it may be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* heading = new QLabel(QStringLiteral("Czy wiesz że...?"));
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  headingFont.setPointSize(headingFont.pointSize() + 4);
  heading->setFont(headingFont);

  m_text = new QLabel;
  m_text->setObjectName(QStringLiteral("porada"));
  m_text->setWordWrap(true);
  m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_text->setMinimumHeight(110);
  m_text->setFrameShape(QFrame::StyledPanel);
  m_text->setMargin(8);
  m_text->setAutoFillBackground(true);
  m_text->setBackgroundRole(QPalette::Base);

  auto* previous = new QPushButton(QStringLiteral("<<"));
  auto* next = new QPushButton(QStringLiteral(">>"));
  previous->setObjectName(QStringLiteral("poprzednia"));
  next->setObjectName(QStringLiteral("nastepna"));
  m_tick = new QCheckBox;
  m_tick->setObjectName(QStringLiteral("wyswietlaj"));
  auto* tickLabel = new TickLabel(QStringLiteral("Wyświetlaj następnym razem"), [this] { toggleTick(); });
  tickLabel->setObjectName(QStringLiteral("wyswietlajEtykieta"));
  // Next is the default button and the focus proxy. Enter therefore steps to the next tip, and
  // focus given to the window lands on that button.
  next->setDefault(true);
  setFocusProxy(next);
  connect(previous, &QPushButton::clicked, this, &TipWindow::showPrevious);
  connect(next, &QPushButton::clicked, this, &TipWindow::showNext);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_tick);
  bottom->addWidget(tickLabel);
  bottom->addStretch();
  bottom->addWidget(previous);
  bottom->addWidget(next);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(m_text, 1);
  layout->addLayout(bottom);
  setFixedSize(440, 230);

  // The file decides both the first tip and the tick. randomPosition is used only when the file is
  // absent.
  const tips::Start start = tips::start(configpaths::tips(), randomPosition);
  m_position = start.position;
  m_tick->setChecked(start.ticked);
  showTip();
}

bool TipWindow::isTicked() const { return m_tick->isChecked(); }

// m_position stays within the texts because start, next and previous all return positions inside
// the list.
void TipWindow::showTip() { m_text->setText(tips::texts().at(m_position)); }

void TipWindow::showNext() {
  m_position = tips::next(m_position);
  showTip();
}

void TipWindow::showPrevious() {
  m_position = tips::previous(m_position);
  showTip();
}

void TipWindow::toggleTick() { m_tick->setChecked(!m_tick->isChecked()); }

// Both closeEvent and done call this, and the flag makes the file be written or deleted only once
// per window. A failure is shown through the prompter and does not stop the window from closing.
void TipWindow::finish() {
  if (m_finished) return;
  m_finished = true;
  QString error;
  if (!tips::finish(configpaths::tips(), m_position, isTicked(), &error)) m_prompter.showMessage(error);
}

void TipWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setFocus();
  // Set on every show. event() clears it at the first activation of this window.
  m_wantsKeyboard = true;
  // The filter watches the parent's top-level window, not the parent widget itself.
  if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
    owner->installEventFilter(this);
  // Window managers give no focus to a new tool window of their own accord; ask once the
  // window is on the screen.
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}

bool TipWindow::event(QEvent* event) {
  // The first activation of the tip window ends the contest for the keyboard. From then on the
  // parent's window can be activated normally.
  if (event->type() == QEvent::WindowActivate && m_wantsKeyboard) {
    m_wantsKeyboard = false;
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
      owner->removeEventFilter(this);
  }
  return QDialog::event(event);
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
  // The parent's window was activated while the tip still wants the keyboard. Activation is handed
  // back only after that event has been processed.
  if (event->type() == QEvent::WindowActivate && m_wantsKeyboard && isVisible())
    QTimer::singleShot(0, this, [this] { activateWindow(); });
  return QDialog::eventFilter(watched, event);
}

void TipWindow::closeEvent(QCloseEvent* event) {
  finish();
  QDialog::closeEvent(event);
}

void TipWindow::done(int result) {
  finish();  // Esc ends the window as closing it does
  QDialog::done(result);
}
