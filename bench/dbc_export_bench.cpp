// The DBC export of a synthetic 50,000-record Spell.dbc (234 columns, strings
// in two locales): its rows, as the database gives them, converted to records,
// written, read back and swapped in. No database: the rows are made here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_export_util.hpp"

namespace {

namespace fs = std::filesystem;
// Makes the rows in memory from the Spell schema, then times the whole export to a temporary
// folder and, separately, the conversion of the rows to records. Each benchmark keeps its own
// static copy of the rows, built before its timed loop starts.
constexpr int kRecords = 50000;

const zelk::DbcDefinition& spell() { return *zelk::dbcDefinitionByTable().find("dbc_spell"); }

std::vector<zelk::DbcExportRow> rows() {
  std::vector<zelk::DbcExportRow> out;
  out.reserve(kRecords);
  for (int r = 0; r < kRecords; ++r) {
    zelk::DbcExportRow row;
    row.reserve(spell().schema.fields.size());
    for (const auto& f : spell().schema.fields) {
      switch (f.type) {
        case gravik::FieldType::id:
          row.emplace_back(f.name, quib::Value{std::int64_t{r + 1}});
          break;
        case gravik::FieldType::float_:
          // Multiples of a quarter are exact in a float, so no rounding enters here: record 100
          // gives 0.25 * 3 = 0.75.
          row.emplace_back(f.name, quib::Value{static_cast<float>(0.25 * (r % 97))});
          break;
        case gravik::FieldType::string: {
          const bool zh = f.name.ends_with("_zhCN");
          const bool en = f.name.ends_with("_enUS");
          row.emplace_back(f.name, quib::Value{std::string(zh ? "法术 " : en ? "Spell " : "") + std::to_string(r)});
          break;
        }
        default:
          // The column index keeps neighbouring columns different: record 4000, index 5 gives
          // 124005 % 100000 = 24005.
          row.emplace_back(f.name, quib::Value{std::int64_t{(r * 31 + f.index) % 100000}});
          break;
      }
    }
    out.push_back(std::move(row));
  }
  return out;
}

void BM_ExportSpell(benchmark::State& state) {
  static const std::vector<zelk::DbcExportRow> input = rows();
  const fs::path dir = fs::temp_directory_path() / "zelk_dbc_export_bench";
  fs::create_directories(dir);
  zelk::DbcExportUtil util;
  // Each iteration exports into the same folder, so later ones meet the files the earlier ones
  // left.
  for (auto _ : state) util.write(spell(), dir.string(), input, {});
  state.counters["records"] = kRecords;
  state.counters["columns"] = static_cast<double>(spell().schema.fields.size());
  fs::remove_all(dir);
}

void BM_ConvertSpellRows(benchmark::State& state) {
  static const std::vector<zelk::DbcExportRow> input = rows();
  for (auto _ : state) {
    // The plan is made inside the loop, so its cost counts in each iteration; it takes the first
    // row, so the input must not be empty.
    const zelk::DbcExportRecordPlan plan(spell().schema, &input.front());
    std::size_t values = 0;
    for (std::size_t i = 0; i < input.size(); ++i) values += plan.convert(input[i], i).size();
    // Using the sum keeps the compiler from dropping the conversions as dead code.
    benchmark::DoNotOptimize(values);
  }
}

BENCHMARK(BM_ExportSpell)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertSpellRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
