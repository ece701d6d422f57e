#include "app/workspace.h"

#include <Qsci/qsciscintilla.h>

#include <QListWidget>
#include <QTabWidget>

#include <QFileInfo>

#include "common/cp1250.h"
#include "app/html_lexer.h"
#include "common/text_file.h"

const QString Workspace::kNewDocument = QStringLiteral("nowy dokument");

namespace {

void configureEditor(QsciScintilla* editor, HtmlLexer* shared) {
  editor->setUtf8(true);
  editor->setEolMode(QsciScintilla::EolWindows);
  // Positions are counted in UTF-16 units; this index keeps the conversion per line.
  editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                        long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  editor->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 1L);
  editor->SendScintilla(QsciScintillaBase::SCI_SETVSCROLLBAR, 1L);
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor->setTabWidth(8);
  editor->setIndentationsUseTabs(true);
  editor->setMarginType(0, QsciScintilla::NumberMargin);
  editor->setMarginWidth(0, QStringLiteral("00000"));
  editor->setMarginLineNumbers(0, true);
  editor->setWrapMode(QsciScintilla::WrapNone);
  // Style in the background beyond the visible part, so a large page never blocks a key.
  editor->SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING,
                        long(QsciScintillaBase::SC_IDLESTYLING_TOVISIBLE));
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  if (shared) {
    auto* own = new HtmlLexer(editor);
    own->follow(shared);
    editor->setLexer(own);
  }
}

}  // namespace

Workspace::Workspace(QTabWidget* tabs, QListWidget* list, QObject* parent)
    : QObject(parent), m_tabs(tabs), m_list(list) {
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && index < m_list->count()) m_list->setCurrentRow(index);
    emit activeChanged(index);
  });
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { setActive(m_list->row(item)); });
}

int Workspace::count() const { return m_tabs->count(); }

int Workspace::activeIndex() const { return m_tabs->currentIndex(); }

void Workspace::setActive(int index) {
  if (index < 0 || index >= count()) return;
  m_tabs->setCurrentIndex(index);
}

QString Workspace::path(int index) const {
  if (index < 0 || index >= m_list->count()) return QString();
  return m_list->item(index)->text();
}

void Workspace::setPath(int index, const QString& path) {
  if (index < 0 || index >= count()) return;
  m_list->item(index)->setText(path);
  m_tabs->setTabText(index, captionForPath(path));
  m_tabs->setTabToolTip(index, path);
}

QsciScintilla* Workspace::editor(int index) const {
  return qobject_cast<QsciScintilla*>(m_tabs->widget(index));
}

QsciScintilla* Workspace::activeEditor() const { return editor(activeIndex()); }

EditorOperations Workspace::active() const { return EditorOperations(activeEditor()); }

EditorOperations Workspace::operations(int index) const { return EditorOperations(editor(index)); }

int Workspace::indexOfEditor(const QsciScintilla* editor) const {
  for (int i = 0; i < count(); ++i)
    if (this->editor(i) == editor) return i;
  return -1;
}

int Workspace::newDocumentTab(const QString& path) {
  auto* editor = new QsciScintilla;
  configureEditor(editor, m_lexer);
  m_list->addItem(path);
  const int index = m_tabs->addTab(editor, captionForPath(path));
  m_tabs->setTabToolTip(index, path);
  emit editorCreated(editor);
  m_tabs->setCurrentIndex(index);
  emit countChanged(count());
  return index;
}

bool Workspace::loadFile(int index, const QString& file, QString* error) {
  textfile::BytesResult read = textfile::readBytes(file);
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  const QByteArray utf8 = cp1250::toUtf8WithCrLf(read.bytes);
  read.bytes.clear();  // a large page is held once less while the editor takes it
  operations(index).setTextUtf8(utf8);
  return true;
}

bool Workspace::saveToFile(int index, const QString& file, QString* error, bool references) {
  return textfile::writeBytes(file, operations(index).textCp1250(references), error);
}

void Workspace::remove(int index) {
  if (index < 0 || index >= count()) return;
  QWidget* editor = m_tabs->widget(index);
  delete m_list->takeItem(index);
  m_tabs->removeTab(index);
  delete editor;
  emit countChanged(count());
}

HtmlLexer* Workspace::colourerOf(const QsciScintilla* editor) {
  return editor ? editor->findChild<HtmlLexer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString Workspace::captionForPath(const QString& path) {
  const int cut = qMax(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return cut < 0 ? path : path.mid(cut + 1);
}
