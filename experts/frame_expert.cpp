/*
 * Builds the frames expert's HTML texts from plain settings structs and reads frame templates from
 * the program folder. FrameList keeps the captioned frame records the dialog edits. buildFrameset
 * collects the sizes of all entries into one cols or rows list, then writes each record through
 * buildFrameLine. buildInlineFrame writes a single element. Optional attributes are added only
 * when their On flag is set, through the quoted and number helpers, and readFrameTemplate accepts
 * only plain names such as those frameTemplateNames lists.
 */
#include "experts/frame_expert.h"

#include <QDir>

#include "app/html_colour.h"
#include "common/program_dir.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

using textlines::kCrLf;

// Writes a blank, the name and the value between double quotes, the value as it is: quoted("src",
// "a.htm") gives  src="a.htm" with its leading blank.
QString quoted(const QString& name, const QString& value) {
  return QStringLiteral(" %1=\"%2\"").arg(name, value);
}

// Like quoted but with an integer and no quotes: number("border", 2) gives " border=2".
QString number(const QString& name, int value) {
  return QStringLiteral(" %1=%2").arg(name).arg(value);
}

// Captions are numbered from 1, each with a default record whose source is on but empty.
FrameEntry newEntry(int number) {
  return FrameEntry{QStringLiteral("Ramka%1").arg(number), FrameRecord{}};
}

}  // namespace

// A new list always holds exactly two entries, Ramka1 and Ramka2.
FrameList::FrameList() { m_entries << newEntry(1) << newEntry(2); }

int FrameList::add() {
  // The number comes from the current count, not from existing captions: a list of two entries
  // gets Ramka3 at index 2.
  m_entries << newEntry(count() + 1);
  return count() - 1;
}

int FrameList::remove(int index) {
  // An out-of-range index removes nothing, yet the result still depends only on whether the list
  // is empty: 0 or -1.
  if (index >= 0 && index < count()) m_entries.removeAt(index);
  return m_entries.isEmpty() ? -1 : 0;
}

QString buildFrameLine(const FrameRecord& f) {
  QString line = QStringLiteral("<FRAME");
  if (f.sourceOn) line += quoted(QStringLiteral("src"), f.source);
  if (f.nameOn) line += quoted(QStringLiteral("name"), f.name);
  if (f.verticalMarginOn) line += number(QStringLiteral("marginheight"), f.verticalMargin);
  if (f.horizontalMarginOn) line += number(QStringLiteral("marginwidth"), f.horizontalMargin);
  if (f.scrollingOn) line += quoted(QStringLiteral("scrolling"), f.scrolling);
  if (f.borderColourOn) line += QStringLiteral(" bordercolor=") + htmlColourText(f.borderColour);
  if (f.noBorder) line += QStringLiteral(" frameborder=0");
  if (f.fixedSize) line += QStringLiteral(" noresize");
  if (f.spacingOn) line += number(QStringLiteral("framespacing"), f.spacing);
  return line + QLatin1Char('>');
}

QString buildFrameset(const FramesetSettings& s) {
  QStringList sizes;
  // One size per entry in list order, so sizes "30%" and "*" give cols="30%,*"; an empty size
  // still takes its slot between commas.
  for (const FrameEntry& entry : s.frames) sizes << entry.record.size;
  QString text = QStringLiteral("<FRAMESET ") +
                 (s.rows ? QStringLiteral("rows") : QStringLiteral("cols")) +
                 QStringLiteral("=\"") + sizes.join(QLatin1Char(',')) + QLatin1Char('"');
  if (s.borderColourOn) text += QStringLiteral(" bordercolor=") + htmlColourText(s.borderColour);
  if (s.borderWidthOn) text += number(QStringLiteral("border"), s.borderWidth);
  if (s.frameBorderOn) text += quoted(QStringLiteral("frameborder"), s.frameBorder);
  text += QLatin1Char('>') + kCrLf;
  // The frame lines follow in the same order as the sizes, each ended by CR LF.
  for (const FrameEntry& entry : s.frames) text += buildFrameLine(entry.record) + kCrLf;
  text += QStringLiteral("</FRAMESET>\r\r");
  text += QStringLiteral("<NOFRAMES>Twoja przeglądarka nie obsługuje ramek</NOFRAMES>") + kCrLf;
  return text;
}

QString buildInlineFrame(const InlineFrameSettings& s) {
  QString text = QStringLiteral("<IFRAME");
  if (s.sourceOn) text += quoted(QStringLiteral("src"), s.source);
  if (s.nameOn) text += quoted(QStringLiteral("name"), s.name);
  // Each margin is followed by a blank of its own.
  if (s.marginHeightOn) text += number(QStringLiteral("marginheight"), s.marginHeight) + QLatin1Char(' ');
  if (s.marginWidthOn) text += number(QStringLiteral("marginwidth"), s.marginWidth) + QLatin1Char(' ');
  // The value is written only when scrollingOn, and scrollingYes picks between the words yes and
  // no.
  if (s.scrollingOn)
    text += quoted(QStringLiteral("scrolling"), s.scrollingYes ? QStringLiteral("yes") : QStringLiteral("no"));
  if (s.frameBorderOn) text += number(QStringLiteral("frameborder"), s.frameBorder);
  if (s.hspaceOn) text += number(QStringLiteral("hspace"), s.hspace);
  if (s.vspaceOn) text += number(QStringLiteral("vspace"), s.vspace);
  if (s.heightOn) text += number(QStringLiteral("height"), s.height);
  if (s.widthOn) text += number(QStringLiteral("width"), s.width);
  if (s.alignOn) text += quoted(QStringLiteral("align"), s.align);
  text += QLatin1Char('>');
  // The content goes between the tags unchanged.
  if (s.textOn) text += s.text;
  return text + QStringLiteral("</IFRAME>");
}

QString frameTemplateFolder() { return programdir::file(QStringLiteral("szablony/ramki")); }

QStringList frameTemplateNames() {
  const QDir folder(frameTemplateFolder());
  if (!folder.exists()) return {};
  QStringList names;
  // Only files are listed, sorted by name without regard to case, so subfolders are left out.
  const QFileInfoList entries = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : entries)
    if (info.suffix().compare(QLatin1String("sbl"), Qt::CaseInsensitive) == 0) names << info.fileName();
  return names;
}

FrameTemplate readFrameTemplate(const QString& name) {
  // A name from the list is a plain file name; anything with a folder in it is no template.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")) {
    return FrameTemplate{false, QString(),
                         QStringLiteral("Niewłaściwa nazwa szablonu ramek: \"%1\".").arg(name)};
  }
  const textfile::ReadResult read = textfile::read(frameTemplateFolder() + QLatin1Char('/') + name);
  // A failed read passes the reader's own error on, with no text.
  if (!read.ok) return FrameTemplate{false, QString(), read.error};
  return FrameTemplate{true, read.text, QString()};
}
