#pragma once
// Folding, matching tags and closing tags in every document editor: the commands "Zwiń
// wszystko", "Rozwiń wszystko", "Przejdź do pary znacznika" and "Zaznacz element", the
// highlight of the tag at the caret and its partner, and the completion of "</".
//
// Every look-up reads a bounded part of the page around the caret (kNearBytes, then at most
// kReachBytes), so a key costs the same on every page size: a partner farther away than
// kReachBytes is shown as a tag without partner.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <optional>

#include "app/command_registry.h"
#include "app/tag_closing.h"
#include "tags/tag_pairs.h"

class QsciScintilla;
class Services;

class TagPairsModule : public QObject, public TagClosing {
  Q_OBJECT
public:
  explicit TagPairsModule(Services& services);
  static QList<CommandRegistry::Row> commandRows();

  // Indicators of the highlight: the tag at the caret with its partner, and a tag without one.
  static constexpr int kPairIndicator = 14;
  static constexpr int kNoPartnerIndicator = 15;
  // A partner is looked for this far first, then up to kReachBytes.
  static constexpr long kNearBytes = 16 * 1024;
  static constexpr long kReachBytes = 256 * 1024;
  // "Zwiń wszystko" colours a page up to this size whole first (folding needs every line's
  // level); a longer page folds the parts coloured so far.
  static constexpr long kFoldWholeBytes = 8 * 1024 * 1024;

  void attachEditor(QsciScintilla* editor);

  // What the caret is on: the tag and how it pairs, in byte offsets of the editor.
  struct Found {
    tagpairs::Tag tag;
    tagpairs::Match match;
  };
  static std::optional<Found> pairAt(QsciScintilla* editor, long position);
  // Highlights the tag at the caret and its partner now (normally done after each key on the
  // next turn of the event loop).
  static void highlight(QsciScintilla* editor);
  // The text typing "</" at `position` (the place after the "/") completes: the innermost open
  // element's name as its start tag writes it, and ">"; "" when no element is open.
  static QString closingText(QsciScintilla* editor, long position);

  static bool goToPartner(QsciScintilla* editor);
  static bool selectElement(QsciScintilla* editor);
  static void foldAll(QsciScintilla* editor);
  static void unfoldAll(QsciScintilla* editor);

  void setTagClosing(bool on) override { m_closeTags = on; }
  bool tagClosing() const override { return m_closeTags; }

protected:
  // Keys typed right after a completion that repeat it (a person typing the end tag by hand)
  // are taken as typed over it.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void defineCommands();
  void charAdded(QsciScintilla* editor, int ch);

  Services& m_services;
  bool m_closeTags = true;
  // What the last completion of an editor inserted that the keys may still type over, and
  // where the caret stood after it.
  struct Completed {
    long caret = -1;
    QByteArray rest;
  };
  QHash<QsciScintilla*, Completed> m_completed;
};

void installTagPairsModule(Services& services);
