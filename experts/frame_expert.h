#pragma once
// The frames expert's texts: a ready frameset template, a FRAMESET built from a list of frames,
// or a single IFRAME. Each follows the selection.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// `TFrame`: the settings of one frame of the frameset.
struct FrameRecord {
  bool sourceOn = true;
  QString source;
  bool nameOn = false;
  QString name;
  bool scrollingOn = false;
  QString scrolling;
  bool borderColourOn = false;
  QColor borderColour = Qt::black;
  bool noBorder = false;   // "Brak obramowania": frameborder=0
  bool fixedSize = false;  // "Stała wielkość okna": noresize
  bool spacingOn = false;
  int spacing = 0;
  bool horizontalMarginOn = false;
  int horizontalMargin = 0;
  bool verticalMarginOn = false;
  int verticalMargin = 0;
  QString size;  // one entry of the cols or rows list, as typed

  bool operator==(const FrameRecord&) const = default;
};

// An entry of the frame list "Ramki": its caption and its record.
struct FrameEntry {
  QString caption;
  FrameRecord record;

  bool operator==(const FrameEntry&) const = default;
};

// The frame list: it starts with "Ramka1" and "Ramka2".
class FrameList {
public:
  FrameList();

  int count() const { return int(m_entries.size()); }
  const FrameEntry& at(int index) const { return m_entries.at(index); }
  FrameRecord& record(int index) { return m_entries[index].record; }
  const QList<FrameEntry>& entries() const { return m_entries; }
  void setEntries(const QList<FrameEntry>& entries) { m_entries = entries; }

  // Appends "Ramka" + the new number of entries with a default record; returns its index.
  int add();
  // Removes an entry and its record; returns the entry to select next: the first one, or -1
  // when the list is empty.
  int remove(int index);

private:
  QList<FrameEntry> m_entries;
};

struct FramesetSettings {
  QList<FrameEntry> frames;
  bool rows = false;  // "Podział na...": "Wiersze"; otherwise "Kolumny"
  bool borderColourOn = false;
  QColor borderColour = Qt::black;
  bool borderWidthOn = false;
  int borderWidth = 0;
  bool frameBorderOn = false;
  QString frameBorder = QStringLiteral("yes");

  bool operator==(const FramesetSettings&) const = default;
};

// "<FRAMESET cols=...>", one "<FRAME ...>" line per frame, "</FRAMESET>", two CRs and the
// NOFRAMES line.
QString buildFrameset(const FramesetSettings& settings);
// One FRAME line without its line end.
QString buildFrameLine(const FrameRecord& frame);

struct InlineFrameSettings {
  bool sourceOn = false;
  QString source;
  bool nameOn = false;
  QString name;
  bool marginHeightOn = false;
  int marginHeight = 0;
  bool marginWidthOn = false;
  int marginWidth = 0;
  bool scrollingOn = false;
  bool scrollingYes = false;  // "Tak"; otherwise no
  bool frameBorderOn = false;
  int frameBorder = 0;
  bool hspaceOn = false;
  int hspace = 0;
  bool vspaceOn = false;
  int vspace = 0;
  bool heightOn = false;
  int height = 0;
  bool widthOn = false;
  int width = 0;
  bool alignOn = false;
  QString align;
  bool textOn = false;
  QString text;  // "Tekst zastępczy": the element's content

  bool operator==(const InlineFrameSettings&) const = default;
};

// "<IFRAME ...>text</IFRAME>", no line end.
QString buildInlineFrame(const InlineFrameSettings& settings);

// The template folder "szablony/ramki/" and its "*.sbl" files (names with their extension,
// sorted without regard to case; empty when the folder is missing).
QString frameTemplateFolder();
QStringList frameTemplateNames();
struct FrameTemplate {
  bool ok = false;
  QString text;   // the file's whole text
  QString error;  // a Polish message naming the file when it cannot be read
};
FrameTemplate readFrameTemplate(const QString& name);
