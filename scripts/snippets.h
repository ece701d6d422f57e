#pragma once
// Snippets: the user's named texts in a tree, kept in two files of "dane/": the tree file
// "snippets.lst" (one line per node in pre-order, its depth as leading TABs, then its name) and
// the text file "snippets.txt" (line i holds the text of node i with its line breaks encoded,
// CR as 0xFE and LF as 0xFF). Both end every line with CR LF.
#include <QList>
#include <QString>
#include <QStringList>

class Prompter;

struct SnippetNode {
  QString name;
  QString text;
  QList<SnippetNode> children;
  // Names, texts and whole subtrees equal (written out: a defaulted one would need the list's
  // comparison, which needs this one).
  bool operator==(const SnippetNode& other) const;
};
using SnippetTree = QList<SnippetNode>;
// A node by the indices from the top level down; empty: no node.
using SnippetPath = QList<int>;

namespace snippets {

// Relative to the program folder.
inline const QString kTreeFile = QStringLiteral("dane/snippets.lst");
inline const QString kTextFile = QStringLiteral("dane/snippets.txt");

// Why line `line` (counted from 1) of a tree file was not read: its level is more than one
// below the line before it.
QString invalidLevelMessage(int line, int level, const QString& item);

struct ParseResult {
  SnippetTree tree;  // the nodes read up to an error, with empty texts
  QString error;     // the bad-indentation message; empty when every line was read
};
// Reads the lines of a tree file. Every leading TAB or space is one level; the first line is
// top-level whatever its indentation; a line more than one level deeper than the line before
// stops the reading with the message.
ParseResult parseTree(const QStringList& lines);
// The lines of a tree file. A name is written without leading blanks and with its line
// breaks as spaces, so that the file always reads back as the same tree.
QStringList treeLines(const SnippetTree& tree);
// The encoded texts in node order.
QStringList textLines(const SnippetTree& tree);
// Gives node i (in node order) the decoded line i; nodes without a line get an empty text.
void applyTexts(SnippetTree& tree, const QStringList& lines);
int nodeCount(const SnippetTree& tree);

struct LoadResult {
  SnippetTree tree;
  QString error;  // the bad-indentation message or a file that exists but cannot be read
  // False when a file was read only in part or not at all: writing `tree` back would lose the
  // rest.
  bool complete = true;
};
// A missing tree file gives an empty tree; a missing text file empty texts.
LoadResult load(const QString& treePath, const QString& textPath);
// Writes the tree file, then the text file. False with the system's message when either
// cannot be written; both files are then left as they were, so their lines stay paired.
// A file whose content changes keeps its old content in "<file>.bak" (snippets.lst.bak,
// snippets.txt.bak) first.
bool save(const QString& treePath, const QString& textPath, const SnippetTree& tree,
          QString* error);

// Start-up: the two files of the program folder; the message of a bad tree file or of a file
// that cannot be read is shown, and the nodes read up to it are kept. `complete` is false
// then: the caller does not write the files back until the user changed the tree.
SnippetTree loadAtStart(Prompter& prompter, bool* complete = nullptr);
// A close request: writes the two files of the program folder. When that fails the message is
// shown and false returned: the window stays open and nothing is lost.
bool saveAtClose(const SnippetTree& tree, Prompter& prompter);

// The node at a path, or nullptr.
SnippetNode* nodeAt(SnippetTree& tree, const SnippetPath& path);
const SnippetNode* nodeAt(const SnippetTree& tree, const SnippetPath& path);

// The buttons of the page "Snippety", asking through the prompter; each returns the path of
// the node to select afterwards.
// "+": a new node after the last sibling of the selected one (or a last top-level node).
SnippetPath addSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter);
// "++": a new last child of the selected node; with none selected the message
// "Nie zaznaczyłeś kategorii" and nothing added.
SnippetPath addSubSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter);
// "-": asks, then removes the node with its subtree.
SnippetPath removeSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter);
// "*": asks for the new name (cancelling keeps the old one).
SnippetPath renameSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter);

}  // namespace snippets
