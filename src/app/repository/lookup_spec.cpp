// Checks of the identifiers a lookup description puts into SQL, and the two
// value rules of every lookup filter (the id text and the contains pattern).
#include "repository/lookup_spec.hpp"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"
#include "repository/lookup_query.hpp"

namespace zelk {

namespace {

// Refuses empty text and spaces, parentheses, quotes and commas, so text that passes can go into
// SQL unquoted. Dots and backticks pass, as in "cts.CreatureID" or "`Index`".
bool isPlain(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // std::isalnum follows the C locale and may accept bytes above 127; the 0x80 test keeps the
    // rule ASCII whatever the locale.
    if (!(std::isalnum(u) || c == '_' || c == '.' || c == '`') || u >= 0x80) return false;
  }
  return true;
}

[[noreturn]] void refuse(std::string_view what, std::string_view text) {
  throw std::invalid_argument("lookup " + std::string(what) + " is not a plain identifier: " + std::string(text));
}

// "x as y" -> {"x", "y"}; no " as " -> {text, ""}.
std::pair<std::string_view, std::string_view> splitAlias(std::string_view text) {
  // Splits at the first " as ": "a as b as c" gives the alias "b as c", which isPlain then refuses
  // for its spaces.
  const auto at = text.find(" as ");
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 4)};
}

}  // namespace

void checkLookupColumn(std::string_view column) {
  if (!isPlain(column)) refuse("column", column);
}

void checkLookupTable(std::string_view table) {
  const auto [name, alias] = splitAlias(table);
  if (!isPlain(name)) refuse("table", table);
  // An empty alias alone can't tell "t" from "t as "; looking for the separator again lets the
  // first pass and refuses the second.
  if (table.find(" as ") != std::string_view::npos && !isPlain(alias)) refuse("table", table);
}

void checkLookupSelectItem(std::string_view item) {
  const auto [expression, alias] = splitAlias(item);
  if (item.find(" as ") != std::string_view::npos && !isPlain(alias)) refuse("select item", item);
  const auto open = expression.find('(');
  if (open == std::string_view::npos) {
    if (!isPlain(expression)) refuse("select item", item);
    return;
  }
  // func(column) or func(*): an aggregate of one plain column or of the rows.
  const auto argument = expression.substr(open + 1, expression.size() - open - 2);
  // For "count(didi.ID)" the argument is "didi.ID". Nested calls fail because isPlain takes no
  // parenthesis. For a bare "count(" the length above wraps round, substr clamps it to an empty
  // argument, and the item is refused.
  if (expression.back() != ')' || !isPlain(expression.substr(0, open)) || !(isPlain(argument) || argument == "*")) {
    refuse("select item", item);
  }
}

namespace {

enum class IdRead { number, notNumber, beyondRange };

// Takes blanks around the number, one sign and a 0x prefix, so "-0x10" reads as -16. `out` is
// written only when the result is number.
IdRead readIdText(std::string_view text, std::int64_t& out) {
  text = trimText(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return IdRead::notNumber;
  // Parse the magnitude unsigned so that -9223372036854775808 still reads.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Comes before the range test because from_chars consumes every digit even on overflow: twenty
  // nines followed by "x" is notNumber, not beyondRange.
  if (end != text.data() + text.size()) return IdRead::notNumber;
  if (error == std::errc::result_out_of_range) return IdRead::beyondRange;
  if (error != std::errc()) return IdRead::notNumber;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (negative) {
    if (magnitude > kMax + 1) return IdRead::beyondRange;
    // The magnitude 2^63 doesn't fit int64, so it can't be cast and then negated; it maps straight
    // to the minimum.
    out = magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return IdRead::number;
  }
  if (magnitude > kMax) return IdRead::beyondRange;
  out = static_cast<std::int64_t>(magnitude);
  return IdRead::number;
}

}  // namespace

// Text that is no number reads as id 0, so "abc" searches for 0; nullopt means only beyond 64
// bits, which addIdCondition turns into a condition no row meets.
std::optional<std::int64_t> parseIdText(std::string_view text) {
  std::int64_t value = 0;
  switch (readIdText(text, value)) {
    case IdRead::number:
      return value;
    case IdRead::notNumber:
      return 0;
    case IdRead::beyondRange:
      break;
  }
  return std::nullopt;
}

// Unlike parseIdText, "abc" gives nullopt here, so a caller can tell it from a typed 0.
std::optional<std::int64_t> parseStrictIdText(std::string_view text) {
  std::int64_t value = 0;
  if (readIdText(text, value) == IdRead::number) return value;
  return std::nullopt;
}

std::string containsPattern(std::string_view text) { return "%" + escapeLike(text) + "%"; }

void addAnyEqualsNumberCondition(quib::QueryBuilder& query, const std::vector<std::string_view>& columns,
                                 std::string_view text) {
  std::optional<std::int64_t> number;
  if (!trimText(text).empty()) {
    try {
      number = parseIntField(text);
    } catch (const FormatException&) {
      // no whole number: nothing matches
    }
  }
  if (!number) {
    query.whereRaw("0 = 1");
    return;
  }
  // The brackets keep the ORs together beside the filter's other conditions: x = 1 and (a = 5 or b
  // = 5). Ungrouped, a row with b = 5 would pass without x = 1. `columns` must hold at least one
  // entry.
  query.whereNested([&](quib::QueryBuilder& group) {
    group.where(std::string(columns.front()), *number);
    for (std::size_t at = 1; at < columns.size(); ++at) group.orWhere(std::string(columns[at]), *number);
  });
}

}  // namespace zelk
