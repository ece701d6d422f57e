#pragma once
// How experts are opened and how their text reaches the document.
//  - An inserting expert, on confirmation, replaces the selection of the active document with
//    what it makes of the selected text (wrapping it, following it, or in place of it), as one
//    undo step. Modal experts are run through the host's dialog runner; a modeless one (the
//    horizontal line) inserts into whatever document is active when it is confirmed.
//  - A returning dialog does not touch the document: its opener empties `dialogResult`, runs
//    it, and on confirmation `dialogResult` becomes the dialog's text; the opener then decides
//    (the commands insert it after the selection, a style panel takes it as its text).
#include <QString>
#include <functional>

class ExpertHost;
class QDialog;

namespace experts {

// The replacement of the selected text S.
using Replacement = std::function<QString(const QString& selection)>;

// The two recurring shapes: start + S + end, and S + fragment.
QString wrapping(const QString& start, const QString& selection, const QString& end);
QString following(const QString& selection, const QString& fragment);

// Replaces the selection of the active document; false (and nothing done) without a document.
bool replaceSelection(ExpertHost& host, const Replacement& replacement);

// Runs a modal expert; on confirmation inserts. True when it inserted.
bool runInsertingExpert(ExpertHost& host, QDialog& dialog, const Replacement& replacement);
// Shows a modeless expert, which the runner takes over; each confirmation inserts.
void showModelessExpert(ExpertHost& host, QDialog* dialog, const Replacement& replacement);

// Runs a returning dialog as its opener does; returns `dialogResult` afterwards.
QString runReturningDialog(ExpertHost& host, QDialog& dialog, const std::function<QString()>& text);
// What the commands do with a returning dialog's text: the selection followed by it, when it is
// not empty. True when it inserted.
bool insertAfterSelection(ExpertHost& host, const QString& text);

}  // namespace experts
