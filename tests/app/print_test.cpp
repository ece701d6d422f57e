// Printing goes to a PDF file here through the same code as to the default printer; the file's
// text is read back with Ghostscript when it is installed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <Qsci/qsciprinter.h>

#include "app/document_printer.h"
#include "tests/app/markup_test_editor.h"

namespace {

// Returns the text that Ghostscript's txtwrite device prints to standard output for the PDF, or an
// empty string when no gs is on the path. Callers check for gs themselves before treating an empty
// result as missing text. The run is given up to 60 seconds.
QString pdfText(const QString& pdf) {
  const QString gs = QStandardPaths::findExecutable("gs");
  if (gs.isEmpty()) return QString();
  QProcess p;
  p.start(gs, {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite", "-sOutputFile=-", pdf});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintTest : public ::testing::Test {
protected:
  // Prints the fixture's document into out.pdf in the temporary folder through the same
  // documentprinter::print call a real printer gets. The checks do not stop the test, so the PDF's
  // text is still read, and the result is returned for the caller to assert on.
  bool printToPdf(QString* text) {
    QsciPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath("out.pdf"));
    QString error;
    const bool ok = documentprinter::print(doc.ops, printer, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_GT(QFileInfo(m_dir.filePath("out.pdf")).size(), 0);
    *text = pdfText(m_dir.filePath("out.pdf"));
    return ok;
  }

  MarkupEditor doc;
  QTemporaryDir m_dir;
};

TEST_F(PrintTest, SelectionPrintsAlone) {
  doc.load("FIRSTLINE\r\nSECONDLINE with CHOSENWORD inside\r\nLASTLINE", 1, 1);
  // indexOf counts from 0 and select from 1. After "FIRSTLINE\r\n" (11 characters) and "SECONDLINE
  // with " (16 characters) the word starts at index 27, so the selection runs from 28 to 38 over
  // its 10 letters.
  const int at = int(doc.ops.text().indexOf("CHOSENWORD")) + 1;
  doc.ops.select(at, at + 10);
  EXPECT_EQ(documentprinter::printedText(doc.ops), "CHOSENWORD");
  QString text;
  ASSERT_TRUE(printToPdf(&text));
  if (QStandardPaths::findExecutable("gs").isEmpty()) GTEST_SKIP() << "no Ghostscript to read the PDF";
  EXPECT_TRUE(text.contains("CHOSENWORD")) << text.toStdString();
  EXPECT_FALSE(text.contains("FIRSTLINE"));
  EXPECT_FALSE(text.contains("SECONDLINE"));
  EXPECT_FALSE(text.contains("inside"));
  EXPECT_FALSE(text.contains("LASTLINE"));
}

TEST_F(PrintTest, WithoutSelectionTheWholeTextPrints) {
  doc.load("FIRSTLINE\r\nLASTLINE", 3, 3);
  EXPECT_EQ(documentprinter::printedText(doc.ops), "FIRSTLINE\r\nLASTLINE");
  QString text;
  ASSERT_TRUE(printToPdf(&text));
  if (QStandardPaths::findExecutable("gs").isEmpty()) GTEST_SKIP() << "no Ghostscript to read the PDF";
  EXPECT_TRUE(text.contains("FIRSTLINE"));
  EXPECT_TRUE(text.contains("LASTLINE"));
}

TEST_F(PrintTest, UnusablePrinterIsReported) {
  doc.load("x", 1, 1);
  QsciPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/nonexistent-folder/out.pdf");
  QString error;
  EXPECT_FALSE(documentprinter::print(doc.ops, printer, &error));
  EXPECT_EQ(error, "Nie można drukować na drukarce „/nonexistent-folder/out.pdf”.");
}

}  // namespace
