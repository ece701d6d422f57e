/*
 * Tests the download of a single web page into the program's tmp folder: the finished signal with
 * its outcome, path or message, the limits on size, silence and total time, redirects, cancelling
 * and restarting, and the reason and detail kept for each failure. A local HTTP server provides
 * the pages, and the fixture points the program folder at a temporary directory so the default
 * target lies inside it. Separate tests cover address parsing, choosing the charset of a page from
 * its header, byte order mark and META element, and decoding the Polish letters of each charset.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/program_dir.h"
#include "project/web_import.h"
#include "tests/project/local_http_server.h"
#include "tests/support/test_files.h"

namespace {

class WebImport : public ::testing::Test {
protected:
  // The spy is built from the downloader in the initializer list, so it is in place before any
  // test starts a download; the small size limit and timeout make the failing pages fail quickly.
  WebImport() : spy(&downloader, &WebDownloader::finished) {
    programdir::setPath(dir.path());
    downloader.setSizeLimit(1000);
    downloader.setTimeout(1500);
  }
  // Waits for the outcome; a generous bound, never a fixed sleep.
  QList<QVariant> outcome() {
    // An outcome that never arrives fails the expectation here, and the empty list returned then
    // reads as Cancelled in status().
    EXPECT_TRUE(QTest::qWaitFor([this] { return spy.count() > 0; }, 60000));
    return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
  }
  static WebDownloader::Outcome status(const QList<QVariant>& o) {
    // The first argument of finished is the outcome; on success the second is the saved path, on
    // failure the third is the message.
    return o.isEmpty() ? WebDownloader::Cancelled : o[0].value<WebDownloader::Outcome>();
  }
  QString target() const { return dir.path() + "/tmp/fromnet.htm"; }

  QTemporaryDir dir;
  LocalServer server;
  WebDownloader downloader;
  QSignalSpy spy;
};

TEST_F(WebImport, APageArrivesByteForByteInTheProgramsTmpFolder) {
  EXPECT_EQ(WebDownloader::defaultTarget(), target());
  downloader.start(server.url("/strona"));
  EXPECT_TRUE(downloader.isRunning());
  EXPECT_TRUE(spy.isEmpty());   // never from inside start()
  const QList<QVariant> o = outcome();
  ASSERT_EQ(status(o), WebDownloader::Succeeded);
  EXPECT_EQ(o[1].toString(), target());
  EXPECT_EQ(readFile(target()), kPage);
}

TEST_F(WebImport, RedirectsAreFollowed) {
  downloader.start(server.url("/przekierowanie"));
  ASSERT_EQ(status(outcome()), WebDownloader::Succeeded);
  EXPECT_EQ(readFile(target()), kPage);
}

TEST_F(WebImport, FailuresGiveTheOneMessageAndKeepThePreviousCopy) {
  writeFile(target(), "poprzednia");
  // All four fail in different ways, yet each gives the same message and leaves the earlier file
  // at the target unchanged, so nothing is written there before a download succeeds.
  const char* paths[] = {"/duza", "/strumien", "/cisza", "/brak"};
  for (const char* path : paths) {
    downloader.start(server.url(path));
    const QList<QVariant> o = outcome();
    EXPECT_EQ(status(o), WebDownloader::Failed) << path;
    EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku")) << path;
    EXPECT_EQ(readFile(target()), "poprzednia") << path;
  }
}

TEST_F(WebImport, ATrickleEndsAtTheTotalTime) {
  // The silence timeout is long here, so only the total-time bound can end a server that keeps
  // sending slowly, and no target file is created.
  downloader.setTimeout(60000);
  downloader.setTotalTime(1000);
  downloader.start(server.url("/kropla"));
  const QList<QVariant> o = outcome();
  EXPECT_EQ(status(o), WebDownloader::Failed);
  EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku"));
  EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(WebImport, AddressesThatAreNoWebAddressesFail) {
  const char* addresses[] = {"http://www.", "ftp://127.0.0.1/a", "file:///etc/passwd", "",
                             "www.example.org", "http://"};
  for (const char* address : addresses) {
    // Even an address refused outright is reported through the finished signal, not by start()
    // itself.
    downloader.start(address);
    const QList<QVariant> o = outcome();
    EXPECT_EQ(status(o), WebDownloader::Failed) << address;
    EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku")) << address;
  }
  EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST(WebAddress, OnlyWholeWebAddressesAreTaken) {
  // Surrounding spaces, an upper-case scheme, a port and a host ending in a dot are accepted; no
  // host, a missing scheme, other schemes or a space inside the host give an empty result.
  for (const char* good : {"http://www.example.org/a.html", "https://127.0.0.1:8080/",
                           " http://localhost/x ", "HTTP://example.org", "http://www.example.org./"})
    EXPECT_FALSE(WebDownloader::parseAddress(good).isEmpty()) << good;
  for (const char* bad : {"http://www.", "http://", "http:///a", "www.example.org",
                          "ftp://example.org/", "file:///etc/passwd", "javascript:alert(1)",
                          "http://exa mple.org/"})
    EXPECT_TRUE(WebDownloader::parseAddress(bad).isEmpty()) << bad;
}

TEST_F(WebImport, ACancelledDownloadKeepsThePreviousCopy) {
  writeFile(target(), "poprzednia");
  downloader.setTimeout(60000);
  downloader.start(server.url("/cisza"));
  downloader.cancel();
  // The silent page would otherwise run until the long timeout; the cancel gives Cancelled and
  // keeps the previous copy.
  ASSERT_EQ(status(outcome()), WebDownloader::Cancelled);
  EXPECT_FALSE(downloader.isRunning());
  EXPECT_EQ(readFile(target()), "poprzednia");
  // A new download cancels the running one first.
  downloader.start(server.url("/cisza"));
  downloader.start(server.url("/strona"));
  // Two signals arrive in order: Cancelled for the first download, then Succeeded for the second.
  ASSERT_EQ(status(outcome()), WebDownloader::Cancelled);
  ASSERT_EQ(status(outcome()), WebDownloader::Succeeded);
  EXPECT_EQ(readFile(target()), kPage);
}

TEST_F(WebImport, EachFailureSaysWhyInWords) {
  QTcpServer closed;
  // Listening and then closing yields a local port nobody listens on, so the connection is
  // refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
  closed.close();
  struct Case {
    QString address, target;
    WebDownloader::Reason reason;
    const char* detail;
  };
  const Case cases[] = {
      {"http://www.", target(), WebDownloader::Reason::BadAddress,
       "Adres musi zaczynać się od http:// lub https:// i zawierać nazwę serwera."},
      {server.url("/duza"), target(), WebDownloader::Reason::TooLarge,
       "Strona jest większa niż 1000 bajtów."},
      {server.url("/strumien"), target(), WebDownloader::Reason::TooLarge,
       "Strona jest większa niż 1000 bajtów."},
      {server.url("/cisza"), target(), WebDownloader::Reason::TimedOut,
       "Serwer 127.0.0.1 nie odpowiada."},
      {server.url("/brak"), target(), WebDownloader::Reason::ServerError,
       "Serwer 127.0.0.1 odpowiedział: 404 Not Found."},
      {refused, target(), WebDownloader::Reason::NoConnection,
       "Nie mogę połączyć się z serwerem 127.0.0.1."},
      {server.url("/petla"), target(), WebDownloader::Reason::RedirectLoop, nullptr},
      {server.url("/dalej"), target(), WebDownloader::Reason::RedirectLoop, nullptr},
      {server.url("/strona"), "/dev/null/fromnet.htm", WebDownloader::Reason::CannotWrite,
       "Nie mogę zapisać pliku /dev/null/fromnet.htm."},
  };
  for (const Case& c : cases) {
    // Each case sets its own target; the last one lies under a file, not a folder, so writing it
    // cannot succeed.
    downloader.start(c.address, c.target);
    const QList<QVariant> o = outcome();
    // A loop is named by the address that was typed.
    const QString detail = c.detail ? u8(c.detail)
                                    : u8("Adres %1 przekierowuje w pętli: serwer odsyła dalej, "
                                         "zamiast wysłać stronę.").arg(c.address);
    SCOPED_TRACE(detail.toStdString());
    EXPECT_EQ(status(o), WebDownloader::Failed);
    EXPECT_EQ(o.value(2).toString(), u8("Błąd podczas ściągania pliku"));
    EXPECT_EQ(downloader.reason(), c.reason);
    // The reason and detail stay readable on the downloader after the signal, beside the single
    // shared message.
    EXPECT_EQ(downloader.detail(), detail);
  }
  // A success clears the reason and keeps what the server said of the page.
  server.addPage("/utf", "text/html; charset=UTF-8", "x");
  downloader.start(server.url("/utf"));
  ASSERT_EQ(status(outcome()), WebDownloader::Succeeded);
  EXPECT_EQ(downloader.reason(), WebDownloader::Reason::None);
  EXPECT_EQ(downloader.detail(), QString());
  EXPECT_EQ(downloader.contentType(), "text/html; charset=UTF-8");
}

TEST(WebPageCharset, TheHeaderThenAByteOrderMarkThenAMetaElementDecide) {
  using webimport::Charset;
  struct Case {
    QByteArray contentType, page;
    Charset charset;
  };
  const Case cases[] = {
      {"", "<HTML>\xB9</HTML>", Charset::Windows1250},
      {"text/html", "", Charset::Windows1250},
      {"text/html; charset=UTF-8", "<meta charset=iso-8859-2>", Charset::Utf8},
      {"text/html;charset=\"iso-8859-2\"", "", Charset::Iso88592},
      {"text/html; Charset=Windows-1250", "\xEF\xBB\xBF", Charset::Windows1250},
      {"text/html", "\xEF\xBB\xBFx", Charset::Utf8},
      {"", "<HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">",
       Charset::Iso88592},
      {"", "<head><meta charset='utf-8'>", Charset::Utf8},
      {"", "<meta name=x content=y><meta charset=latin2>", Charset::Iso88592},
      // A name the program does not read, the header's included, leaves the next source.
      {"text/html; charset=koi8-r", "<meta charset=utf-8>", Charset::Utf8},
      {"", "<meta charset=iso-8859-1>", Charset::Windows1250},
      // Only META elements count, and only near the start of the page.
      {"", "<BODY>Napisz charset=utf-8 w nagłówku</BODY>", Charset::Windows1250},
      {"", QByteArray(5000, ' ') + "<meta charset=utf-8>", Charset::Windows1250},
  };
  // The header's charset wins over a META element and over a byte order mark; a byte order mark
  // wins over META; without any, Windows-1250 is taken. Names the program does not read are
  // skipped, and a META element is looked for only near the start of the page, which 5000 leading
  // spaces pass.
  for (const Case& c : cases)
    EXPECT_EQ(webimport::declaredCharset(c.contentType, c.page), c.charset)
        << c.contentType.constData() << " | " << c.page.left(80).constData();
}

TEST(WebPageCharset, ThePolishLettersOfEachCharsetArriveRight) {
  using webimport::Charset;
  const QString letters = u8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  EXPECT_EQ(webimport::decodePage("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3"
                                  "\x8C\x8F\xAF",
                                  Charset::Windows1250),
            letters);
  EXPECT_EQ(webimport::decodePage("\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3"
                                  "\xA6\xAC\xAF",
                                  Charset::Iso88592),
            letters);
  EXPECT_EQ(webimport::decodePage(letters.toUtf8(), Charset::Utf8), letters);
  // A leading byte order mark is dropped from the decoded text.
  EXPECT_EQ(webimport::decodePage("\xEF\xBB\xBF" "a", Charset::Utf8), "a");
  // The bytes ISO-8859-2 reads differently from Windows-1250 beyond the Polish letters.
  EXPECT_EQ(webimport::decodePage("\xA9\xAE\xB7\xFF\x80", Charset::Iso88592),
            QString::fromUtf16(u"\u0160\u017D\u02C7\u02D9\u0080"));
}

}  // namespace
