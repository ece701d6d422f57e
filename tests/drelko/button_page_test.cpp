/*
 * Pins the exact lines of the page that shows the buttons: a fixed head, one link and picture
 * block per text whose handlers depend on which states are on, an empty href once the addresses
 * run out, and a closing line. It also fixes how a text becomes the picture address written in the
 * page.
 */
#include <gtest/gtest.h>

#include "drelko/button_page.h"

using namespace drelko;

namespace {

// Every page starts with these lines, the last one empty, before the first button.
const QStringList kHead{"<HTML>", "<BODY bgcolor=black>",
                        "<!- Strona wygenerowana programem Drelko 1 ->", "<DIV align=left><BR>",
                        ""};

QStringList withHeadAndTail(const QStringList& body) {
  return kHead + body + QStringList{"</BODY></HTML>"};
}

}  // namespace

TEST(ButtonPage, OneTextWithAllStates) {
  // The fields are, in order: texts, addresses, whether state 2 is used, whether state 3 is used,
  // and the extension word put after each picture name.
  PageInput in{{"Start"}, {"index.html"}, true, true, "GIF"};
  // With state 2 on, hovering swaps to s2 and leaving restores s1; with state 3 on, a click shows
  // s3 and that line also carries the closing "></A>", which otherwise stands on its own line.
  EXPECT_EQ(buildButtonPage(in),
            withHeadAndTail({"<A href=\"index.html\"><img src=\"Start-s1.GIF\" border=0",
                             " onMouseOver=\"this.src='Start-s2.GIF'\"",
                             " onMouseOut=\"this.src='Start-s1.GIF'\"",
                             " onClick=\"this.src='Start-s3.GIF'\"></A>", "<BR>"}));
}

TEST(ButtonPage, StateTwoOffDropsTheMouseLines) {
  PageInput in{{"Start"}, {"index.html"}, false, true, "JPG"};
  EXPECT_EQ(buildButtonPage(in),
            withHeadAndTail({"<A href=\"index.html\"><img src=\"Start-s1.JPG\" border=0",
                             " onClick=\"this.src='Start-s3.JPG'\"></A>", "<BR>"}));
}

TEST(ButtonPage, StateThreeOffLeavesTheClosingAlone) {
  PageInput in{{"Start"}, {"index.html"}, true, false, "BMP"};
  EXPECT_EQ(buildButtonPage(in),
            withHeadAndTail({"<A href=\"index.html\"><img src=\"Start-s1.BMP\" border=0",
                             " onMouseOver=\"this.src='Start-s2.BMP'\"",
                             " onMouseOut=\"this.src='Start-s1.BMP'\"", "></A>", "<BR>"}));
}

TEST(ButtonPage, MoreTextsThanAddressesGiveEmptyHrefs) {
  // Three texts but one address: only Start gets index.html, and Kontakt and Mapa get href="".
  PageInput in{{"Start", "Kontakt", "Mapa"}, {"index.html"}, false, false, "GIF"};
  EXPECT_EQ(buildButtonPage(in),
            withHeadAndTail({"<A href=\"index.html\"><img src=\"Start-s1.GIF\" border=0", "></A>",
                             "<BR>", "<A href=\"\"><img src=\"Kontakt-s1.GIF\" border=0", "></A>",
                             "<BR>", "<A href=\"\"><img src=\"Mapa-s1.GIF\" border=0", "></A>",
                             "<BR>"}));
}

TEST(ButtonPage, NoTextsGiveTheFrameOnly) {
  EXPECT_EQ(buildButtonPage(PageInput{}), withHeadAndTail({}));
}

// The page is Windows-1250 without a declared code page and the names on disk are UTF-8: a
// name outside ASCII, or one holding a character that ends or changes an address, is written
// percent-encoded so that every browser reaches the file. Plain names stay byte for byte.
TEST(ButtonPage, PictureAddressesReachTheFilesOnDisk) {
  struct Case {
    QString text;
    QString address;
  };
  // Letters and inner spaces stay as they are; each listed special character becomes its %XX form;
  // leading spaces are encoded too, so "  dwie spacje" keeps only its inner space bare.
  const Case cases[] = {
      {"Start", "Start"},
      {"O nas", "O nas"},
      {"Zażółć", "Za%C5%BC%C3%B3%C5%82%C4%87"},
      {"Жук", "%D0%96%D1%83%D0%BA"},
      {"50% taniej", "50%25 taniej"},
      {"Nr #1?", "Nr %231%3F"},
      {"A&B", "A%26B"},
      {"Rock'n'roll", "Rock%27n%27roll"},
      {"\"cytat\"", "%22cytat%22"},
      {"a\\b", "a%5Cb"},
      {"<b>", "%3Cb%3E"},
      {"  dwie spacje", "%20%20dwie spacje"},
  };
  for (const Case& c : cases) EXPECT_EQ(pictureAddress(c.text), c.address) << c.text.toStdString();
}

TEST(ButtonPage, PolishTextNamesItsPicturesPercentEncoded) {
  PageInput in{{"Zażółć"}, {"gesla.html"}, true, true, "GIF"};
  // Every one of the four picture references uses the same encoded form, while the file on disk
  // keeps the plain letters.
  const QString z = QStringLiteral("Za%C5%BC%C3%B3%C5%82%C4%87");
  EXPECT_EQ(buildButtonPage(in),
            withHeadAndTail({"<A href=\"gesla.html\"><img src=\"" + z + "-s1.GIF\" border=0",
                             " onMouseOver=\"this.src='" + z + "-s2.GIF'\"",
                             " onMouseOut=\"this.src='" + z + "-s1.GIF'\"",
                             " onClick=\"this.src='" + z + "-s3.GIF'\"></A>", "<BR>"}));
}
