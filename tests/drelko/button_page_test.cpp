#include <gtest/gtest.h>

#include "drelko/button_page.h"

using namespace drelko;

namespace {

const QStringList kHead{"<HTML>", "<BODY bgcolor=black>",
                        "<!- Strona wygenerowana programem Drelko 1 ->", "<DIV align=left><BR>",
                        ""};

QStringList withHeadAndTail(const QStringList& body) {
  return kHead + body + QStringList{"</BODY></HTML>"};
}

}  // namespace

TEST(ButtonPage, OneTextWithAllStates) {
  PageInput in{{"Start"}, {"index.html"}, true, true, "GIF"};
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
