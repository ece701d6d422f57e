/*
 * Implements the Prompter with modal Qt dialogs: questions through QuestionDialog, messages
 * through QMessageBox, input through QInputDialog, and file, folder, colour and font choices
 * through Qt's own non-native dialogs with Polish labels. owner() picks the window a question,
 * message or input box belongs to, so these boxes appear above a visible always-on-top window of
 * ours. File and folder dialogs share m_lastDirectory as their start when none is given, and a
 * file dialog records the chosen filter for chosenFilterIndex().
 */
#include "common/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

#include "common/localized_file_model.h"
#include "common/question_dialog.h"

namespace {

// Icon, minimise and close buttons and the margins of a window's title bar.
constexpr int kTitleBarButtonsRoom = 140;

// Qt applies label texts and a proxy model only to its own dialog, hence DontUseNativeDialog
// before them.
void polishFileDialog(QFileDialog& dialog, bool save) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Szukaj w:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Pliki typu:"));
  dialog.setLabelText(QFileDialog::Accept,
                      save ? QStringLiteral("&Zapisz") : QStringLiteral("&Otwórz"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));
  // Sizes and dates of the detail view in the program's language, like the column names.
  dialog.setProxyModel(new LocalizedFileProxyModel(&dialog));
  // Room for the columns of the detail view without cutting names and dates.
  dialog.resize(qMax(dialog.width(), 820), qMax(dialog.height(), 520));
}

}  // namespace

QWidget* QtPrompter::owner(bool* onTop) const {
  // A window of ours that stays on top (the tip of the day) would hide a box owned by the main
  // window: the box is owned by that window instead and stays on top itself.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The first matching top-level window wins; splash screens are skipped even when they stay on
    // top.
    if (w->isVisible() && w->windowType() != Qt::SplashScreen &&
        w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      if (onTop) *onTop = true;
      return w;
    }
  }
  // Otherwise the box belongs to the prompter's parent.
  if (onTop) *onTop = false;
  return m_parent;
}

QtPrompter::QtPrompter(QWidget* parent, QString messageCaption)
    : m_parent(parent), m_messageCaption(std::move(messageCaption)) {}

int QtPrompter::askQuestion(const QString& caption, const QString& message, bool showYes,
                            bool showNo, bool showCancel) {
  return QuestionDialog::ask(owner(), caption, message, showYes, showNo, showCancel);
}

int QtPrompter::askChoice(const QString& caption, const QString& message,
                          const QStringList& buttons) {
  // Built here rather than through QuestionDialog::ask because the buttons carry the given
  // captions; the answer is read after exec() returns.
  QuestionDialog dialog(caption, message, buttons, owner());
  dialog.exec();
  return dialog.answer();
}

void QtPrompter::showMessage(const QString& text) {
  // An empty message caption falls back to the application name.
  showTitledMessage(
      m_messageCaption.isEmpty() ? QCoreApplication::applicationName() : m_messageCaption, text);
}

void QtPrompter::showTitledMessage(const QString& caption, const QString& text) {
  bool onTop = false;
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner(&onTop));
  box.setObjectName(QStringLiteral("MessageBox"));
  // A box owned by an always-on-top window must stay on top too, or its owner would cover it.
  if (onTop) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // A short text makes a narrow box whose title bar would cut the caption: keep the box as
  // wide as the caption in a bold title font plus the room of the title bar's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // Example: a caption 200 pixels wide in bold gives a 340-pixel spacer spanning every column of
    // a new bottom row, which keeps the box at least that wide.
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtonsRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

std::optional<QString> QtPrompter::inputQuery(const QString& caption, const QString& prompt,
                                              const QString& defaultValue) {
  QInputDialog dialog(owner());
  dialog.setObjectName(QStringLiteral("InputQuery"));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultValue);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Anuluj"));
  // Any close other than OK, Escape and the close button included, gives nullopt, so inputBox()
  // falls back to its default.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

QString QtPrompter::runFileDialog(const FileDialogRequest& request, bool save) {
  // Start folder: the request's own, else the last chosen one, else the home folder.
  const QString start = !request.directory.isEmpty() ? request.directory
                        : !m_lastDirectory.isEmpty() ? m_lastDirectory
                                                     : QDir::homePath();
  QFileDialog dialog(m_parent, request.title, start);
  polishFileDialog(dialog, save);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.filters.isEmpty()) {
    dialog.setNameFilters(request.filters);
    // An out-of-range filterIndex leaves Qt's default filter selected.
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
      dialog.selectNameFilter(request.filters.at(request.filterIndex));
  }
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  // On cancel m_lastDirectory and m_chosenFilter stay as they were, so chosenFilterIndex() still
  // reports the previous choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  // The folder the dialog ended in becomes the start of the next dialog given no folder.
  m_lastDirectory = dialog.directory().absolutePath();
  // indexOf gives -1 when the selected filter is not among the request's, for instance when none
  // were given, which matches the "not known" value.
  m_chosenFilter = int(request.filters.indexOf(dialog.selectedNameFilter()));
  return dialog.selectedFiles().constFirst();
}

QString QtPrompter::openFileName(const FileDialogRequest& request) {
  return runFileDialog(request, false);
}

QString QtPrompter::saveFileName(const FileDialogRequest& request) {
  return runFileDialog(request, true);
}

QString QtPrompter::existingDirectory(const QString& title, const QString& start) {
  const QString from = !start.isEmpty()            ? start
                       : !m_lastDirectory.isEmpty() ? m_lastDirectory
                                                    : QDir::homePath();
  QFileDialog dialog(m_parent, title, from);
  polishFileDialog(dialog, false);
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Wybierz"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString chosen = dialog.selectedFiles().constFirst();
  // The chosen folder itself, not its parent, is remembered for later file and folder dialogs.
  m_lastDirectory = chosen;
  return chosen;
}

std::optional<QColor> QtPrompter::chooseColor(const QColor& initial) {
  QColorDialog dialog(initial, m_parent);
  // Colour and font dialogs are Qt's own too; any close but OK gives nullopt.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QFont> QtPrompter::chooseFont(const QFont& initial) {
  QFontDialog dialog(initial, m_parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}
