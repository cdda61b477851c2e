// Icon extraction and BLP decoding.
//   BM_ExtractIcons: 5,000 icons (DXT1/3/5 and palette BLPs, zlib and bzip2
//     sectors) from a client of three archives into an empty cache; reports
//     icons/s and the share of the run spent reading and unpacking archive data
//     (read_share) against checking and writing cache files (write_share).
//   BM_Decode*: one 64x64 icon; the DXT5 decode should stay far below 0.1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/blp_decoder.hpp"
#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "infrastructure/game_asset/game_mpq_source.hpp"
#include "mpq_builder.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kIcons = 5000;

// ICON_BENCH_DIR has to come from the build. Only "client" and "out" below it are ever deleted.
fs::path benchDir() { return fs::path(ICON_BENCH_DIR); }

// Builds the client once; reused by later runs of the benchmark.
fs::path client() {
  const fs::path root = benchDir() / "client";
  // The marker is written after the three archives, so a build that was cut short leaves none and
  // the next run starts again from an empty folder.
  const fs::path done = root / "complete";
  if (fs::exists(done)) return root;
  fs::remove_all(root);
  std::vector<zelk::test::MpqEntry> archives[3];
  for (int i = 0; i < kIcons; ++i) {
    std::vector<std::uint8_t> blp;
    // Format goes by i % 4, packing by i % 2 and archive by i % 3. Icon 7 is DXT3, packed with
    // bzip2, in patch.MPQ. As 3 and 4 share no factor, each archive gets all four formats; the
    // DXT5 and DXT1 icons are always zlib, the palette and DXT3 ones bzip2.
    switch (i % 4) {
      case 0: blp = zelk::test::dxtIcon(64, 64, 5, std::uint32_t(i)); break;
      case 1: blp = zelk::test::paletteIcon(64, 64, std::uint32_t(i)); break;
      case 2: blp = zelk::test::dxtIcon(64, 64, 1, std::uint32_t(i)); break;
      default: blp = zelk::test::dxtIcon(64, 64, 3, std::uint32_t(i)); break;
    }
    archives[i % 3].push_back({"Interface\\Icons\\Bench_" + std::to_string(i) + ".blp", std::move(blp),
                               i % 2 ? zelk::test::MpqPacking::bzip2 : zelk::test::MpqPacking::zlib});
  }
  zelk::test::writeMpq(root / "Data" / "common.MPQ", archives[0]);
  zelk::test::writeMpq(root / "Data" / "patch.MPQ", archives[1]);
  zelk::test::writeMpq(root / "Data" / "zhCN" / "locale-zhCN.MPQ", archives[2]);
  std::ofstream(done) << "ok";
  return root;
}

// Times readFile, i.e. the archive reads with their decryption and decompression.
class TimedSource : public zelk::GameMpqSource {
 public:
  // spent is kept by reference and must outlive this source.
  TimedSource(std::unique_ptr<zelk::GameMpqSource> inner, Clock::duration& spent) : inner_(std::move(inner)), spent_(spent) {}
  std::vector<std::string> listFiles() override { return inner_->listFiles(); }
  std::vector<std::uint8_t> readFile(const std::string& name, std::uint64_t max) override {
    const auto start = Clock::now();
    auto bytes = inner_->readFile(name, max);
    // Adds to the caller's sum, which covers all sources of one pass; a read that throws adds
    // nothing.
    spent_ += Clock::now() - start;
    return bytes;
  }
  void close() override { inner_->close(); }

 private:
  std::unique_ptr<zelk::GameMpqSource> inner_;
  Clock::duration& spent_;
};

void BM_ExtractIcons(benchmark::State& state) {
  const fs::path root = client();
  const fs::path out = benchDir() / "out";
  double readSeconds = 0;
  double totalSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state) {
    // Emptying the cache stays outside the measured time, and without it later passes would find
    // the icons of the first.
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    // Declared before the extractor, whose opener hands out references to it.
    Clock::duration reading{};
    Clock::time_point extractionStart{};
    const zelk::GameMpqOpener base = zelk::gravikMpqOpener();
    zelk::GameIconExtractor extractor(
        [&](const std::string& path) { return std::make_unique<TimedSource>(base(path), reading); }, root.string(),
        out.string());
    const auto start = Clock::now();
    const auto result = extractor.extract([] { return false; },
                                          [&](const zelk::GameIconExtractProgress& p) {
                                            // The text must equal the extractor's status message
                                            // exactly, since it marks where scanning ends. Without
                                            // a match extractionStart stays at the clock's zero
                                            // and scan_share comes out meaningless.
                                            if (std::holds_alternative<zelk::GameIconExtractStatus>(p) &&
                                                std::get<zelk::GameIconExtractStatus>(p).message == "正在提取图标...") {
                                              extractionStart = Clock::now();
                                            }
                                          });
    const auto end = Clock::now();
    if (result.extracted != kIcons) state.SkipWithError("not every icon was extracted");
    totalSeconds += std::chrono::duration<double>(end - start).count();
    scanSeconds += std::chrono::duration<double>(extractionStart - start).count();
    readSeconds += std::chrono::duration<double>(reading).count();
  }
  // What is neither scan nor read counts as writing, so the three shares add up to 1: 10 s in
  // total with 1 s scan and 6 s read gives 0.1, 0.6 and 0.3. A read made during the scan would
  // count in both and lower write_share.
  const double extraction = totalSeconds - scanSeconds;
  // Uses the times taken around extract(), not the library's, which also include building the
  // extractor.
  state.counters["icons_per_s"] = benchmark::Counter(double(kIcons) * double(state.iterations()) / totalSeconds);
  state.counters["scan_share"] = scanSeconds / totalSeconds;
  state.counters["read_share"] = readSeconds / totalSeconds;
  state.counters["write_share"] = (extraction - readSeconds) / totalSeconds;
}
BENCHMARK(BM_ExtractIcons)->Unit(benchmark::kMillisecond)->Iterations(3);

// The BLP is built by the caller before the loop starts, so only decoding is timed.
void decode(benchmark::State& state, const std::vector<std::uint8_t>& blp) {
  for (auto _ : state) {
    auto image = zelk::decodeBlp(blp);
    benchmark::DoNotOptimize(image.rgba.data());
  }
}

void BM_DecodeDxt5Icon64(benchmark::State& state) { decode(state, zelk::test::dxtIcon(64, 64, 5, 1)); }
void BM_DecodeDxt1Icon64(benchmark::State& state) { decode(state, zelk::test::dxtIcon(64, 64, 1, 1)); }
void BM_DecodePaletteIcon64(benchmark::State& state) { decode(state, zelk::test::paletteIcon(64, 64, 1)); }
BENCHMARK(BM_DecodeDxt5Icon64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeDxt1Icon64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodePaletteIcon64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
