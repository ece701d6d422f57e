/*
 * Checks every address a page's tags carry against the files beside the page, and adds up the
 * weight of the files the page loads. scanTags hands each tag, in document order, to a
 * LinkChecker. The checker picks the address attributes with kindOf, drops the #fragment and
 * ?query, decodes %XX and walks each folder name through FolderNames. FolderNames caches folder
 * listings and file sizes, so one instance shared by all of a project's pages reads each folder
 * once. Order matters because a remote BASE changes how every later address is treated; linkReport
 * and projectLinkReport turn the LinkCheck into the shown Report.
 */
#include "checks/link_check.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "checks/markup_scan.h"
#include "common/cp1250.h"
#include "common/text_file.h"

namespace checks {

// Answers from the cache first. A folder that does not exist goes into m_unreadable, so it is
// probed only once. The map goes from lower-case name to name on disk, which lets resolve tell a
// missing file from one written in another case.
const QHash<QString, QString>* FolderNames::names(const QString& folder) {
  const auto found = m_folders.constFind(folder);
  if (found != m_folders.constEnd()) return &found.value();
  if (m_unreadable.contains(folder)) return nullptr;
  QDir dir(folder);
  if (!dir.exists()) {
    m_unreadable.insert(folder);
    return nullptr;
  }
  QHash<QString, QString> names;
  // Hidden and system entries are listed too, so an address naming a dot-file still counts as
  // existing.
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : entries) {
    // Two names differing only by case: an exact match is looked up apart, keep the first.
    if (!names.contains(e.toLower())) names.insert(e.toLower(), e);
  }
  // Returns a pointer into m_folders; resolve reads the map before it calls names again.
  return &m_folders.insert(folder, std::move(names)).value();
}

qint64 FolderNames::fileSize(const QString& path) {
  const auto found = m_sizes.constFind(path);
  if (found != m_sizes.constEnd()) return found.value();
  const QFileInfo info(path);
  // Folders and missing paths are cached as -1 like real sizes, so count never stats them twice.
  const qint64 size = info.isFile() ? info.size() : -1;
  m_sizes.insert(path, size);
  return size;
}

namespace {

// Whether a tag's attribute holds an address, and whether the file it names is loaded with
// the page (counted in its weight).
struct AddressKind {
  bool address = false;
  bool loaded = false;
};

// Attribute and tag names come upper case from the scanner, so plain comparisons suffice. Example:
// <LINK REL="Alternate Stylesheet" HREF="a.css"> gives {true, true}, <A HREF="b.htm"> gives {true,
// false}.
AddressKind kindOf(const Tag& tag, const QString& attribute) {
  const QString& t = tag.name;
  const QString& a = attribute;
  if (a == u"SRC") {
    // A frame's page is loaded too; a script, picture, sound or embedded file likewise.
    return {true, true};
  }
  if (a == u"LOWSRC" || a == u"BACKGROUND" || a == u"DYNSRC") return {true, true};
  if (a == u"HREF") {
    if (t == u"LINK") {
      const Attribute* rel = tag.attribute(u"REL");
      // A case-insensitive substring test, so any REL mentioning a style sheet makes the file part
      // of the weight.
      const bool sheet = rel && rel->value.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive);
      return {true, sheet};
    }
    return {true, false};
  }
  if (a == u"DATA" && t == u"OBJECT") return {true, true};
  // Of these attributes only POSTER names a file the page loads.
  if (a == u"ACTION" || a == u"LONGDESC" || a == u"CITE" || a == u"USEMAP" ||
      a == u"FORMACTION" || a == u"POSTER" || a == u"PROFILE")
    return {true, a == u"POSTER"};
  return {};
}

// Any scheme not in the list is taken as remote ("http", "ftp", ...). The listed ones name no
// file, so check drops them without even a note.
bool isRemoteScheme(const QString& scheme) {
  static const QStringList kNotFiles = {"mailto", "javascript", "data", "about", "tel",
                                        "news", "vbscript", "clsid", "callto", "sms"};
  return !kNotFiles.contains(scheme);
}

// The scheme of an address ("http" of "http://..."), lower case; "" when it has none. A single
// letter before ':' is a Windows drive, not a scheme.
QString schemeOf(const QString& address) {
  const qsizetype colon = address.indexOf(u':');
  // No colon, or one at index 0 or 1: "c:/x" has its colon at 1 and so is a drive, not a scheme.
  if (colon < 2) return {};
  for (qsizetype k = 0; k < colon; ++k) {
    const QChar c = address[k];
    // Any other character before the colon means it is no scheme's: "a.htm?x=1:2" stops at '?' and
    // gives "".
    if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')) return {};
  }
  return address.left(colon).toLower();
}

QString decodePercents(const QString& path) {
  if (!path.contains(u'%')) return path;
  // The decoded bytes are read as UTF-8 first. If any sequence is invalid, a replacement character
  // appears and the whole string is decoded from cp1250 instead.
  const QByteArray bytes = QByteArray::fromPercentEncoding(path.toUtf8());
  const QString utf8 = QString::fromUtf8(bytes);
  // Bytes that are not UTF-8 are the page's own code page.
  return utf8.contains(QChar::ReplacementCharacter) ? cp1250::decode(bytes) : utf8;
}

bool isDriveLetterPath(const QString& a) {
  return a.size() >= 3 && a[0].isLetter() && a[1] == u':' && (a[2] == u'\\' || a[2] == u'/');
}

// A root-relative address that names a folder of this machine rather than of a web site.
bool isMachinePath(const QString& address) {
  // Only these prefixes count. "/images/a.gif" is not one, and check lists it as root-relative
  // instead.
  static const QStringList kRoots = {"/home/", "/root/", "/tmp/", "/media/", "/mnt/",
                                     "/usr/", "/opt/", "/var/", "/etc/", "/run/"};
  for (const QString& root : kRoots)
    if (address.startsWith(root)) return true;
  return false;
}

struct Resolved {
  enum Status { Found, Missing, WrongCase } status = Found;
  // Also filled for Found, where it equals the written address apart from ".."-free parts.
  QString onDisk;   // the address with the names as they are on disk (WrongCase)
  QString path;     // the absolute path found (Found, WrongCase)
};

// Walks the folders of `relative` (already decoded, '/'-separated) from `base`.
Resolved resolve(const QString& base, const QString& relative, FolderNames& folders) {
  // Example: base "/site", relative "img/Logo.GIF", and the folder holds "logo.gif". "img" matches
  // exactly. "Logo.GIF" maps to "logo.gif", which differs and does not exist as written, so the
  // result is WrongCase with onDisk "img/logo.gif" and path "/site/img/logo.gif".
  Resolved r;
  QString current = base;
  QStringList written = relative.split(u'/');
  QStringList disk;
  for (const QString& part : written) {
    // Empty parts (from "a//b" or a trailing '/') and "." leave the folder unchanged but are kept,
    // so onDisk keeps the written shape.
    if (part.isEmpty() || part == u".") {
      disk << part;
      continue;
    }
    if (part == u"..") {
      current = QFileInfo(current).path();
      disk << part;
      continue;
    }
    const QHash<QString, QString>* names = folders.names(current);
    const QString actual = names ? names->value(part.toLower()) : QString();
    // The folder is unreadable or holds no entry of that name in any case: the first such part
    // ends the walk.
    if (actual.isEmpty()) {
      r.status = Resolved::Missing;
      return r;
    }
    QString exact = part;
    // A name in another case that still opens as written is no fault. This happens on a
    // case-insensitive file system, or when the folder holds both spellings and the map kept the
    // other one.
    if (actual != part && !QFileInfo::exists(current + u'/' + part)) {
      r.status = Resolved::WrongCase;
      exact = actual;
    }
    disk << exact;
    current = current + u'/' + exact;
  }
  r.path = current;
  r.onDisk = disk.join(u'/');
  return r;
}

// One checker per page. m_counted is per page, so a file counts once in each page's weight even
// though FolderNames is shared.
class LinkChecker {
public:
  LinkChecker(const QString& pagePath, FolderNames& folders, LinkCheck& out)
      : m_page(pagePath), m_folders(folders), m_out(out) {
    // A never-saved document leaves m_base empty, which check reports as a note instead of
    // resolving.
    if (!pagePath.isEmpty()) m_base = QFileInfo(pagePath).absolutePath();
  }

  void tag(const Tag& tag) {
    if (tag.end) return;
    if (tag.name == u"APPLET") {
      applet(tag);
      return;
    }
    if (tag.name == u"BASE") {
      base(tag);
      return;
    }
    for (const Attribute& a : tag.attributes) {
      const AddressKind kind = kindOf(tag, a.name);
      // A bare attribute with no '=' carries no address; each finding uses the attribute's own
      // line, not the tag's.
      if (!kind.address || !a.hasValue) continue;
      check(a.value, a.line, kind.loaded);
    }
  }

private:
  void add(int line, const QString& text, Finding::Kind kind = Finding::Problem) {
    m_out.report.findings.append({m_page, line, text, kind});
  }

  // A remote BASE makes every later relative address one of that server: listed, not checked.
  void base(const Tag& tag) {
    const Attribute* href = tag.attribute(u"HREF");
    if (!href || !href->hasValue) return;
    const QString address = href->value.trimmed();
    const QString scheme = schemeOf(address);
    // "file" is excluded here so check reports it as an absolute path of this machine.
    if (!scheme.isEmpty() && scheme != u"file" && isRemoteScheme(scheme)) {
      add(href->line, QStringLiteral("Adres bazowy na serwerze (dalszych adresów względnych nie sprawdzam): %1")
                          .arg(address),
          Finding::Note);
      // From here on check returns early for every relative address of this page.
      m_remoteBase = true;
      return;
    }
    // A local BASE is only checked as an address; m_base stays the page's folder.
    check(address, href->line, false);
  }

  // CODE names a class (or its file) below CODEBASE; ARCHIVE lists files below it.
  void applet(const Tag& tag) {
    // Example: CODEBASE="classes" CODE="pkg.Main.class" checks "classes/", then
    // "classes/pkg/Main.class", which is counted in the weight.
    const Attribute* codebase = tag.attribute(u"CODEBASE");
    QString prefix;
    if (codebase && codebase->hasValue && !codebase->value.trimmed().isEmpty()) {
      // A CODEBASE that does not resolve already has its finding; its CODE and ARCHIVE files are
      // not checked, so they add none of their own.
      if (!check(codebase->value, codebase->line, false)) return;
      prefix = codebase->value.trimmed();
      if (!prefix.endsWith(u'/')) prefix += u'/';
      // A remote or root-relative codebase has already been listed as a note by check, so the
      // files below it are not looked up.
      if (!schemeOf(prefix).isEmpty() || prefix.startsWith(u'/')) return;  // listed already
    }
    if (const Attribute* code = tag.attribute(u"CODE"); code && code->hasValue) {
      QString name = code->value.trimmed();
      if (name.endsWith(QLatin1String(".class"), Qt::CaseInsensitive)) name.chop(6);
      if (!name.isEmpty())
        check(prefix + name.replace(u'.', u'/') + QLatin1String(".class"), code->line, true);
    }
    if (const Attribute* archive = tag.attribute(u"ARCHIVE"); archive && archive->hasValue) {
      for (const QString& file : archive->value.split(u',', Qt::SkipEmptyParts))
        if (!file.trimmed().isEmpty()) check(prefix + file.trimmed(), archive->line, true);
    }
  }

  // False when the address is not a local one that exists.
  bool check(const QString& value, int line, bool loaded) {
    // Returns true only for an address resolved to Found or WrongCase; applet relies on this to go
    // on below CODEBASE.
    const QString address = value.trimmed();
    // "#top" points into the page itself.
    if (address.isEmpty() || address.startsWith(u'#')) return false;
    const QString scheme = schemeOf(address);
    // Tested before the general scheme branch, since "file" is a scheme and would otherwise be
    // listed as remote.
    if (scheme == u"file" || isDriveLetterPath(address) || address.startsWith(u"\\\\") ||
        isMachinePath(address)) {
      add(line, QStringLiteral("Ścieżka bezwzględna tego komputera (nie będzie jej na serwerze): %1")
                    .arg(address));
      return false;
    }
    if (!scheme.isEmpty()) {
      if (isRemoteScheme(scheme))
        add(line, QStringLiteral("Adres zewnętrzny (nie sprawdzany): %1").arg(address),
            Finding::Note);
      return false;
    }
    // A protocol-relative "//host/x" has no scheme but still names another server.
    if (address.startsWith(QLatin1String("//"))) {
      add(line, QStringLiteral("Adres zewnętrzny (nie sprawdzany): %1").arg(address), Finding::Note);
      return false;
    }
    QString path = address;
    // Example: "a.htm?x#y" is cut at '#' to "a.htm?x", then at '?' to "a.htm".
    for (const QChar stop : {u'#', u'?'}) {
      const qsizetype cut = path.indexOf(stop);
      if (cut >= 0) path.truncate(cut);
    }
    if (path.contains(u'\\')) {
      add(line, QStringLiteral("Ukośnik odwrotny w adresie (serwer go nie zrozumie): %1").arg(address));
      // The backslash is reported, then replaced so the file is still looked up.
      path.replace(u'\\', u'/');
    }
    if (path.startsWith(u'/')) {
      add(line, QStringLiteral("Adres od głównego folderu serwera (nie sprawdzany): %1").arg(address),
          Finding::Note);
      return false;
    }
    if (path.isEmpty()) return false;  // "?query" alone: the page itself
    if (m_remoteBase) return false;
    if (m_base.isEmpty()) {
      add(line, QStringLiteral("Dokument nie jest zapisany: nie sprawdzam adresu %1").arg(address),
          Finding::Note);
      return false;
    }
    // Decoding comes after the cut, so "my%20page.htm" is looked up as "my page.htm".
    const QString decoded = decodePercents(path);
    const Resolved r = resolve(m_base, decoded, m_folders);
    if (r.status == Resolved::Missing) {
      add(line, QStringLiteral("Brak pliku: %1").arg(decoded));
      return false;
    }
    if (r.status == Resolved::WrongCase)
      add(line, QStringLiteral("Wielkość liter inna niż na dysku: %1 (na dysku: %2)")
                    .arg(decoded, r.onDisk));
    // A WrongCase file still exists and is loaded, so it counts toward the weight too.
    if (loaded) count(r.path);
    return true;
  }

  void count(const QString& path) {
    // Cleaning the path makes "img/../img/a.gif" and "img/a.gif" count once.
    const QString clean = QDir::cleanPath(path);
    if (m_counted.contains(clean)) return;
    m_counted.insert(clean);
    const qint64 size = m_folders.fileSize(clean);
    // A folder or vanished file (-1) adds nothing to the size or the count.
    if (size < 0) return;
    m_out.loadedSize += size;
    ++m_out.loadedFiles;
  }

  QString m_page;
  QString m_base;
  bool m_remoteBase = false;
  FolderNames& m_folders;
  LinkCheck& m_out;
  QSet<QString> m_counted;
};

}  // namespace

LinkCheck checkLinks(QStringView text, const QString& pagePath, qint64 pageSize,
                     FolderNames& folders, const std::atomic<bool>* cancel) {
  LinkCheck out;
  out.pageSize = pageSize;
  LinkChecker checker(pagePath, folders, out);
  // Findings made before a cancel are kept; only the flag tells that the scan was cut short.
  out.cancelled = !scanTags(text, [&](const Tag& tag) { checker.tag(tag); }, cancel);
  return out;
}

QStringList weightLines(const LinkCheck& check, const TransferTimes& times) {
  // Example: a 10000 B page loading two 5000 B pictures gives "(2): 20000 B".
  const qint64 total = check.pageSize + check.loadedSize;
  QStringList lines;
  lines << QStringLiteral("Strona: %1 B, z plikami, które wczytuje (%2): %3 B")
               .arg(check.pageSize)
               .arg(check.loadedFiles)
               .arg(total);
  // times may be an empty function, in which case only the weight line is given.
  if (times) lines += times(total);
  return lines;
}

Report linkReport(QStringView text, const QString& pagePath, qint64 pageSize,
                  const TransferTimes& times, const std::atomic<bool>* cancel) {
  // A fresh FolderNames per call, so nothing cached survives between two checks of the active
  // page.
  FolderNames folders;
  LinkCheck check = checkLinks(text, pagePath, pageSize, folders, cancel);
  check.report.summary = weightLines(check, times);
  return check.report;
}

Report projectLinkReport(const QStringList& pages, const TransferTimes& times,
                         const std::atomic<bool>* cancel, std::atomic<int>* pagesDone) {
  Report report;
  // Shared by all pages, so folders and files common to several pages are read once.
  FolderNames folders;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    const QString& page = pages[i];
    // The index is stored before the page is checked, so pagesDone counts the pages already
    // finished.
    if (pagesDone) pagesDone->store(int(i));
    if (cancel && cancel->load()) break;
    const QFileInfo info(page);
    if (!info.isFile()) {
      report.findings.append({page, 1, QStringLiteral("Brak pliku strony: %1").arg(page)});
      continue;
    }
    const textfile::ReadResult read = textfile::read(page);
    if (!read.ok) {
      report.findings.append({page, 1, read.error});
      continue;
    }
    LinkCheck check = checkLinks(read.text, page, info.size(), folders, cancel);
    report.findings += check.report.findings;
    const QStringList weight = weightLines(check, times);
    // One line per page: its weight and transfer times.
    report.summary << info.fileName() + QLatin1String(": ") + weight.join(QLatin1String(", "));
  }
  // A page whose check was cut short by `cancel` is not counted.
  if (pagesDone && !(cancel && cancel->load())) pagesDone->store(int(pages.size()));
  return report;
}

}  // namespace checks
