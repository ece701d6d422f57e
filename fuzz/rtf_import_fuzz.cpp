// The RTF converter: any bytes convert, and the document opened is whole HTML with CR LF lines.
#include "fuzz/fuzz_support.h"
#include "project/rtf_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);

  // The result is not checked; the conversion only has to return on any bytes.
  rtf::RtfToHtml(bytes);
  const QByteArray joined = rtf::joinLines(bytes);
  // joinLines leaves no LF, and its output must convert as well.
  FUZZ_CHECK(!joined.contains('\n'));
  rtf::RtfToHtml(joined);

  // importDocument takes the name, so both an .rtf and a .txt name are tried, and each must give
  // the same HTML frame.
  for (const QString& name : {QStringLiteral("tekst.rtf"), QStringLiteral("tekst.txt")}) {
    const QByteArray document = rtf::importDocument(name, bytes);
    FUZZ_CHECK(document.startsWith("<HTML><BODY>\r\n"));
    FUZZ_CHECK(document.endsWith("</BODY></HTML>\r\n"));
    FUZZ_CHECK(fuzz::crLfOnly(document));
  }

  const QString path = fuzz::putFile(QStringLiteral("tekst.rtf"), bytes);
  const rtf::Import imported = rtf::importFile(path);
  FUZZ_CHECK(imported.ok && imported.error.isEmpty());
  // Reading the file must give what importDocument makes from the path and the same bytes.
  FUZZ_CHECK(imported.text == rtf::importDocument(path, bytes));
  FUZZ_CHECK(imported.message == rtf::kRtfDone);
  return 0;
}
