/*
 * Reads, writes and edits the snippet tree. `parseTree` turns indented lines into nodes.
 * `treeLines` and `textLines` write the tree back out in the same pre-order that `applyTexts`
 * uses, so line i of each file belongs to the same node. `load` and `save` add file reading,
 * cp1250 encoding, CR LF joining, `.bak` copies and restoring the tree file. `loadAtStart` and
 * `saveAtClose` use the program-folder paths and report errors through the prompter. The remaining
 * functions are the panel buttons' edits; each returns the path to select next.
 */
#include "scripts/snippets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cp1250.h"
#include "common/line_break_encoding.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"

bool SnippetNode::operator==(const SnippetNode& other) const {
  if (name != other.name || text != other.text || children.size() != other.children.size())
    return false;
  for (qsizetype i = 0; i < children.size(); ++i)
    if (!(children.at(i) == other.children.at(i))) return false;
  return true;
}

namespace snippets {
namespace {

// Default text of a new node. The capitalised variant is used when a node is added at the top
// level because nothing valid was selected.
const QString kNewText = QStringLiteral("wpisz tu coś");
const QString kNewTopLevelText = QStringLiteral("Wpisz tu coś");

bool isIndent(QChar ch) { return ch == u'\t' || ch == u' '; }

// Walks the nodes in node order.
template <typename Tree, typename F>
void forEachNode(Tree& tree, F&& f) {
  // Pre-order: a node comes before its children, the same order in which `appendTreeLines` writes
  // the tree file.
  for (auto& node : tree) {
    f(node);
    forEachNode(node.children, f);
  }
}

void appendTreeLines(const SnippetTree& tree, int depth, QStringList* out) {
  for (const SnippetNode& node : tree) {
    QString name = node.name;
    // Line breaks become spaces and leading blanks are dropped, because either would change the
    // tree on reading back. A name " x" would gain a level, and "a\nb" would become two nodes.
    // Example: node "A" at depth 2 gives the line "\t\tA".
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    qsizetype blanks = 0;
    while (blanks < name.size() && isIndent(name.at(blanks))) ++blanks;
    *out << QString(depth, u'\t') + name.mid(blanks);
    appendTreeLines(node.children, depth + 1, out);
  }
}

// The list of children the selected node sits in, and its index there.
SnippetTree* siblingsOf(SnippetTree& tree, const SnippetPath& path) {
  // Empty path: null. Top-level path: the whole tree. Deeper path: the parent's children, or null
  // when the parent path is invalid.
  if (path.isEmpty()) return nullptr;
  if (path.size() == 1) return &tree;
  SnippetNode* parent = nodeAt(tree, path.mid(0, path.size() - 1));
  return parent ? &parent->children : nullptr;
}

}  // namespace

QString invalidLevelMessage(int line, int level, const QString& item) {
  return QStringLiteral("Wiersz %1: snippet „%2” ma poziom %3, a może być najwyżej o jeden "
                        "poziom głębiej niż wiersz przed nim.")
      .arg(line)
      .arg(item)
      .arg(level);
}

ParseResult parseTree(const QStringList& lines) {
  ParseResult result;
  // The chain of the last node at each depth: the parent of a node at depth d is chain[d - 1].
  QList<SnippetTree*> levels{&result.tree};
  int previous = -1;
  int number = 0;
  for (const QString& line : lines) {
    ++number;
    qsizetype level = 0;
    while (level < line.size() && isIndent(line.at(level))) ++level;
    const QString name = line.mid(level);
    // Clamping the blank count keeps the conversion to int from overflowing on extremely long
    // indentation.
    int depth = int(qMin<qsizetype>(level, 1 << 20));
    if (previous < 0) depth = 0;
    if (depth > previous + 1) {
      result.error = invalidLevelMessage(number, depth, name);
      break;
    }
    // Dropping the chain below `depth` before appending means no kept pointer refers into a list
    // that the append may reallocate.
    levels.resize(depth + 1);
    SnippetTree* siblings = levels[depth];
    siblings->append(SnippetNode{name, {}, {}});
    levels << &siblings->last().children;
    previous = depth;
  }
  return result;
}

QStringList treeLines(const SnippetTree& tree) {
  QStringList out;
  appendTreeLines(tree, 0, &out);
  return out;
}

QStringList textLines(const SnippetTree& tree) {
  QStringList out;
  forEachNode(tree, [&out](const SnippetNode& node) { out << EncodeLineBreaks(node.text); });
  return out;
}

// Surplus lines are ignored; nodes beyond the last line get an empty text.
void applyTexts(SnippetTree& tree, const QStringList& lines) {
  int i = 0;
  forEachNode(tree, [&](SnippetNode& node) {
    node.text = i < lines.size() ? DecodeLineBreaks(lines.at(i)) : QString();
    ++i;
  });
}

int nodeCount(const SnippetTree& tree) {
  int n = 0;
  forEachNode(tree, [&n](const SnippetNode&) { ++n; });
  return n;
}

// The text file is read first. An unreadable text file still lets the tree load, with empty texts.
// A tree-file error replaces any text-file error, so only one message is kept. Missing files are
// not errors.
LoadResult load(const QString& treePath, const QString& textPath) {
  LoadResult result;
  QStringList texts;
  if (QFileInfo::exists(textPath)) {
    const textfile::ReadResult read = textfile::read(textPath);
    if (read.ok)
      texts = textlines::split(read.text);
    else
      result.error = read.error;
  }
  if (QFileInfo::exists(treePath)) {
    const textfile::ReadResult read = textfile::read(treePath);
    if (read.ok) {
      ParseResult parsed = parseTree(textlines::split(read.text));
      result.tree = std::move(parsed.tree);
      if (!parsed.error.isEmpty())
        result.error = QStringLiteral("Błąd w pliku %1. %2")
                           .arg(QDir::toNativeSeparators(treePath), parsed.error);
    } else {
      result.error = read.error;
    }
  }
  result.complete = result.error.isEmpty();
  // Texts are applied after parsing, so a partly read tree still gets the texts for its nodes,
  // paired by node order.
  applyTexts(result.tree, texts);
  return result;
}

namespace {

// Before a file is rewritten with other content, its old bytes go to "<file>.bak": the copy
// of a file the program could read only in part keeps what the rewrite leaves out. False with
// the message when the copy cannot be made; nothing is rewritten then.
bool keepBackup(const QString& path, const QByteArray& newBytes, QString* error) {
  // A missing file has nothing to keep. Unchanged bytes make no copy, so an existing `.bak` keeps
  // the older content.
  if (!QFileInfo::exists(path)) return true;
  const textfile::BytesResult old = textfile::readBytes(path);
  if (!old.ok) {
    if (error) *error = old.error;
    return false;
  }
  if (old.bytes == newBytes) return true;
  return textfile::writeBytes(path + QStringLiteral(".bak"), old.bytes, error);
}

}  // namespace

bool save(const QString& treePath, const QString& textPath, const SnippetTree& tree,
          QString* error) {
  // The two files are read as pairs of lines: when the second cannot be written the first one
  // gets its old content back.
  const bool hadTree = QFileInfo::exists(treePath);
  // The old tree text is read before anything is written, so the tree file can be restored if the
  // text file fails. If the file exists but cannot be read, nothing is written.
  const textfile::ReadResult oldTree = textfile::read(treePath);
  if (hadTree && !oldTree.ok) {
    if (error) *error = oldTree.error;
    return false;
  }
  const QByteArray treeBytes = cp1250::encode(textlines::joinCrLf(treeLines(tree)));
  const QByteArray textBytes = cp1250::encode(textlines::joinCrLf(textLines(tree)));
  // Both backups are made before the first write, and both encodings are done up front.
  if (!keepBackup(treePath, treeBytes, error) || !keepBackup(textPath, textBytes, error))
    return false;
  if (!textfile::writeBytes(treePath, treeBytes, error)) return false;
  if (!textfile::writeBytes(textPath, textBytes, error)) {
    // The restore's own result is not checked. A tree file that did not exist before is removed
    // instead.
    if (hadTree)
      textfile::writeText(treePath, oldTree.text);
    else
      QFile::remove(treePath);
    return false;
  }
  return true;
}

SnippetTree loadAtStart(Prompter& prompter, bool* complete) {
  LoadResult loaded = load(programdir::file(kTreeFile), programdir::file(kTextFile));
  // `complete` is reported before the message is shown, and the tree is returned even when an
  // error occurred.
  if (complete) *complete = loaded.complete;
  if (!loaded.error.isEmpty())
    prompter.showMessage(loaded.error + QStringLiteral(
        "\n\nPokazuję snippety wczytane do tego miejsca. Pliki snippetów zostają bez zmian, "
        "dopóki czegoś w snippetach nie zmienisz; przed zapisem zmian ich dotychczasowa treść "
        "trafi do snippets.lst.bak i snippets.txt.bak."));
  return std::move(loaded.tree);
}

bool saveAtClose(const SnippetTree& tree, Prompter& prompter) {
  QString error;
  if (save(programdir::file(kTreeFile), programdir::file(kTextFile), tree, &error)) return true;
  prompter.showMessage(error);
  return false;
}

// Example: {0, 2} is the third child of the first top-level node. An empty path or any
// out-of-range index gives nullptr.
SnippetNode* nodeAt(SnippetTree& tree, const SnippetPath& path) {
  if (path.isEmpty()) return nullptr;
  SnippetTree* level = &tree;
  SnippetNode* node = nullptr;
  for (const int i : path) {
    if (i < 0 || i >= level->size()) return nullptr;
    node = &(*level)[i];
    level = &node->children;
  }
  return node;
}

const SnippetNode* nodeAt(const SnippetTree& tree, const SnippetPath& path) {
  // The non-const overload only looks nodes up, so casting away const is enough here.
  return nodeAt(const_cast<SnippetTree&>(tree), path);
}

SnippetPath addSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter) {
  // The name is asked for before the selection is checked. Whatever the prompter returns becomes
  // the name.
  const QString name = prompter.inputBox(QStringLiteral("Nowa kategoria"),
                                         QStringLiteral("Podaj nazwę kategorii"),
                                         QStringLiteral("Nowa kategoria"));
  SnippetTree* siblings = nodeAt(tree, selected) ? siblingsOf(tree, selected) : nullptr;
  if (!siblings) {
    tree.append(SnippetNode{name, kNewTopLevelText, {}});
    return {int(tree.size() - 1)};
  }
  // The new node goes to the end of the sibling list, not directly after the selection. Example:
  // selected {1, 0} in a parent with three children gives {1, 3}.
  siblings->append(SnippetNode{name, kNewText, {}});
  SnippetPath path = selected;
  path.last() = int(siblings->size() - 1);
  return path;
}

SnippetPath addSubSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter) {
  SnippetNode* parent = nodeAt(tree, selected);
  if (!parent) {
    prompter.showMessage(QStringLiteral("Nie zaznaczyłeś kategorii"));
    // Returning the selection unchanged tells the caller that nothing was added.
    return selected;
  }
  const QString name = prompter.inputBox(QStringLiteral("Nowy snippet"),
                                         QStringLiteral("Podaj nazwę snippetu"),
                                         QStringLiteral("Nowa snippet"));
  parent->children.append(SnippetNode{name, kNewText, {}});
  // Example: selected {0} with two children gives {0, 2}.
  return SnippetPath(selected) << int(parent->children.size() - 1);
}

SnippetPath removeSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter) {
  if (!nodeAt(tree, selected)) return selected;
  if (prompter.askQuestion(QStringLiteral("Usuwanie"),
                           QStringLiteral("Czy usunąć ten snippet/kategorię i wszystkie podkategorie?"),
                           true, true, false) != Prompter::Yes)
    return selected;
  // `siblingsOf` cannot be null here because `nodeAt` found the node. `removeAt` drops the whole
  // subtree.
  siblingsOf(tree, selected)->removeAt(selected.last());
  return {};
}

SnippetPath renameSnippet(SnippetTree& tree, const SnippetPath& selected, Prompter& prompter) {
  SnippetNode* node = nodeAt(tree, selected);
  if (!node) return selected;
  // The current name is the prompt's default. The path stays the same because renaming moves
  // nothing.
  node->name = prompter.inputBox(QStringLiteral("Zmiana nazwy"), QStringLiteral("Podaj nową nazwę"),
                                 node->name);
  return selected;
}

}  // namespace snippets
