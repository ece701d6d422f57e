#pragma once
// What the code-page menu does to a document: reopen its file in another code page, convert
// the document to another code page (it is then saved in it), and choose its line ends.
#include <QString>

#include "common/code_pages.h"

class Prompter;
class Workspace;

class DocumentFormatCommands {
public:
  DocumentFormatCommands(Workspace& workspace, Prompter*& prompter)
      : m_workspace(workspace), m_prompter(prompter) {}

  // Reads the document's file again in the code page. A document with changes asks first, as
  // they would be lost; a never-saved document has no file to read. True when reread.
  bool reopenAs(int index, codepages::CodePage page);
  // The document is saved in the new code page from now on (its text stays as it is). A page
  // that declares another code page is offered a change of its declaration, as one undo step.
  void convertTo(int index, codepages::CodePage page, bool bom = false);
  void setLineEnd(int index, codepages::LineEnd end);

  // "UTF-8 · LF": the status bar's words for the document.
  QString statusText(int index) const;
  // The warning for a page whose declaration its bytes disagree with; empty otherwise.
  QString disagreementText(int index) const;

private:
  Workspace& m_workspace;
  Prompter*& m_prompter;
};
