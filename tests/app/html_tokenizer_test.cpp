/*
 * Checks the HTML tokenizer by rendering every token as its class prefix and the text it covers,
 * joined with "|", and comparing whole strings. It covers the classes given to tags, attributes,
 * entities and comments, the lexer state handed from one slice of text to the next, and the
 * case-insensitive sets of known start and end tags, including every name of the element
 * dictionary.
 */
#include <gtest/gtest.h>

#include "app/html_elements.h"
#include "app/html_tokenizer.h"

namespace {

// Renders tokens as "class:text|..." for compact, exact comparisons.
QString render(const QString& text, HtmlLexState start = HtmlLexState::Text) {
  QStringList parts;
  // A token carries an offset and a length into the input, not its own text, so its text is cut
  // from the original string.
  for (const HtmlToken& t : tokenizeHtml(text, start).tokens)
    parts << htmlTokenClassPrefix(t.tokenClass) + ':' + text.mid(t.start, t.length);
  return parts.join('|');
}

// An unknown name such as blah gets nn instead of key, and BR is known only as a start tag. A bare
// & stays txt while a whole entity is one "and" token, and a <B> inside a comment stays within the
// com token.
TEST(HtmlTokenizer, ClassesOfATypicalTag) {
  struct Case {
    const char* input;
    const char* tokens;
  } cases[] = {
      {"<B>x</B>", "smb:<|key:B|smb:>|txt:x|smb:</|key:B|smb:>"},
      {"<img src=\"a.gif\" border=0>",
       "smb:<|key:img|spc: |id:src|smb:=|val:\"a.gif\"|spc: |id:border|smb:=|val:0|smb:>"},
      {"<blah>", "smb:<|nn:blah|smb:>"},
      {"</BR>", "smb:</|nn:BR|smb:>"},  // BR has no end tag in the set
      {"<BR>", "smb:<|key:BR|smb:>"},
      {"a &amp; b", "txt:a|spc: |and:&amp;|spc: |txt:b"},
      {"&#169;", "and:&#169;"},
      {"a & b", "txt:a|spc: |txt:&|spc: |txt:b"},
      {"<!-- x <B> -->y", "com:<!-- x <B> -->|txt:y"},
      {"<!DOCTYPE html>", "smb:<|key:!DOCTYPE|spc: |id:html|smb:>"},
  };
  for (const Case& c : cases) EXPECT_EQ(render(c.input), QString(c.tokens)) << c.input;
}

TEST(HtmlTokenizer, StateCarriesAcrossSlices) {
  // The first slice stops inside a double-quoted value. Its end state is fed to the next slice,
  // where the rest of the value up to the closing quote still comes out as val.
  const HtmlLexResult first = tokenizeHtml(u"<A HREF=\"long", HtmlLexState::Text);
  EXPECT_EQ(first.endState, HtmlLexState::DoubleQuoted);
  EXPECT_EQ(render("value\">text", first.endState), "val:value\"|smb:>|txt:text");

  const HtmlLexResult comment = tokenizeHtml(u"<!-- open", HtmlLexState::Text);
  EXPECT_EQ(comment.endState, HtmlLexState::Comment);
  EXPECT_EQ(render("still -->after", comment.endState), "com:still -->|txt:after");
}

TEST(HtmlTokenizer, KnownTagSetsIgnoreCase) {
  EXPECT_TRUE(isKnownStartTag(u"marquee"));
  EXPECT_TRUE(isKnownStartTag(u"!doctype"));
  EXPECT_FALSE(isKnownEndTag(u"img"));
  EXPECT_TRUE(isKnownEndTag(u"table"));
  EXPECT_FALSE(isKnownStartTag(u"blah"));
}

// Every element of the shipped dictionary is coloured as a known tag; those without an end tag
// are not known as end tags.
TEST(HtmlTokenizer, KnowsEveryElementOfTheDictionary) {
  // Asserted first so that an empty or shrunk dictionary cannot pass the loop below by having
  // nothing to check.
  ASSERT_GT(htmlelements::all().size(), 93);
  for (const QString& name : htmlelements::all()) {
    EXPECT_TRUE(isKnownStartTag(name)) << name.toStdString();
    EXPECT_TRUE(isKnownStartTag(name.toLower())) << name.toStdString();
  }
  struct Case {
    const char* name;
    bool endTag;
  } cases[] = {{"section", true}, {"article", true}, {"nav", true},    {"main", true},
               {"figure", true},  {"video", true},   {"template", true}, {"source", false},
               {"track", false},  {"wbr", false},    {"img", false}};
  for (const Case& c : cases) {
    EXPECT_TRUE(isKnownStartTag(QString::fromLatin1(c.name))) << c.name;
    EXPECT_EQ(isKnownEndTag(QString::fromLatin1(c.name)), c.endTag) << c.name;
  }
  EXPECT_EQ(render("<section id=a></section>"),
            "smb:<|key:section|spc: |id:id|smb:=|val:a|smb:>|smb:</|key:section|smb:>");
}

}  // namespace
