/*
 * Finds values in an export row by column name and sorts rows by their "ID". The sort looks the
 * key up again in both rows at every comparison, then compares numbers or, failing that, text.
 */
#include "infrastructure/dbc/dbc_export_row.hpp"

#include <algorithm>
#include <optional>

#include "entity/zelk_record.hpp"

namespace zelk {
namespace {

// A number as a double for comparing, or none for anything else.
std::optional<long double> numberOf(const quib::Value* value) {
  if (!value) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(value)) return static_cast<long double>(*i);
  if (const auto* u = std::get_if<std::uint64_t>(value)) return static_cast<long double>(*u);
  if (const auto* f = std::get_if<float>(value)) return static_cast<long double>(*f);
  if (const auto* d = std::get_if<double>(value)) return static_cast<long double>(*d);
  return std::nullopt;
}

std::string textOf(const quib::Value* value) { return value ? coerceText(*value) : std::string(); }

}  // namespace

// The scan is linear and the first of equal names wins. The pointer refers into row and lasts only
// until the row changes or goes away.
const quib::Value* dbcExportRowValue(const DbcExportRow& row, const std::string& key) {
  for (const auto& [name, value] : row) {
    if (name == key) return &value;
  }
  return nullptr;
}

void sortDbcExportRowsById(std::vector<DbcExportRow>& rows) {
  static const std::string kId = "ID";
  std::stable_sort(rows.begin(), rows.end(), [](const DbcExportRow& a, const DbcExportRow& b) {
    const quib::Value* left = dbcExportRowValue(a, kId);
    const quib::Value* right = dbcExportRowValue(b, kId);
    const auto x = numberOf(left);
    const auto y = numberOf(right);
    // Numerically 9 comes before 10, while as text "10" would come first. A row without the key
    // compares as empty text.
    if (x && y) return *x < *y;
    return textOf(left) < textOf(right);
  });
}

}  // namespace zelk
