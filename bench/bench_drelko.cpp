// drelko: writing button sets of 100 texts x 3 states in each format, and the parts of it
// (drawing one button, encoding one picture).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <QTemporaryDir>

#include "drelko/button_generator.h"
#include "drelko/image_writers.h"
#include "drelko/pattern_library.h"

using namespace drelko;

namespace {

// Replaces the design's texts with numbered ones. The backgrounds of kInitialPattern come from the
// shipped pictures, looked for in the parent of the program's folder and in the folder itself.
ButtonDesign designWith(int texts, ImageFormat format) {
  ButtonDesign design;
  design.texts.clear();
  for (int i = 0; i < texts; ++i) design.texts << QStringLiteral("Przycisk %1").arg(i);
  // The bench programs sit in <build>/bench, the shipped pictures in <build>.
  const QString exeDir = QCoreApplication::applicationDirPath();
  design.backgrounds =
      PatternLibrary(findDataFolder({exeDir + QStringLiteral("/.."), exeDir})).pattern(kInitialPattern);
  design.format = format;
  design.generateHtml = true;
  return design;
}

void BM_GenerateSet(benchmark::State& state) {
  const auto format = ImageFormat(state.range(0));
  const int texts = int(state.range(1));
  QTemporaryDir dir;
  ButtonDesign design = designWith(texts, format);
  design.folder = dir.path();
  // The ranges are the format as an ImageFormat value, the number of texts, and whether the GIF is
  // transparent. Every iteration writes into the same temporary folder.
  design.gifTransparent = state.range(2) != 0;
  const QtTextMeasurer measurer;
  for (auto _ : state) {
    const GenerationResult result = generateButtons(design, measurer);
    if (!result.ok) state.SkipWithError(result.error.toUtf8().constData());
  }
  // Items are pictures: one for each text in each of kStateCount states.
  state.SetItemsProcessed(state.iterations() * texts * kStateCount);
  state.SetLabel(formatWord(format).toStdString() + (design.gifTransparent ? " transparent" : ""));
}
// Six runs, the three formats with 10 and with 100 texts, all opaque, plus one transparent GIF set
// of 100 texts.
BENCHMARK(BM_GenerateSet)
    ->ArgsProduct({{int(ImageFormat::Bmp), int(ImageFormat::Jpg), int(ImageFormat::Gif)},
                   {10, 100},
                   {0}})
    ->Args({int(ImageFormat::Gif), 100, 1})
    ->Unit(benchmark::kMillisecond);

void BM_RenderButton(benchmark::State& state) {
  const ButtonDesign design = designWith(1, ImageFormat::Bmp);
  const QtTextMeasurer measurer;
  // Drawing only; no picture is encoded and no file is written.
  for (auto _ : state)
    benchmark::DoNotOptimize(
        renderButton(design.backgrounds[0], QStringLiteral("Kontakt"), design.fonts[0], measurer));
}
BENCHMARK(BM_RenderButton)->Unit(benchmark::kMicrosecond);

void BM_EncodeOne(benchmark::State& state) {
  const ButtonDesign design = designWith(1, ImageFormat::Bmp);
  const QImage picture = renderButton(design.backgrounds[0], QStringLiteral("Kontakt"),
                                      design.fonts[0], QtTextMeasurer());
  SaveOptions options;
  options.format = ImageFormat(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(encodeImage(picture, options));
  state.SetLabel(formatWord(options.format).toStdString());
}
// The arguments 0, 1 and 2 are cast to ImageFormat, giving one run per value.
BENCHMARK(BM_EncodeOne)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
