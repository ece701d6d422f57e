#include "app/workspace.h"

#include "app/long_lines.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QPointer>
#include <QListWidget>
#include <QTabWidget>

#include <QBuffer>
#include <QFileInfo>

#include "common/cp1250.h"
#include "app/editor_accessible.h"
#include "app/html_lexer.h"
#include "common/text_file.h"

const QString Workspace::kNewDocument = QStringLiteral("nowy dokument");

namespace {

// Turns the control's reports of changes about to happen into textChanged() once the change is
// done (on the next turn of the event loop, one signal for a burst of changes), and tells
// assistive technology; neither costs more on a large page than on a small one.
class ChangeReporter : public QObject {
public:
  explicit ChangeReporter(QsciScintilla* editor) : QObject(editor), m_editor(editor) {
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                          EditorOperations::changeReportMask());
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int, int, int, int,
                   int, int) { changing(position, type, text, length); });
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int) { editoraccessible::caretMoved(m_editor); });
  }

private:
  void changing(int position, int type, const char* text, int length) {
    if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
      editoraccessible::textInserting(m_editor, position, text, length);
    else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
      editoraccessible::textRemoving(m_editor, position, length);
    else
      return;
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          m_pending = false;
          emit m_editor->textChanged();
        },
        Qt::QueuedConnection);
  }

  QsciScintilla* m_editor;
  bool m_pending = false;
};

// Before the control paints, the part of the page it shows is coloured if a jump left it
// uncoloured.
class ShownPartColourer : public QObject {
public:
  explicit ShownPartColourer(QsciScintilla* editor) : QObject(editor), m_editor(editor) {
    editor->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* lexer = qobject_cast<HtmlLexer*>(m_editor->lexer())) lexer->colourShownPart();
    return QObject::eventFilter(watched, event);
  }

private:
  QsciScintilla* m_editor;
};

void configureEditor(QsciScintilla* editor, HtmlLexer* shared) {
  new ChangeReporter(editor);
  new ShownPartColourer(editor);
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
  // The fold margin: the colourer gives every line it colours its fold level, and the control
  // keeps what is folded per document.
  editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
  // Each paint asks the colourer for everything up to the end of the view at once; the colourer
  // bounds a far jump itself (HtmlLexer::styleText). Styling in the background instead would
  // walk the whole page up to the view in small steps, each with its own repaint.
  editor->SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING,
                        long(QsciScintillaBase::SC_IDLESTYLING_NONE));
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
  // Before any module makes an editor of its own (the experts' panels, the script editor).
  editoraccessible::install();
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

int Workspace::chosenRow() const {
  const int row = m_list->currentRow();
  return row < m_list->count() ? row : -1;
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
  editoraccessible::install();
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

namespace {

// Reads a file once from its start, as far as needed: the first line end, and whether all of it
// is UTF-8 when `checkUtf8` is set.
struct FileScan {
  codepages::Utf8Check utf8;
  std::optional<codepages::LineEnd> lineEnd;
};

bool scanFile(QIODevice& file, bool checkUtf8, FileScan* scan) {
  constexpr qint64 kPiece = 1 << 20;
  bool crEnded = false;  // the last piece ended with a CR
  while (checkUtf8 || !scan->lineEnd) {
    const QByteArray piece = file.read(kPiece);
    const bool end = file.atEnd();
    if (piece.isEmpty() && !end) return false;
    if (checkUtf8) scan->utf8.feed(piece);
    if (!scan->lineEnd && crEnded)
      scan->lineEnd = piece.startsWith('\n') ? codepages::LineEnd::CrLf : codepages::LineEnd::Cr;
    if (!scan->lineEnd) {
      const qsizetype cr = piece.indexOf('\r'), lf = piece.indexOf('\n');
      if (lf >= 0 && (cr < 0 || lf < cr)) scan->lineEnd = codepages::LineEnd::Lf;
      else if (cr >= 0 && cr + 1 < piece.size())
        scan->lineEnd = piece[cr + 1] == '\n' ? codepages::LineEnd::CrLf : codepages::LineEnd::Cr;
      else if (cr >= 0) crEnded = true;
    }
    if (end) break;
  }
  scan->utf8.finish();
  return true;
}

}  // namespace

std::optional<codepages::Detection> Workspace::detectFormat(
    QIODevice& file, std::optional<codepages::CodePage> codePage) const {
  const QByteArray head = file.read(codepages::kDeclarationBytes);
  const codepages::Declaration declared = codepages::findDeclaration(head);
  const auto declaredPage = declared.found() ? codepages::fromLabel(declared.label) : std::nullopt;
  // Only UTF-8 needs every byte looked at: a declaration of it may lie, and without any
  // declaration the bytes decide.
  const bool checkUtf8 = !head.startsWith(codepages::kUtf8Bom) &&
                         (!declaredPage || *declaredPage == codepages::CodePage::Utf8);
  FileScan scan;
  if (!file.seek(0) || !scanFile(file, checkUtf8, &scan) || !file.seek(0)) return std::nullopt;
  codepages::Detection found = codepages::detect(head, scan.utf8, m_defaultCodePage);
  if (codePage) {
    // Chosen by the user: a BOM is still not part of the text.
    found.format.codePage = *codePage;
    found.format.bom = found.format.bom && *codePage == codepages::CodePage::Utf8;
    found.declarationDisagrees = false;
  }
  const codepages::LineEnd fileEnd = scan.lineEnd.value_or(codepages::LineEnd::CrLf);
  const bool keepOwn = m_lineEndRule == LineEndRule::AsInFile ||
                       (m_lineEndRule == LineEndRule::ByCodePage &&
                        found.format.codePage == codepages::CodePage::Utf8);
  found.format.lineEnd = keepOwn ? fileEnd : codepages::LineEnd::CrLf;
  return found;
}

bool Workspace::loadFile(int index, const QString& file, QString* error,
                         const std::function<bool(qsizetype longest)>& breakLongLines,
                         std::optional<codepages::CodePage> codePage) {
  // The file is read in pieces that go straight into the control, so a large page is never
  // held twice; the checked reader refuses pipes, devices and files too large.
  textfile::PieceReader reader(file);
  if (!reader.openChecked(error)) return false;
  const auto failed = [&] {
    if (error) *error = reader.error();
    return false;
  };
  std::optional<codepages::Detection> detected = detectFormat(reader, codePage);
  if (!detected) return failed();
  const codepages::Detection& detection = *detected;
  const qint64 textStart = detection.format.bom ? codepages::kUtf8Bom.size() : 0;
  const codepages::CodePage page = detection.format.codePage;
  const auto remember = [&] {
    m_formats.insert(editor(index), {detection.format, detection.declarationDisagrees});
    emit formatChanged(index);
  };
  if (breakLongLines) {
    const qsizetype longest = longlines::longestLine(reader);
    if (longest < 0) return failed();
    if (!reader.seek(textStart)) return failed();
    const QPointer<QsciScintilla> document = editor(index);
    const bool breakLines = longest > longlines::kOfferAbove && breakLongLines(longest);
    // The offer may be a dialog, during which the document may be closed and others moved.
    index = indexOfEditor(document);
    if (!document || index < 0) {
      if (error) *error = QStringLiteral("Dokument został zamknięty, zanim wczytano do niego plik.");
      return false;
    }
    if (breakLines) {
      // The page is held whole while its long lines are broken; the document then differs
      // from its file, so it comes in as a change.
      const QByteArray whole = reader.read(reader.size() - textStart);
      if (whole.size() != reader.size() - textStart) return failed();
      QByteArray broken = longlines::breakAtTags(whole);
      QBuffer bytes(&broken);
      bytes.open(QIODevice::ReadOnly);
      remember();
      return operations(index).setTextFromFile(bytes, page, EditorOperations::Entry::Change);
    }
  }
  if (!reader.seek(textStart)) return failed();
  if (!operations(index).setTextFromFile(reader, page)) return failed();
  editor(index)->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
  remember();
  emit matchesFile(index);
  return true;
}

bool Workspace::loadBytes(int index, const QByteArray& bytes,
                          std::optional<codepages::CodePage> codePage) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const std::optional<codepages::Detection> detection = detectFormat(buffer, codePage);
  if (!detection) return false;
  buffer.seek(detection->format.bom ? codepages::kUtf8Bom.size() : 0);
  // An import is a change: the document holds what no file of its holds.
  if (!operations(index).setTextFromFile(buffer, detection->format.codePage,
                                         EditorOperations::Entry::Change))
    return false;
  m_formats.insert(editor(index), {detection->format, detection->declarationDisagrees});
  emit formatChanged(index);
  return true;
}

bool Workspace::saveToFile(int index, const QString& file, QString* error, bool references) {
  const bool ok =
      textfile::writeBytes(file, operations(index).fileBytes(format(index), references), error);
  if (!ok) return false;
  editor(index)->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
  editor(index)->setProperty(EditorOperations::kReplacedProperty, false);
  emit matchesFile(index);
  return ok;
}

void Workspace::takeFormatOfFile(int index, const QString& file) {
  textfile::PieceReader reader(file);
  if (!editor(index) || !reader.openChecked()) return;
  if (const std::optional<codepages::Detection> detection = detectFormat(reader, std::nullopt)) {
    m_formats.insert(editor(index), {detection->format, detection->declarationDisagrees});
    emit formatChanged(index);
  }
}

codepages::TextFormat Workspace::format(int index) const {
  const auto it = m_formats.constFind(editor(index));
  if (it != m_formats.constEnd()) return it->format;
  return codepages::TextFormat{m_defaultCodePage, false, codepages::LineEnd::CrLf};
}

void Workspace::setFormat(int index, const codepages::TextFormat& format) {
  if (!editor(index)) return;
  m_formats[editor(index)] = {format, false};
  emit formatChanged(index);
}

bool Workspace::isUnchanged(int index) const {
  QsciScintilla* e = editor(index);
  return e && !e->SendScintilla(QsciScintillaBase::SCI_GETMODIFY) &&
         !e->property(EditorOperations::kReplacedProperty).toBool();
}

bool Workspace::declarationDisagrees(int index) const {
  return m_formats.value(editor(index)).declarationDisagrees;
}

void Workspace::remove(int index) {
  if (index < 0 || index >= count()) return;
  QWidget* editor = m_tabs->widget(index);
  delete m_list->takeItem(index);
  m_tabs->removeTab(index);
  m_formats.remove(static_cast<QsciScintilla*>(editor));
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
