/*
 * Converts page bytes from a detected text format into another code page by way of UTF-8.
 * convertPage drops a BOM, decodes, and points a declaration of the old code page to the new one.
 * It then encodes, and any character the target lacks becomes a reference. convertPageFile wraps
 * this in reading, detection and writing back, and the last two functions reuse that detection or
 * run the UTF-8 phases synchronously.
 */
#include "project/page_conversion.h"

#include <QFileInfo>

#include "common/prompter.h"
#include "common/text_file.h"
#include "project/code_page.h"
#include "project/site_work.h"

namespace codepage {



namespace {

// A single-byte code page decodes through its own table; any other page is read as UTF-8.
QString decode(QByteArrayView bytes, codepages::CodePage page) {
  if (const SingleByteCodePage* single = codepages::singleByte(page))
    return single->decode(bytes.toByteArray());
  return QString::fromUtf8(bytes);
}

}  // namespace

PageConversion convertPage(const QByteArray& bytes, const codepages::TextFormat& from,
                           codepages::CodePage to) {
  // The BOM is skipped by the format's flag, not by inspecting the bytes, so `from` must describe
  // these same bytes for sliced(bom) to cut the right prefix.
  const qsizetype bom = from.bom ? codepages::kUtf8Bom.size() : 0;
  QByteArray utf8 = decode(QByteArrayView(bytes).sliced(bom), from.codePage).toUtf8();
  PageConversion result;
  const codepages::Declaration declared = codepages::findDeclaration(utf8);
  // Only a declaration whose label maps to the source code page is rewritten; any other
  // declaration is kept. The label is replaced at its offset in the UTF-8 buffer it was found in.
  if (declared.found() && codepages::fromLabel(declared.label) == from.codePage) {
    utf8.replace(declared.start, declared.label.size(), codepages::label(to));
    result.declarationChanged = true;
  }
  if (const SingleByteCodePage* single = codepages::singleByte(to)) {
    // The count is taken from the same UTF-8 text that is then encoded, so it matches the
    // characters written as references.
    result.references = single->findUnencodableUtf8(utf8.constData(), utf8.size()).count;
    result.bytes = single->fromUtf8WithReferences(utf8.constData(), utf8.size());
  } else {
    // UTF-8 target: the decoded text is kept as it is, with no BOM.
    result.bytes = std::move(utf8);
  }
  return result;
}

PageFileResult convertPageFile(const QString& path, codepages::CodePage to) {
  PageFileResult result;
  const textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    result.message = read.error;
    return result;
  }
  const codepages::Detection found =
      codepages::detect(read.bytes, codepages::CodePage::Windows1250);
  result.from = found.format.codePage;
  result.ok = true;
  // Already in the target: ok with changed false, and the file is not written.
  if (found.format.codePage == to) return result;
  const PageConversion converted = convertPage(read.bytes, found.format, to);
  result.references = converted.references;
  // A failed write keeps `from` and `references` but sets ok to false and leaves the reason in
  // message.
  if (!textfile::writeBytes(path, converted.bytes, &result.message)) {
    result.ok = false;
    return result;
  }
  result.changed = true;
  return result;
}

bool convertProjectToUtf8(const QStringList& entries, Prompter& prompter) {
  // Runs the same phases as the UTF-8 job, synchronously; only Outcome::Done counts as success.
  sitework::SiteJob job(sitework::kTitleConversion, sitework::utf8ConversionPhases(entries),
                        prompter, sitework::conversionEnd(prompter));
  return job.runNow() == sitework::Outcome::Done;
}

bool isUtf8Page(const QString& path) {
  const textfile::BytesResult read = textfile::readBytes(path);
  // Uses the same detection and default as convertPageFile, so a page counts as UTF-8 here exactly
  // when that conversion would take it as UTF-8.
  return read.ok &&
         codepages::detect(read.bytes, codepages::CodePage::Windows1250).format.codePage ==
             codepages::CodePage::Utf8;
}

}  // namespace codepage
