// drelko's example page in a real browser engine: every picture the page names must load from
// the folder where drelko wrote it, for plain and Polish button texts and every format.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "drelko/button_generator.h"
#include "tests/drelko/fake_measurer.h"
#include "tests/support/headless_browser.h"

using namespace drelko;

namespace {

// Loads the page in a frame of a probe page. After load, every picture is read as the page
// shows it, then after the page's own mouse-over, mouse-out and click handlers have swapped
// it; each look becomes one line of the probe's own document: its natural size and address.
const char kProbe[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
<iframe id="page" src="_guziki.html"></iframe>
<pre id="report">waiting</pre>
<script>
function settled(img) {
  return new Promise(done => {
    if (img.complete) { done(); return; }
    img.addEventListener('load', done, {once: true});
    img.addEventListener('error', done, {once: true});
  });
}
async function look(img, lines) {
  await settled(img);
  lines.push('IMG ' + img.naturalWidth + 'x' + img.naturalHeight + ' ' + img.src);
}
window.addEventListener('load', async () => {
  const lines = [];
  const doc = document.getElementById('page').contentDocument;
  if (!doc) {
    lines.push('NO-ACCESS');
  } else {
    // The links lead nowhere here: the click only has to swap the picture.
    doc.addEventListener('click', e => e.preventDefault());
    for (const img of doc.images) {
      await look(img, lines);
      for (const type of ['mouseover', 'mouseout', 'click']) {
        img.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true}));
        await look(img, lines);
      }
    }
    lines.push('COUNT ' + doc.images.length);
  }
  document.getElementById('report').textContent = lines.join('\n');
});
</script></body></html>
)";

// The probe's document after load, as the browser's DOM dump gives it.
QString renderProbe(const QString& folder, QString* diagnostics) {
  return headlessbrowser::dumpDom(QDir(folder).filePath(QStringLiteral("probe.html")), diagnostics);
}

}  // namespace

TEST(ButtonPageInBrowser, EveryPictureOfThePageLoads) {
  ASSERT_FALSE(headlessbrowser::executable().isEmpty()) << "chromium is not installed (tools/install-deps.sh)";
  const QStringList texts{QStringLiteral("Start"), QStringLiteral("Kontakt"),
                          QStringLiteral("Zażółć")};
  for (const ImageFormat format : {ImageFormat::Gif, ImageFormat::Jpg, ImageFormat::Bmp}) {
    SCOPED_TRACE(formatWord(format).toStdString());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ButtonDesign design;
    design.folder = dir.path();
    design.texts = texts;
    design.links = {QStringLiteral("index.html"), QStringLiteral("kontakt.html")};
    design.format = format;
    for (QImage& picture : design.backgrounds) {
      picture = QImage(80, 30, QImage::Format_RGB32);
      picture.fill(QColor(40, 40, 90));
    }
    const GenerationResult result = generateButtons(design, FixedMeasurer(QSize(31, 13)));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile probe(dir.filePath(QStringLiteral("probe.html")));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.write(kProbe);
    probe.close();

    QString diagnostics;
    const QString dom = renderProbe(dir.path(), &diagnostics);
    const QRegularExpression imageLine(QStringLiteral("IMG (\\d+)x(\\d+) (\\S+)"));
    QStringList loaded;
    for (auto it = imageLine.globalMatch(dom); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      EXPECT_EQ((m.captured(1) + QLatin1Char('x') + m.captured(2)).toStdString(), "80x30")
          << "picture not loaded: " << m.captured(3).toStdString();
      loaded << QUrl(m.captured(3)).fileName();
    }
    // One picture per text, seen in states 1, 2 (mouse over), 1 (mouse out) and 3 (click).
    EXPECT_TRUE(dom.contains(QStringLiteral("COUNT 3"))) << dom.toStdString() << "\n"
                                                         << diagnostics.toStdString();
    QStringList expected;
    for (const QString& t : texts)
      for (const int state : {1, 2, 1, 3})
        expected << t + QStringLiteral("-s%1.").arg(state) + formatWord(format);
    EXPECT_EQ(loaded.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
  }
}
