// DBC reader and writer throughput on a synthetic Spell.dbc (50,000 records of
// the 234-column layout, strings in two locales), beside a plain memcpy of the
// same bytes. Prints MB/s per case and the read/memcpy time ratio; the target
// case is BM_ReadAndDecodeFile (open the file, decode every field).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gravik/dbc/column_group.hpp"
#include "gravik/dbc/loader.hpp"
#include "gravik/dbc/writer.hpp"
#include "gravik/definition/schemas.hpp"

namespace {

constexpr int kRecords = 50000;

const gravik::DbcSchema& spell() { return gravik::definition::spell(); }

// Uses no random numbers, so each run measures the same file. Each branch of the switch adds
// exactly one value, which keeps the values in line with the schema's fields.
std::vector<gravik::DbcRecordValues> syntheticRecords() {
  const auto& schema = spell();
  std::vector<gravik::DbcRecordValues> records;
  records.reserve(kRecords);
  for (int r = 0; r < kRecords; ++r) {
    gravik::DbcRecordValues values;
    values.reserve(schema.fields.size());
    for (const auto& f : schema.fields) {
      switch (f.type) {
        case gravik::FieldType::id:
          values.emplace_back(std::int64_t{r + 1});
          break;
        case gravik::FieldType::float_:
          // Gives 0 to 48 in steps of 0.5, which a 32-bit float holds exactly. The values must not
          // be negative: the decoders convert them to an unsigned integer, which is undefined for
          // a float of -1 or less.
          values.emplace_back(0.5 * (r % 97));
          break;
        case gravik::FieldType::string:
          if (f.name.ends_with("_enUS") || f.name.ends_with("_zhCN")) {
            const bool zh = f.name.ends_with("_zhCN");
            if (f.name.starts_with("Name_")) {
              values.emplace_back(std::string(zh ? "法术 " : "Spell ") + std::to_string(r));
            } else if (f.name.starts_with("Description_")) {
              values.emplace_back(
                  std::string(zh ? "造成 $s1 点火焰伤害，持续 $d。编号 " : "Deals $s1 Fire damage over $d. Rank ") +
                  std::to_string(r % 300));
            } else if (f.name.starts_with("NameSubtext_")) {
              values.emplace_back(std::string(zh ? "等级 " : "Rank ") + std::to_string(r % 14));
            } else {
              // Text in every third record (r = 0, 3, 6, ...) and an empty string in the others.
              values.emplace_back(std::string(r % 3 ? "" : "Aura text $s1 per tick"));
            }
          } else {
            values.emplace_back(std::string());
          }
          break;
        default:
          // Runs from -50 to 99949, so negative numbers occur too: r = 0 in field 10 gives -40.
          values.emplace_back(std::int64_t{(r * 31 + f.index) % 100000 - 50});
          break;
      }
    }
    records.push_back(std::move(values));
  }
  return records;
}

// Built on first use and kept to the end of the program. fileBytes() encodes these records and
// filePath() writes those bytes, so the cases share one set of data.
const std::vector<gravik::DbcRecordValues>& records() {
  static const auto all = syntheticRecords();
  return all;
}

const std::vector<std::uint8_t>& fileBytes() {
  static const auto bytes = gravik::DbcWriter("Spell.dbc", spell().format).encode(records());
  return bytes;
}

const std::string& filePath() {
  static const std::string path = [] {
    const auto p = std::filesystem::temp_directory_path() / "gravik_bench_Spell.dbc";
    // Binary mode keeps bytes that look like line ends from being translated on Windows.
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(fileBytes().data()), static_cast<std::streamsize>(fileBytes().size()));
    // The stream closes when the lambda returns, so the file is complete before a loader can open
    // it.
    return p.string();
  }();
  return path;
}

// Reads every field with the record getter of its type (checked per call).
std::uint64_t decodeWithGetters(const gravik::DbcLoader& loader) {
  const auto& schema = spell();
  // The types are copied into a small array so that the inner loop does not walk the schema's
  // larger field entries.
  std::vector<gravik::FieldType> types;
  for (const auto& f : schema.fields) types.push_back(f.type);
  // Each value goes into the sum, and the caller hands the sum to DoNotOptimize; without that the
  // compiler could drop reads whose result nobody uses.
  std::uint64_t sum = 0;
  for (const gravik::DbcRecord& r : loader.records()) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      const auto f = static_cast<std::int64_t>(i);
      switch (types[i]) {
        case gravik::FieldType::string:
          sum += r.getString(f).size();
          break;
        case gravik::FieldType::float_:
          sum += static_cast<std::uint64_t>(r.getFloat(f));
          break;
        default:
          // Going through uint32_t avoids sign extension: -40 adds 4294967256. The other two
          // decoders use the same conversion, so their sums can be compared with this one.
          sum += static_cast<std::uint32_t>(r.getInt(f));
          break;
      }
    }
  }
  return sum;
}

// Reads every field without per-value checks, record after record: the
// fields of each type as one group, read in runs of adjacent fields.
std::uint64_t decodeAll(const gravik::DbcLoader& loader) {
  const auto& schema = spell();
  std::vector<std::int64_t> ints;
  std::vector<std::int64_t> floats;
  std::vector<std::int64_t> strings;
  for (const auto& f : schema.fields) {
    if (f.type == gravik::FieldType::string) {
      strings.push_back(f.index);
    } else if (f.type == gravik::FieldType::float_) {
      floats.push_back(f.index);
    } else {
      // Ids and all remaining types are read as 32-bit integers, like the default branch of the
      // getter version.
      ints.push_back(f.index);
    }
  }
  // Set up once per call, before the record loop. The setup is part of the measured time, but its
  // cost is spread over all records.
  const gravik::DbcColumnGroup<std::int32_t> intFields(loader, ints);
  const gravik::DbcColumnGroup<float> floatFields(loader, floats);
  const gravik::DbcStringColumnGroup stringFields(loader, strings);
  const auto count = static_cast<std::size_t>(loader.header().recordCount);
  std::uint64_t sum = 0;
  for (std::size_t r = 0; r < count; ++r) {
    intFields.forEach(r, [&](std::int32_t v) { sum += static_cast<std::uint32_t>(v); });
    floatFields.forEach(r, [&](float v) { sum += static_cast<std::uint64_t>(v); });
    stringFields.forEach(r, [&](std::string_view v) { sum += v.size(); });
  }
  return sum;
}

// The same through one column view per field.
std::uint64_t decodeByColumnViews(const gravik::DbcLoader& loader) {
  const auto& schema = spell();
  std::vector<gravik::DbcColumn<std::int32_t>> ints;
  std::vector<gravik::DbcColumn<float>> floats;
  std::vector<gravik::DbcStringColumn> strings;
  for (const auto& f : schema.fields) {
    if (f.type == gravik::FieldType::string) {
      strings.push_back(loader.stringColumn(f.index));
    } else if (f.type == gravik::FieldType::float_) {
      floats.push_back(loader.column<float>(f.index));
    } else {
      ints.push_back(loader.column<std::int32_t>(f.index));
    }
  }
  const auto count = static_cast<std::size_t>(loader.header().recordCount);
  std::uint64_t sum = 0;
  // Records form the outer loop here as well, so the three decoders differ in how they reach a
  // field and not in whether they go by record or by column.
  for (std::size_t r = 0; r < count; ++r) {
    for (const auto& c : ints) sum += static_cast<std::uint32_t>(c[r]);
    for (const auto& c : floats) sum += static_cast<std::uint64_t>(c[r]);
    for (const auto& c : strings) sum += c[r].size();
  }
  return sum;
}

// Called after the timing loop, when iterations() is the full count. All cases report the size of
// the same encoded file, so their MB/s figures can be compared directly.
void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes().size()));
}

void BM_Memcpy(benchmark::State& state) {
  const auto& src = fileBytes();
  // Allocated and zero-filled before the loop, so its memory has been touched already and the loop
  // times the copy alone.
  std::vector<std::uint8_t> dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    // Makes the compiler treat the copied bytes as read; otherwise it could leave out a copy that
    // nothing looks at.
    benchmark::ClobberMemory();
  }
  setBytes(state);
}

// The same copy into a fresh buffer each time, as any reader that owns its
// bytes must make: this includes the cost of first touch of new memory.
void BM_MemcpyFreshBuffer(benchmark::State& state) {
  const auto& src = fileBytes();
  for (auto _ : state) {
    // Plain new[] leaves the bytes uninitialized. std::make_unique would fill them with zeros
    // first and add a second pass over the memory to the time.
    std::unique_ptr<std::uint8_t[]> dst(new std::uint8_t[src.size()]);
    std::memcpy(dst.get(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.get());
    benchmark::ClobberMemory();
  }
  setBytes(state);
}

// The base for the decode cases: what they take beyond this is the cost of reading the fields.
void BM_LoadOnly(benchmark::State& state) {
  const auto& src = fileBytes();
  for (auto _ : state) {
    const auto loader = gravik::DbcLoader::fromBytes("Spell.dbc", src, spell().format);
    benchmark::DoNotOptimize(loader.header().recordCount);
  }
  setBytes(state);
}

void BM_ReadAndDecodeMemory(benchmark::State& state) {
  const auto& src = fileBytes();
  for (auto _ : state) {
    const auto loader = gravik::DbcLoader::fromBytes("Spell.dbc", src, spell().format);
    benchmark::DoNotOptimize(decodeAll(loader));
  }
  setBytes(state);
}

// Differs from BM_ReadAndDecodeMemory only in the decoder, so the gap between the two is the price
// of the getters.
void BM_ReadAndDecodeWithGetters(benchmark::State& state) {
  const auto& src = fileBytes();
  for (auto _ : state) {
    const auto loader = gravik::DbcLoader::fromBytes("Spell.dbc", src, spell().format);
    benchmark::DoNotOptimize(decodeWithGetters(loader));
  }
  setBytes(state);
}

void BM_ReadAndDecodeFile(benchmark::State& state) {
  // Fetched before the loop, so writing the file on first use is not timed. Nothing empties the
  // system's file cache between iterations, so this is not a cold disk read.
  const auto& path = filePath();
  for (auto _ : state) {
    const gravik::DbcLoader loader(path, spell().format);
    benchmark::DoNotOptimize(decodeAll(loader));
  }
  setBytes(state);
}

void BM_ReadAndDecodeFileByColumnViews(benchmark::State& state) {
  const auto& path = filePath();
  for (auto _ : state) {
    const gravik::DbcLoader loader(path, spell().format);
    benchmark::DoNotOptimize(decodeByColumnViews(loader));
  }
  setBytes(state);
}

void BM_WriteBack(benchmark::State& state) {
  const auto out = (std::filesystem::temp_directory_path() / "gravik_bench_Spell_out.dbc").string();
  const gravik::DbcWriter writer(out, spell().format);
  // Each iteration writes the same output file again; it is removed after the timing.
  for (auto _ : state) writer.write(records());
  setBytes(state);
  std::filesystem::remove(out);
}

// All cases need the same unit: the reporter stores times already scaled to it, and a ratio of
// different units would be wrong.
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyFreshBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeWithGetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeFileByColumnViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBack)->Unit(benchmark::kMillisecond);

// Keeps each case's times per iteration, one per repetition, so the ratios
// printed at the end are of medians: on a shared machine one sample of the
// memcpy baseline alone moves every ratio by tens of percent.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      // Skips the mean, median and deviation rows that the library adds for repetitions; they
      // carry the same function name and would mix with the samples.
      if (run.run_type == Run::RT_Iteration) {
        times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        cpuTimes_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
      }
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
  bool has(const std::string& name) const { return times_.count(name) != 0; }
  double time(const std::string& name) const { return median(times_, name); }
  double cpuTime(const std::string& name) const { return median(cpuTimes_, name); }

 private:
  using Samples = std::map<std::string, std::vector<double>>;
  // Returns 0 for a case that did not run, which main() takes as no result. Five samples give the
  // third smallest; an even number gives the upper of the middle two, so four also give the third.
  // Sorting works on a copy and leaves the samples in order of arrival.
  static double median(const Samples& samples, const std::string& name) {
    const auto it = samples.find(name);
    if (it == samples.end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  Samples times_;
  Samples cpuTimes_;
};

}  // namespace

int main(int argc, char** argv) {
  // Unless told otherwise: five repetitions of every case, the cases' runs
  // interleaved, so the memcpy baseline and the reader see the same load.
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  // Any argument containing this word counts, and then neither default is added, the interleaving
  // included.
  for (int i = 1; i < argc; ++i) repetitionsGiven = repetitionsGiven || std::strstr(argv[i], "repetitions");
  // A named variable, because args keeps a pointer into its text, which must stay valid while the
  // library reads the flags.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  if (!repetitionsGiven) {
    args.push_back(repetitions.data());
    args.push_back(interleaving.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  // Calling fileBytes() here builds and encodes the records before the first case starts, outside
  // all timings.
  std::printf("Spell.dbc: %d records, %zu bytes\n", kRecords, fileBytes().size());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double copy = reporter.time("BM_Memcpy");
  // With a filter that leaves out BM_Memcpy the time is 0 and no ratios are printed.
  if (copy > 0) {
    const double fresh = reporter.time("BM_MemcpyFreshBuffer");
    const double cpuCopy = reporter.cpuTime("BM_Memcpy");
    std::printf("\nratios of the medians of the repetitions:\n");
    for (const char* name : {"BM_LoadOnly", "BM_ReadAndDecodeMemory", "BM_ReadAndDecodeWithGetters",
                             "BM_ReadAndDecodeFile", "BM_ReadAndDecodeFileByColumnViews", "BM_WriteBack"}) {
      if (!reporter.has(name)) continue;
      std::printf("%s / memcpy = %.2f (CPU time %.2f), / memcpy into a fresh buffer = %.2f\n", name,
                  reporter.time(name) / copy, cpuCopy > 0 ? reporter.cpuTime(name) / cpuCopy : 0.0,
                  fresh > 0 ? reporter.time(name) / fresh : 0.0);
    }
  }
  // The cases share this file, so it can go only after the last of them has run.
  std::filesystem::remove(filePath());
  benchmark::Shutdown();
  return 0;
}
