// The link checker on a small site in a temporary folder: every kind of finding, exactly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "checks/link_check.h"
#include "project/statistics.h"

#include "tests/checks/finding_printer.h"

namespace {

using checks::Finding;

// Creates any missing folders and fills the file with `size` bytes, so the checker's weights come
// out as these sizes. A failing ASSERT here ends only this helper.
void makeFile(const QString& path, int size) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(size, 'x'));
}

class LinkCheckTest : public ::testing::Test {
protected:
  // The site has files for case tests, a name with a space, nested class folders and a capitalised
  // folder. The page itself is never written; only its path gives the base for relative addresses.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path();
    makeFile(root + "/obrazki/logo.gif", 100);
    makeFile(root + "/skrypt.js", 50);
    makeFile(root + "/z odstępem.htm", 10);
    makeFile(root + "/klasy/pl/Gra.class", 30);
    makeFile(root + "/Podstrona/index.htm", 10);
    page = root + "/strona.htm";
  }
  // Each call checks the text with a page size of 0 and a fresh FolderNames, so nothing carries
  // over between calls.
  QList<Finding> findingsOf(const QString& text) {
    checks::FolderNames folders;
    return checks::checkLinks(text, page, 0, folders).report.findings;
  }
  QTemporaryDir dir;
  QString root;
  QString page;
};

TEST_F(LinkCheckTest, FindsEveryKindOfFaultWithItsLine) {
  const QString text =
      "<HTML><HEAD><TITLE>t</TITLE>\r\n"
      "<SCRIPT SRC=\"skrypt.js\"></SCRIPT>\r\n"
      "<BODY BACKGROUND=\"tlo.gif\">\r\n"
      "<IMG SRC=\"obrazki/Logo.GIF\" ALT=\"\">\r\n"
      "<IMG SRC='obrazki/logo.gif?x=1#a'\r\n"
      "  LOWSRC=obrazki/brak.gif>\r\n"
      "<A HREF=\"z%20odst%C4%99pem.htm#g\">a</A> <A HREF=\"#gora\">b</A>\r\n"
      "<A HREF=\"file:///home/ala/strona.htm\">c</A>\r\n"
      "<A HREF=\"http://example.com/\">d</A> <A HREF=\"mailto:a@b.pl\">e</A>\r\n"
      "<FORM ACTION=\"/cgi-bin/x\"></FORM> <A HREF=\"javascript:void(0)\">f</A>\r\n"
      "<A HREF=\"obrazki\\logo.gif\">g</A> <A HREF=\"podstrona/index.htm\">h</A>\r\n"
      "<APPLET CODE=\"pl.Gra.class\" CODEBASE=\"klasy\"></APPLET>\r\n"
      "<APPLET CODE=\"Brak\" CODEBASE=\"brak/\"></APPLET>\r\n"
      "<IMG SRC=\"C:\\Moje\\a.gif\"> <IMG SRC=\"/home/ala/b.gif\"> <IMG SRC=\"\">\r\n"
      "<!-- <IMG SRC=\"w komentarzu.gif\"> -->\r\n";
  const QList<Finding> expected = {
      {page, 3, "Brak pliku: tlo.gif"},
      {page, 4, "Wielkość liter inna niż na dysku: obrazki/Logo.GIF (na dysku: obrazki/logo.gif)"},
      {page, 6, "Brak pliku: obrazki/brak.gif"},
      {page, 8, "Ścieżka bezwzględna tego komputera (nie będzie jej na serwerze): file:///home/ala/strona.htm"},
      {page, 9, "Adres zewnętrzny (nie sprawdzany): http://example.com/", Finding::Note},
      {page, 10, "Adres od głównego folderu serwera (nie sprawdzany): /cgi-bin/x", Finding::Note},
      {page, 11, "Ukośnik odwrotny w adresie (serwer go nie zrozumie): obrazki\\logo.gif"},
      {page, 11, "Wielkość liter inna niż na dysku: podstrona/index.htm (na dysku: Podstrona/index.htm)"},
      {page, 13, "Brak pliku: brak/"},
      {page, 14, "Ścieżka bezwzględna tego komputera (nie będzie jej na serwerze): C:\\Moje\\a.gif"},
      {page, 14, "Ścieżka bezwzględna tego komputera (nie będzie jej na serwerze): /home/ala/b.gif"},
  };
  EXPECT_EQ(findingsOf(text), expected);
}

TEST_F(LinkCheckTest, WeighsThePageWithWhatItLoadsEachFileOnce) {
  const QString text =
      "<SCRIPT SRC=\"skrypt.js\"></SCRIPT><IMG SRC=\"obrazki/logo.gif\">\r\n"
      "<IMG SRC=\"./obrazki/../obrazki/logo.gif\"><A HREF=\"z%20odst%C4%99pem.htm\">a</A>\r\n"
      "<APPLET CODE=\"pl.Gra\" CODEBASE=\"klasy/\"></APPLET>\r\n";
  checks::FolderNames folders;
  // 1000 is the page's own size. The loaded files are skrypt.js (50), logo.gif (100, counted once
  // though named twice) and Gra.class (30), 180 in all. The A HREF page is linked, not loaded.
  const checks::LinkCheck check = checks::checkLinks(text, page, 1000, folders);
  EXPECT_TRUE(check.report.findings.isEmpty());
  EXPECT_EQ(check.loadedFiles, 3);
  EXPECT_EQ(check.loadedSize, 180);
  QStringList expected = {"Strona: 1000 B, z plikami, które wczytuje (3): 1180 B"};
  expected += statistics::transferTimeLines(1180);
  // The weight line is 1000 + 180 = 1180 B, followed by the transfer times for that total.
  EXPECT_EQ(checks::weightLines(check, statistics::transferTimeLines), expected);
}

TEST_F(LinkCheckTest, ARemoteBaseLeavesLaterRelativeAddressesUnchecked) {
  // brak1.gif comes before BASE and is checked. brak2.gif comes after the remote BASE and is not,
  // while the file: address is still reported as local.
  const QString text =
      "<IMG SRC=\"brak1.gif\">\r\n<BASE HREF=\"http://example.com/katalog/\">\r\n"
      "<IMG SRC=\"brak2.gif\"> <IMG SRC=\"file:///home/a.gif\">\r\n";
  const QList<Finding> expected = {
      {page, 1, "Brak pliku: brak1.gif"},
      {page, 2, "Adres bazowy na serwerze (dalszych adresów względnych nie sprawdzam): http://example.com/katalog/",
       Finding::Note},
      {page, 3, "Ścieżka bezwzględna tego komputera (nie będzie jej na serwerze): file:///home/a.gif"}};
  EXPECT_EQ(findingsOf(text), expected);
}

TEST_F(LinkCheckTest, ANeverSavedDocumentListsItsLocalAddressesUnchecked) {
  checks::FolderNames folders;
  // An empty path stands for a document never saved. With no folder to resolve against, each local
  // address becomes a Note with an empty file name.
  const auto findings = checks::checkLinks(QStringLiteral("<IMG SRC=\"a.gif\">"), QString(), 0,
                                           folders).report.findings;
  const QList<Finding> expected = {
      {"", 1, "Dokument nie jest zapisany: nie sprawdzam adresu a.gif", Finding::Note}};
  EXPECT_EQ(findings, expected);
}

TEST_F(LinkCheckTest, AProjectChecksEachPageAndNamesAMissingOne) {
  makeFile(root + "/druga.htm", 0);
  QFile f(root + "/druga.htm");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The page is 29 bytes: 3 + 2 for the p line and 22 + 2 for the img line, the size the summary
  // prints.
  f.write("<p>\r\n<img src=\"nie-ma.png\">\r\n");
  f.close();
  const QString missing = root + "/zniknela.htm";
  // done starts at -1 so the test can see that it was written. Both pages count, the missing one
  // too.
  std::atomic<int> done{-1};
  const checks::Report report = checks::projectLinkReport(
      {root + "/druga.htm", missing}, statistics::transferTimeLines, nullptr, &done);
  EXPECT_EQ(done.load(), 2);
  const QList<Finding> expected = {
      {root + "/druga.htm", 2, "Brak pliku: nie-ma.png"},
      {missing, 1, "Brak pliku strony: " + missing}};
  EXPECT_EQ(report.findings, expected);
  ASSERT_EQ(report.summary.size(), 1);
  EXPECT_TRUE(report.summary[0].startsWith("druga.htm: Strona: 29 B, z plikami, które wczytuje (0): 29 B, Modemem 14.4: 0s"))
      << report.summary[0].toStdString();

  // Stopped before its first page: nothing checked, nothing counted.
  const std::atomic<bool> stop{true};
  // With stop already set, nothing is checked and done is written as 0, replacing the 2 from the
  // run above.
  const checks::Report stopped = checks::projectLinkReport(
      {root + "/druga.htm", missing}, statistics::transferTimeLines, &stop, &done);
  EXPECT_TRUE(stopped.findings.isEmpty());
  EXPECT_TRUE(stopped.summary.isEmpty());
  EXPECT_EQ(done.load(), 0);
}

}  // namespace
