// Loading and saving large pages: Windows-1250 decode + line split, and CR LF join + encode.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "common/cp1250.h"
#include "common/ini_file.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace {

// HTML-like bytes with Polish letters and all three kinds of line break.
QByteArray pageBytes(qsizetype size) {
  // The four line kinds are repeated in order until the size is reached, and the result is cut to
  // exactly `size` bytes, so the last line may end partway. Each line is shorter than the 128
  // extra reserved bytes, which cover the overshoot.
  const QByteArray lines[] = {
      "<P>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 <B>pogrubione</B> i <A HREF=\"x.htm\">link</A>\r\n",
      "<TABLE BORDER=1><TR><TD>kom\xF3rka</TD></TR></TABLE>\n",
      "\r\n",
      "  <IMG SRC=\"obrazek.gif\" ALT=\"\x8Cwi\xEAto\">\r",
  };
  QByteArray bytes;
  bytes.reserve(size + 128);
  for (int i = 0; bytes.size() < size; ++i) bytes += lines[i % 4];
  bytes.truncate(size);
  return bytes;
}

void BM_DecodeAndSplit(benchmark::State& state) {
  const QByteArray bytes = pageBytes(state.range(0));
  for (auto _ : state) {
    // Throughput counts input bytes, the same measure as BM_Decode, so the two rates can be
    // compared to see what splitting costs.
    QStringList lines = textlines::split(cp1250::decode(bytes));
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Decode(benchmark::State& state) {
  const QByteArray bytes = pageBytes(state.range(0));
  for (auto _ : state) {
    QString text = cp1250::decode(bytes);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Encode(benchmark::State& state) {
  const QString text = cp1250::decode(pageBytes(state.range(0)));
  for (auto _ : state) {
    QByteArray bytes = cp1250::encode(text);
    benchmark::DoNotOptimize(bytes);
  }
  // This counts characters of the decoded text rather than bytes, so the rate is in characters per
  // second.
  state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_JoinAndEncode(benchmark::State& state) {
  const QStringList lines = textlines::split(cp1250::decode(pageBytes(state.range(0))));
  for (auto _ : state) {
    QByteArray bytes = cp1250::encode(textlines::joinCrLf(lines));
    benchmark::DoNotOptimize(bytes);
  }
  // Measured against the generated byte size rather than the size of the encoded output.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Normalize(benchmark::State& state) {
  const QString text = cp1250::decode(pageBytes(state.range(0)));
  for (auto _ : state) {
    QString normalized = textlines::normalize(text);
    benchmark::DoNotOptimize(normalized);
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

// A profile of `lines` entries in sections of 20 keys.
QStringList profileLines(int lines) {
  // Example: 45 lines put the headers [Sekcja0], [Sekcja1] and [Sekcja2] before keys 0, 20 and 40,
  // so Klucz44 sits in Sekcja2 and the list has 48 entries.
  QStringList out;
  for (int i = 0; i < lines; ++i) {
    if (i % 20 == 0) out << QStringLiteral("[Sekcja%1]").arg(i / 20);
    out << QStringLiteral("Klucz%1=warto\u015B\u0107 %1").arg(i);
  }
  return out;
}

void BM_IniReadAll(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/p.ini");
  textfile::writeLines(path, profileLines(int(state.range(0))));
  for (auto _ : state) {
    // Built inside the loop, so each iteration includes reading the file. The names are asked for
    // in a different letter case than profileLines wrote them.
    IniFile ini(path);
    int found = 0;
    for (int i = 0; i < state.range(0); ++i)
      found += ini.value(QStringLiteral("SEKCJA%1").arg(i / 20), QStringLiteral("klucz%1").arg(i)).has_value();
    benchmark::DoNotOptimize(found);
  }
}

// One key written, as the configuration dialog does for each of its settings.
void BM_IniWriteOneKey(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/p.ini");
  textfile::writeLines(path, profileLines(int(state.range(0))));
  IniFile ini(path);
  int n = 0;
  // Sekcja3 holds Klucz60 to Klucz79, so this rewrites an existing key, with a new value each time
  // from ++n.
  for (auto _ : state) ini.writeInteger(QStringLiteral("Sekcja3"), QStringLiteral("Klucz61"), ++n);
}

// Two hundred keys written as one update.
void BM_IniUpdate200Keys(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/p.ini");
  textfile::writeLines(path, profileLines(int(state.range(0))));
  IniFile ini(path);
  int n = 0;
  for (auto _ : state) {
    ini.beginUpdate();
    for (int k = 0; k < 200; ++k)
      ini.writeInteger(QStringLiteral("Sekcja%1").arg(k % 10), QStringLiteral("Klucz%1").arg(k), ++n);
    ini.endUpdate();
  }
}

// 100 KiB, 5 MiB and 50 MiB of generated page bytes.
constexpr int64_t kSizes[] = {100 << 10, 5 << 20, 50 << 20};

}  // namespace

BENCHMARK(BM_DecodeAndSplit)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinAndEncode)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Normalize)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);

// Here the argument is the number of keys in the profile.
BENCHMARK(BM_IniReadAll)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniWriteOneKey)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_IniUpdate200Keys)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
