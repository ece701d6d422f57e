#include "app/document_printer.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

#include "app/editor_operations.h"
#include "common/prompter.h"

namespace documentprinter {

QString printedText(const EditorOperations& ops) {
  const QString selection = ops.selText();
  if (!selection.isEmpty()) return selection;
  // The buffer itself, without the CR LF that GetText adds after the last line.
  QsciScintilla* editor = ops.editor();
  return EditorOperations::byteRangeText(
      editor, 0, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

bool print(const EditorOperations& ops, QsciPrinter& printer, QString* error) {
  // The printed text goes through a hidden copy of the control: that way a selection that
  // starts or ends inside a line prints exactly, and the colouring stays off the paper.
  QsciScintilla copy;
  QsciScintilla* source = ops.editor();
  copy.setUtf8(true);
  copy.setEolMode(QsciScintilla::EolWindows);
  copy.setFont(source->lexer() ? source->lexer()->defaultFont() : source->font());
  const QByteArray bytes = printedText(ops).toUtf8();
  copy.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)bytes.size(),
                     bytes.constData());

  printer.setCopyCount(1);
  printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
  printer.setDocName(QString());
  printer.setMagnification(0);
  printer.setWrapMode(QsciScintilla::WrapWord);
  // The control's printing does not report a printer it could not open; the painter does.
  QPainter painter;
  const bool opened = painter.begin(&printer);
  const bool printed = opened && printer.printRange(&copy, painter);
  if (opened) painter.end();
  if (!printed || printer.printerState() == QPrinter::Error) {
    if (error) {
      const QString name = printer.outputFileName().isEmpty() ? printer.printerName()
                                                              : printer.outputFileName();
      *error = QStringLiteral("Nie można drukować na drukarce „%1”.").arg(name);
    }
    return false;
  }
  return true;
}

bool printOnDefaultPrinter(const EditorOperations& ops, Prompter& prompter) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    prompter.showMessage(QStringLiteral(
        "Nie można drukować: w systemie nie ma drukarki domyślnej lub jest ona niedostępna."));
    return false;
  }
  QsciPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(info.printerName());
  QString error;
  if (!print(ops, printer, &error)) {
    prompter.showMessage(error);
    return false;
  }
  return true;
}

}  // namespace documentprinter
