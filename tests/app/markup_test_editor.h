#pragma once
// A document editor set up as the workspace sets up its editors (UTF-8, CR LF, a UTF-16 line
// index), with its operations and a scripted prompter.
#include <Qsci/qsciscintilla.h>

#include <memory>

#include "app/editor_operations.h"
#include "tests/support/fake_prompter.h"

struct MarkupEditor {
  MarkupEditor() : editor(std::make_unique<QsciScintilla>()), ops(editor.get()) {
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolWindows);
    editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                          long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  }
  // Loads the text (no change, no undo step) and selects [from, to) (positions from 1).
  void load(const QString& text, int from = 1, int to = 1) {
    ops.loadText(text);
    ops.select(from, to);
  }
  // The buffer as the editor holds it, without the CR LF GetText adds.
  QString buffer() const {
    return EditorOperations::byteRangeText(
        editor.get(), 0, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  }

  std::unique_ptr<QsciScintilla> editor;
  EditorOperations ops;
  FakePrompter prompter;
};
