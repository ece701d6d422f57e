// The snippet files: any tree file reads (up to a bad line) as a tree that writes out and reads
// back the same, texts included. The bytes up to the first NUL are the tree file, the rest the
// text file.
#include "common/cp1250.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scripts/snippets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const qsizetype cut = bytes.indexOf('\0');
  const QByteArray treeBytes = cut < 0 ? bytes : bytes.left(cut);
  const QByteArray textBytes = cut < 0 ? QByteArray() : bytes.mid(cut + 1);

  const snippets::ParseResult parsed =
      snippets::parseTree(textlines::split(cp1250::decode(treeBytes)));
  SnippetTree tree = parsed.tree;
  snippets::applyTexts(tree, textlines::split(cp1250::decode(textBytes)));
  const int count = snippets::nodeCount(tree);
  FUZZ_CHECK(snippets::treeLines(tree).size() == count);
  FUZZ_CHECK(snippets::textLines(tree).size() == count);

  const snippets::ParseResult again = snippets::parseTree(snippets::treeLines(tree));
  FUZZ_CHECK(again.error.isEmpty());
  SnippetTree copy = again.tree;
  snippets::applyTexts(copy, snippets::textLines(tree));
  FUZZ_CHECK(copy == tree);

  // Through the two files.
  const QString treePath = fuzz::putFile(QStringLiteral("snippets.lst"), treeBytes);
  const QString textPath = fuzz::putFile(QStringLiteral("snippets.txt"), textBytes);
  const snippets::LoadResult loaded = snippets::load(treePath, textPath);
  // The file's message is the line's, after the file's name.
  FUZZ_CHECK(loaded.error.isEmpty() == parsed.error.isEmpty());
  FUZZ_CHECK(loaded.error.endsWith(parsed.error));
  FUZZ_CHECK(loaded.complete == parsed.error.isEmpty());
  FUZZ_CHECK(loaded.tree == tree);
  const QString treeCopy = fuzz::folder() + QStringLiteral("/kopia.lst");
  const QString textCopy = fuzz::folder() + QStringLiteral("/kopia.txt");
  QString error;
  FUZZ_CHECK(snippets::save(treeCopy, textCopy, loaded.tree, &error));
  const snippets::LoadResult reloaded = snippets::load(treeCopy, textCopy);
  FUZZ_CHECK(reloaded.error.isEmpty() && reloaded.tree == loaded.tree);
  return 0;
}
