// The address a page writes for a file chosen on this machine.
#include <gtest/gtest.h>

#include "app/document_address.h"
#include "app/workspace.h"

namespace {

TEST(DocumentAddress, RelativeToTheDocumentsFolderOnceItHasOne) {
  struct Case {
    const char* name;
    const char* document;
    const char* file;
    const char* address;
  };
  const Case cases[] = {
      {"same folder", "/home/ala/www/index.html", "/home/ala/www/kula.png", "kula.png"},
      {"subfolder", "/home/ala/www/index.html", "/home/ala/www/obrazki/kula.png",
       "obrazki/kula.png"},
      {"parent folder", "/home/ala/www/strony/a.html", "/home/ala/www/kula.png", "../kula.png"},
      {"sibling folder", "/home/ala/www/index.html", "/home/ala/galerie/obrazki/kula.png",
       "../galerie/obrazki/kula.png"},
      {"untidy paths", "/home/ala/www/./index.html", "/home/ala/www/x/../obrazki//kula.png",
       "obrazki/kula.png"},
      {"spaces and Polish letters", "/home/ala/moje strony/żółw.html",
       "/home/ala/moje strony/zdjęcia z wakacji/gęś 1.jpg", "zdjęcia z wakacji/gęś 1.jpg"},
      // Nothing in common below the root: the full path is shorter and as good.
      {"other root folder", "/home/ala/www/index.html", "/srv/galerie/kula.png",
       "/srv/galerie/kula.png"},
      {"file in the root", "/home/ala/www/index.html", "/kula.png", "/kula.png"},
      {"document in the root", "/index.html", "/home/ala/kula.png", "/home/ala/kula.png"},
      // A document never saved has no folder yet.
      {"unsaved document", "nowy dokument", "/home/ala/www/kula.png", "/home/ala/www/kula.png"},
      // What is no full path (a typed address) stays as it is.
      {"web address", "/home/ala/www/index.html", "http://www.example.pl/kula.png",
       "http://www.example.pl/kula.png"},
      {"no file", "/home/ala/www/index.html", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(documentaddress::relativeTo(QString::fromUtf8(c.document), QString::fromUtf8(c.file)),
              QString::fromUtf8(c.address));
  }
  EXPECT_EQ(Workspace::kNewDocument, "nowy dokument");
}

}  // namespace
