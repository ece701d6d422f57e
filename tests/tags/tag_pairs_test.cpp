// Tags and their partners read from page bytes: which tag holds a position, its partner, the
// element it makes, and the innermost open element before a position.
#include <gtest/gtest.h>

#include "tags/tag_pairs.h"

namespace {

using tagpairs::Match;

// A case text with "|" where the position is; the text without it and the position.
struct Marked {
  QByteArray text;
  long position;
};
Marked marked(const char* withBar) {
  QByteArray text(withBar);
  const long at = text.indexOf('|');
  text.remove(at, 1);
  return {text, at};
}

struct PairCase {
  const char* text;  // "|": the position
  Match::Kind kind;
  long tagStart, tagEnd;          // the tag at the position
  long partnerStart, partnerEnd;  // for Paired
  long elementStart, elementEnd;
};

class TagPairs : public testing::TestWithParam<PairCase> {};

TEST_P(TagPairs, FindsTheTagItsPartnerAndItsElement) {
  const PairCase& c = GetParam();
  const Marked m = marked(c.text);
  const std::optional<tagpairs::Tag> tag = tagpairs::tagAt(m.text, 0, m.position);
  ASSERT_TRUE(tag.has_value());
  EXPECT_EQ(tag->start, c.tagStart);
  EXPECT_EQ(tag->end, c.tagEnd);
  const Match found = tagpairs::match(m.text, 0, *tag);
  EXPECT_EQ(found.kind, c.kind);
  if (c.kind == Match::Paired) {
    EXPECT_EQ(found.partner.start, c.partnerStart);
    EXPECT_EQ(found.partner.end, c.partnerEnd);
  }
  EXPECT_EQ(found.elementStart, c.elementStart);
  EXPECT_EQ(found.elementEnd, c.elementEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagPairs,
    testing::Values(
        // Start tag to end tag and back, over a nested element of the same name.
        PairCase{"<d|iv><div>a</div></div>", Match::Paired, 0, 5, 17, 23, 0, 23},
        PairCase{"<div><div>a</div></d|iv>", Match::Paired, 17, 23, 0, 5, 0, 23},
        PairCase{"<div><d|iv>a</div></div>", Match::Paired, 5, 10, 11, 17, 5, 17},
        // Letter case does not matter; the caret at the "<" or right after the ">" is in it.
        PairCase{"|<DIV>x</div>", Match::Paired, 0, 5, 6, 12, 0, 12},
        PairCase{"<b>|x</b>", Match::Paired, 0, 3, 4, 8, 0, 8},
        // Between "</b>" and "<i>" the tag starting there counts.
        PairCase{"<i><b>x</b>|<i>y</i></i>", Match::Paired, 11, 14, 15, 19, 11, 19},
        // A ">" in a quoted value, a comment and a script holding end tags.
        PairCase{"<a title=\"x>y\"|>t</a>", Match::Paired, 0, 15, 16, 20, 0, 20},
        PairCase{"<div|><!-- </div> --></div>", Match::Paired, 0, 5, 20, 26, 0, 26},
        PairCase{"<scr|ipt>if (a<b) x=\"</div>\";</script>", Match::Paired, 0, 8, 28, 37, 0, 37},
        PairCase{"<script>x=\"<b>\";</scr|ipt>", Match::Paired, 16, 25, 0, 8, 0, 25},
        // Elements without end tag: void ones, "/>", and end tags left out.
        PairCase{"<p>a<b|r>b</p>", Match::Void, 4, 8, 0, 0, 4, 8},
        PairCase{"<x-a |/>", Match::Void, 0, 7, 0, 0, 0, 7},
        PairCase{"<ul><l|i>a<li>b</ul>", Match::ClosedWithout, 4, 8, 0, 0, 4, 9},
        PairCase{"<ul><li>a<l|i>b</ul>", Match::ClosedWithout, 9, 13, 0, 0, 9, 14},
        PairCase{"<table><tr><t|d>a<td>b</table>", Match::ClosedWithout, 11, 15, 0, 0, 11, 16},
        PairCase{"<t|able><tr><td>a<td>b</table>", Match::Paired, 0, 7, 21, 29, 0, 29},
        PairCase{"<p>a<d|iv>b</div>", Match::Paired, 4, 9, 10, 16, 4, 16},
        PairCase{"</ul|>", Match::NoPartner, 0, 5, 0, 0, 0, 5},
        // No partner: a start tag never closed, an end tag never opened.
        PairCase{"<d|iv><span>x</span>", Match::NoPartner, 0, 5, 0, 0, 0, 5},
        PairCase{"x</b|>", Match::NoPartner, 1, 5, 0, 0, 1, 5}));

TEST(TagPairsAt, NoTagAtTextCommentsOrDeclarations) {
  for (const char* text : {"ab|c<b>", "<!-- <b|> -->", "<!DOC|TYPE html>", "a < |b", "<b>x|y</b>"}) {
    const Marked m = marked(text);
    EXPECT_FALSE(tagpairs::tagAt(m.text, 0, m.position).has_value()) << text;
  }
}

TEST(TagPairsAt, ReadsOnlyTheTextGiven) {
  // The partner lies beyond the text: not found within range.
  const QByteArray page = "<div>" + QByteArray(100, 'x') + "</div>";
  const std::optional<tagpairs::Tag> tag = tagpairs::tagAt(page, 0, 1);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tagpairs::match(QByteArrayView(page).first(50), 0, *tag).kind, Match::NoPartner);
  EXPECT_EQ(tagpairs::match(page, 0, *tag).kind, Match::Paired);
}

struct OpenCase {
  const char* text;  // "|": the position
  const char* name;  // as the start tag writes it; "" when none is open
};

class InnermostOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(InnermostOpen, IsTheElementATypedEndTagCloses) {
  const Marked m = marked(GetParam().text);
  const std::optional<tagpairs::Tag> open = tagpairs::innermostOpen(m.text, 0, m.position);
  EXPECT_EQ(open ? open->nameText : QByteArray(), QByteArray(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InnermostOpen,
    testing::Values(OpenCase{"<div><p>a</p><span>x|", "span"},
                    OpenCase{"<Div>x|", "Div"},
                    OpenCase{"<UL>\r\n<LI>jeden|", "LI"},
                    OpenCase{"<div><br><img src=a.png><hr/>|", "div"},
                    OpenCase{"<table><tr><td>a</td></tr>|", "table"},
                    OpenCase{"<ul><li>a<li>b</ul>|<p>", ""},
                    OpenCase{"<script>var a = \"<b>|", "script"},
                    OpenCase{"<div><!-- <span> -->|", "div"},
                    OpenCase{"<div></div>|", ""},
                    OpenCase{"|", ""}));

}  // namespace
