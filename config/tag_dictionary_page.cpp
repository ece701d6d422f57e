/*
 * Edits the tag dictionary, kept as plain text files in "dane/". tagi.dat lists the tags; each tag
 * has NAME.par listing its parameters and NAME.ops holding its description, and each parameter has
 * NAME.val listing its values. Choosing a tag loads its parameters and description and empties the
 * values; choosing a parameter loads its values. The paths of the chosen files are held in
 * m_parFile, m_opsFile and m_valFile, and an empty path disables adding and removing in that list.
 * Every add or remove rewrites the whole list to its file at once.
 */
#include "config/tag_dictionary_page.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

const QString kQuestionCaption = QStringLiteral("VORNA: ważne pytanie");

// A name that can be part of a file name in "dane/": no folders, nothing empty.
bool usableName(const QString& name) {
  // Names go straight into file paths, so blank names, slashes, "." and ".." are refused. For
  // example, "IMG" becomes dane/IMG.par, while "a/b" is ignored.
  return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

QString daneFile(const QString& name, const char* extension) {
  return programdir::file(QStringLiteral("dane/") + name + QLatin1String(extension));
}

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Object names follow the list's name: for example "tagi", "tagi_dodaj" and "tagi_usun".
QGroupBox* listGroup(const QString& caption, QListWidget* list, const QString& name,
                     QPushButton** add, QPushButton** remove) {
  auto* box = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(box);
  list->setObjectName(name);
  layout->addWidget(list);
  auto* buttons = new QHBoxLayout;
  *add = new QPushButton(QStringLiteral("Dodaj"));
  *remove = new QPushButton(QStringLiteral("Usuń"));
  (*add)->setObjectName(name + QStringLiteral("_dodaj"));
  (*remove)->setObjectName(name + QStringLiteral("_usun"));
  buttons->addWidget(*add);
  buttons->addWidget(*remove);
  layout->addLayout(buttons);
  return box;
}

// Runs a function when a key is released in a list, as a click does.
class KeyReleaseFilter : public QObject {
public:
  KeyReleaseFilter(QObject* parent, std::function<void()> run) : QObject(parent), m_run(std::move(run)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the list still handle the key itself. By the time the key is released,
    // an arrow key has already moved the current row, so the callback reads the new row.
    if (event->type() == QEvent::KeyRelease) m_run();
    return false;
  }

private:
  std::function<void()> m_run;
};

}  // namespace

TagDictionaryPage::TagDictionaryPage(Prompter& prompter, QWidget* parent)
    : QWidget(parent),
      m_prompter(prompter),
      m_tags(new QListWidget),
      m_params(new QListWidget),
      m_values(new QListWidget),
      m_description(new QPlainTextEdit) {
  QPushButton *addTagButton, *removeTagButton, *addParButton, *removeParButton, *addValButton,
      *removeValButton;
  auto* layout = new QGridLayout(this);
  layout->addWidget(listGroup(QStringLiteral("Znaczniki"), m_tags, QStringLiteral("tagi"),
                              &addTagButton, &removeTagButton), 0, 0);
  layout->addWidget(listGroup(QStringLiteral("Parametry"), m_params, QStringLiteral("params"),
                              &addParButton, &removeParButton), 0, 1);
  layout->addWidget(listGroup(QStringLiteral("Wartości"), m_values, QStringLiteral("values"),
                              &addValButton, &removeValButton), 0, 2);
  auto* descriptionBox = new QGroupBox(QStringLiteral("Opis"));
  auto* descriptionLayout = new QHBoxLayout(descriptionBox);
  m_description->setObjectName(QStringLiteral("opisy"));
  descriptionLayout->addWidget(m_description);
  auto* saveDescriptionButton = new QPushButton(QStringLiteral("Zapisz opis"));
  saveDescriptionButton->setObjectName(QStringLiteral("opisy_zapisz"));
  saveDescriptionButton->setToolTip(QStringLiteral("Zapamiętaj zmianę opisu"));
  saveDescriptionButton->setStatusTip(saveDescriptionButton->toolTip());
  descriptionLayout->addWidget(saveDescriptionButton, 0, Qt::AlignTop);
  layout->addWidget(descriptionBox, 1, 0, 1, 3);
  // The three lists share three parts of the height, and the description gets one.
  layout->setRowStretch(0, 3);
  layout->setRowStretch(1, 1);

  // Only the tag list is filled here; parameters and values wait until a tag or parameter is
  // chosen.
  m_tags->addItems(textfile::readLines(programdir::file(QStringLiteral("dane/tagi.dat"))));

  // Mouse clicks and keyboard moves both end in chooseTag with the current row.
  connect(m_tags, &QListWidget::itemClicked, this, [this] { chooseTag(m_tags->currentRow()); });
  m_tags->installEventFilter(new KeyReleaseFilter(this, [this] { chooseTag(m_tags->currentRow()); }));
  connect(m_params, &QListWidget::itemClicked, this,
          [this] { chooseParameter(m_params->currentRow()); });
  m_params->installEventFilter(
      new KeyReleaseFilter(this, [this] { chooseParameter(m_params->currentRow()); }));
  connect(addTagButton, &QPushButton::clicked, this, &TagDictionaryPage::addTag);
  connect(removeTagButton, &QPushButton::clicked, this, &TagDictionaryPage::removeTag);
  connect(addParButton, &QPushButton::clicked, this, &TagDictionaryPage::addParameter);
  connect(removeParButton, &QPushButton::clicked, this, &TagDictionaryPage::removeParameter);
  connect(addValButton, &QPushButton::clicked, this, &TagDictionaryPage::addValue);
  connect(removeValButton, &QPushButton::clicked, this, &TagDictionaryPage::removeValue);
  connect(saveDescriptionButton, &QPushButton::clicked, this, &TagDictionaryPage::saveDescription);
}

void TagDictionaryPage::chooseTag(int row) {
  if (row < 0 || row >= m_tags->count()) return;
  const QString tag = m_tags->item(row)->text();
  if (!usableName(tag)) return;
  QString error;
  // The paths are set before the files are checked. On failure they are cleared, so the parameter
  // buttons do nothing for a tag whose files could not be created.
  m_parFile = daneFile(tag, ".par");
  m_opsFile = daneFile(tag, ".ops");
  // A tag without its files gets empty ones, so that its buttons have somewhere to write.
  for (const QString& path : {m_parFile, m_opsFile}) {
    if (!QFileInfo::exists(path) && !textfile::writeBytes(path, QByteArray(), &error)) {
      m_prompter.showMessage(error);
      m_parFile.clear();
      m_opsFile.clear();
      return;
    }
  }
  m_params->clear();
  m_params->addItems(textfile::readLines(m_parFile));
  // The file's text is split into lines and joined with '\n', so the description shows one line
  // per stored line.
  m_description->setPlainText(textlines::split(textfile::read(m_opsFile).text).join(u'\n'));
  m_values->clear();
  // Values belong to a parameter, so they are dropped and m_valFile is emptied until a parameter
  // is chosen. Meanwhile the value buttons do nothing.
  m_valFile.clear();
}

void TagDictionaryPage::chooseParameter(int row) {
  if (row < 0 || row >= m_params->count()) return;
  const QString parameter = m_params->item(row)->text();
  if (!usableName(parameter)) return;
  // The .val file is named after the parameter alone, so tags that have a parameter of the same
  // name share its values.
  m_valFile = daneFile(parameter, ".val");
  m_values->clear();
  // A missing .val file is not created here. The list stays empty but the path stays set, so
  // adding a value writes the file.
  if (QFileInfo::exists(m_valFile)) m_values->addItems(textfile::readLines(m_valFile));
}

bool TagDictionaryPage::writeList(const QString& path, const QListWidget* list) {
  QString error;
  if (textfile::writeLines(path, items(list), &error)) return true;
  m_prompter.showMessage(error);
  return false;
}

bool TagDictionaryPage::confirmRemoval(const QString& question) {
  // Only an explicit Yes removes the item; any other answer keeps it.
  return m_prompter.askQuestion(kQuestionCaption, question, true, true, false) == Prompter::Yes;
}

void TagDictionaryPage::add(QListWidget* list, const QString& caption, const QString& prompt,
                            const QString& path) {
  if (path.isEmpty()) return;
  const std::optional<QString> answer = m_prompter.inputQuery(caption, prompt, QString());
  // Cancel or an empty answer adds nothing. A name already in the list is added again.
  if (!answer || answer->isEmpty()) return;
  list->addItem(*answer);
  writeList(path, list);
}

void TagDictionaryPage::remove(QListWidget* list, const QString& question, const QString& path) {
  if (path.isEmpty() || list->currentRow() < 0) return;
  if (!confirmRemoval(question)) return;
  // takeItem hands ownership of the item to the caller, so it is deleted here.
  delete list->takeItem(list->currentRow());
  writeList(path, list);
}

void TagDictionaryPage::addTag() {
  add(m_tags, QStringLiteral("Nowy znacznik"), QStringLiteral("Podaj nazwę znacznika"),
      programdir::file(QStringLiteral("dane/tagi.dat")));
}

void TagDictionaryPage::removeTag() {
  // The tag's own files stay on disk.
  remove(m_tags, QStringLiteral("Czy na pewno usunąć ten znacznik z listy?"),
         programdir::file(QStringLiteral("dane/tagi.dat")));
}

void TagDictionaryPage::addParameter() {
  add(m_params, QStringLiteral("Nowy parametr"), QStringLiteral("Podaj nazwę parametru"), m_parFile);
}

void TagDictionaryPage::removeParameter() {
  remove(m_params, QStringLiteral("Czy na pewno usunąć ten parametr z listy?"), m_parFile);
}

void TagDictionaryPage::addValue() {
  add(m_values, QStringLiteral("Nowa wartość"), QStringLiteral("Podaj nazwę wartości"), m_valFile);
}

void TagDictionaryPage::removeValue() {
  remove(m_values, QStringLiteral("Czy na pewno usunąć ten parametr z listy?"), m_valFile);
}

void TagDictionaryPage::saveDescription() {
  // Without a chosen tag there is no description file, and nothing is written.
  if (m_opsFile.isEmpty()) return;
  QString error;
  if (!textfile::writeLines(m_opsFile, textlines::split(m_description->toPlainText()), &error))
    m_prompter.showMessage(error);
}
