// Extracts every file of a 200 MB archive of mixed storage kinds, with our
// reader and with StormLib's SFileReadFile, in the same run over the same
// archive, and prints our time / StormLib's (target: at most 1.0).
//
// The archive is written by StormLib into the build tree on first use.
#include <StormLib.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gravik/mpq/archive.hpp"

namespace {

constexpr std::uint64_t kArchiveBytes = 200ull * 1024 * 1024;
const char* const kArchivePath = GRAVIK_MPQ_BENCH_ARCHIVE;

struct Kind {
  const char* folder;
  DWORD flags;
  DWORD compression;
};

// Roughly what client archives hold: mostly zlib, some bzip2 and implode,
// encrypted and single-unit files, and data that does not compress.
const Kind kKinds[] = {
    {"zlib", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"zlib", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"zlib_crypt", MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY, MPQ_COMPRESSION_ZLIB},
    {"bzip2", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2},
    {"pkware", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_PKWARE},
    {"implode", MPQ_FILE_IMPLODE, 0},
    {"single", MPQ_FILE_COMPRESS | MPQ_FILE_SINGLE_UNIT, MPQ_COMPRESSION_ZLIB},
    {"plain", 0, 0},
};

// Words of random bytes drawn from a skewed distribution: compresses about 2:1
// to 4:1 like game data; every seventh file is noise, stored as is
// sector by sector whatever its kind.
std::vector<std::uint8_t> makeData(std::mt19937& rng, std::size_t size, bool noise) {
  std::vector<std::uint8_t> data(size);
  if (noise) {
    for (auto& b : data) b = static_cast<std::uint8_t>(rng());
    return data;
  }
  static const std::vector<std::vector<std::uint8_t>> words = [] {
    std::mt19937 wordRng(7);
    std::vector<std::vector<std::uint8_t>> list(2048);
    for (auto& w : list) {
      w.resize(3 + wordRng() % 10);
      for (auto& b : w) b = static_cast<std::uint8_t>(wordRng() % 64 + 32);
    }
    return list;
  }();
  std::geometric_distribution<int> pick(0.01);
  std::size_t at = 0;
  while (at < size) {
    const auto& w = words[static_cast<std::size_t>(pick(rng)) % words.size()];
    for (std::size_t k = 0; k < w.size() && at < size; ++k) data[at++] = w[k];
    if (rng() % 5 == 0 && at < size) data[at++] = static_cast<std::uint8_t>(rng());
  }
  return data;
}

void buildArchive() {
  std::error_code ignored;
  if (std::filesystem::exists(kArchivePath, ignored)) return;
  const std::filesystem::path path(kArchivePath);
  std::filesystem::create_directories(path.parent_path());
  const std::string partial = path.string() + ".part";
  std::filesystem::remove(partial, ignored);
  std::fprintf(stderr, "building %s ...\n", kArchivePath);
  SFILE_CREATE_MPQ create{};
  create.cbSize = sizeof create;
  create.dwMpqVersion = 0;
  create.dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;
  create.dwSectorSize = 0x1000;
  create.dwMaxFileCount = 8192;
  HANDLE mpq = nullptr;
  if (!SFileCreateArchive2(partial.c_str(), &create, &mpq)) {
    std::fprintf(stderr, "SFileCreateArchive2 failed: %u\n", GetLastError());
    std::exit(1);
  }
  std::mt19937 rng(12340);
  int index = 0;
  while (std::filesystem::file_size(partial) < kArchiveBytes) {
    const Kind& kind = kKinds[static_cast<std::size_t>(index) % std::size(kKinds)];
    // Sizes from a few KiB to a few MiB, most of them small.
    const std::size_t size = std::size_t{2048} << (rng() % 11) | (rng() % 4096);
    const auto data = makeData(rng, size, index % 7 == 3);
    const std::string name = std::string("Bench\\") + kind.folder + "\\file" + std::to_string(index) + ".bin";
    HANDLE file = nullptr;
    if (!SFileCreateFile(mpq, name.c_str(), 0, static_cast<DWORD>(data.size()), 0, kind.flags, &file) ||
        !SFileWriteFile(file, data.data(), static_cast<DWORD>(data.size()), kind.compression) ||
        !SFileFinishFile(file)) {
      std::fprintf(stderr, "adding %s failed: %u\n", name.c_str(), GetLastError());
      std::exit(1);
    }
    ++index;
  }
  SFileCloseArchive(mpq);
  std::filesystem::rename(partial, path);
  std::fprintf(stderr, "built %d files, %llu bytes\n", index,
               static_cast<unsigned long long>(std::filesystem::file_size(path)));
}

std::vector<std::string>& names() {
  static std::vector<std::string> list = [] {
    buildArchive();
    gravik::MpqArchive archive = gravik::MpqArchive::open(kArchivePath);
    return archive.files();
  }();
  return list;
}

// Bytes of one full pass, so main can check that both read the same amount.
std::uint64_t gravikPassBytes = 0;
std::uint64_t stormPassBytes = 0;

void BM_GravikExtractAll(benchmark::State& state) {
  const auto& list = names();
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    gravik::MpqArchive archive = gravik::MpqArchive::open(kArchivePath);
    const std::uint64_t before = bytes;
    for (const auto& name : list) {
      const std::vector<std::uint8_t> data = archive.extract(name);
      bytes += data.size();
      benchmark::DoNotOptimize(data.data());
    }
    gravikPassBytes = bytes - before;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_StormLibExtractAll(benchmark::State& state) {
  const auto& list = names();
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    HANDLE mpq = nullptr;
    if (!SFileOpenArchive(kArchivePath, 0, MPQ_OPEN_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES, &mpq)) {
      state.SkipWithError("SFileOpenArchive failed");
      return;
    }
    const std::uint64_t before = bytes;
    for (const auto& name : list) {
      HANDLE file = nullptr;
      if (!SFileOpenFileEx(mpq, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) {
        state.SkipWithError("SFileOpenFileEx failed");
        break;
      }
      std::vector<std::uint8_t> data(SFileGetFileSize(file, nullptr));
      DWORD read = 0;
      SFileReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr);
      SFileCloseFile(file);
      bytes += read;
      benchmark::DoNotOptimize(data.data());
    }
    SFileCloseArchive(mpq);
    stormPassBytes = bytes - before;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_StormLibExtractAll)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GravikExtractAll)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Keeps each benchmark's time per iteration so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  names();  // build the archive before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.times.find("BM_GravikExtractAll");
  const auto peer = reporter.times.find("BM_StormLibExtractAll");
  if (ours != reporter.times.end() && peer != reporter.times.end() && peer->second > 0) {
    std::printf("gravik / StormLib extract-all time: %.3f (target <= 1.0)\n", ours->second / peer->second);
  }
  std::printf("%zu files, %llu bytes per pass (StormLib: %llu)\n", names().size(),
              static_cast<unsigned long long>(gravikPassBytes), static_cast<unsigned long long>(stormPassBytes));
  if (gravikPassBytes != stormPassBytes) {
    std::printf("the two readers returned different amounts of data\n");
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
