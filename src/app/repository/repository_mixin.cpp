/*
 * Gives repositories their database handle, the locale switch, quoted column names and the next
 * key of a table. nextMaxPlusOne quotes the identifiers, reads the highest key through quib(), and
 * has keyOf turn whichever value type comes back into an integer before adding one. It only reads,
 * so the key is not reserved: a second call before the insert gives the same number.
 */
#include "repository/repository_mixin.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/sql_identifier.hpp"
#include "repository/write_context.hpp"

namespace zelk {
namespace {

constexpr std::int64_t kMaxKey = 2147483647;

// The whole text must be a decimal integer in range, otherwise the result is 0: "42" and "+42"
// give 42, "4x" and "3.5" give 0.
std::int64_t parseInteger(std::string_view text) {
  std::int64_t out = 0;
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() ? out : 0;
}

// A maximum past the int64 range is exhausted all the same.
std::int64_t clampedTruncation(double v) {
  if (std::isnan(v)) return 0;
  // The bounds sit just inside the int64 limits of about 9.22e18, because casting a double beyond
  // them is undefined.
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

std::int64_t keyOf(const quib::Value& v) {
  return std::visit(
      [](const auto& x) -> std::int64_t {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::int64_t>) {
          return x;
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          // A plain cast would make such a value negative, and it would then pass the kMaxKey
          // check.
          return x > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                     ? std::numeric_limits<std::int64_t>::max()
                     : static_cast<std::int64_t>(x);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return clampedTruncation(static_cast<double>(x));
        } else if constexpr (std::is_same_v<T, std::string>) {
          return parseInteger(x);
        } else if constexpr (std::is_same_v<T, quib::Bytes>) {
          return parseInteger(std::string_view(reinterpret_cast<const char*>(x.data()), x.size()));
        } else {
          return 0;
        }
      },
      v);
}

}  // namespace

quib::Quib RepositoryMixin::quib() const { return Database::instance().quib(); }

quib::Quib RepositoryMixin::quib(WriteContext& write) const { return quib().noting(&write); }

bool RepositoryMixin::localeEnabled() const {
  try {
    return ServiceLocator::instance().get<LocaleQuerySettings>().enabled();
  } catch (const ServiceNotRegisteredException&) {
    // With no settings registered, locale counts as enabled; other exceptions pass through.
    return true;
  }
}

std::int64_t RepositoryMixin::nextMaxPlusOne(const std::string& table, const std::string& column,
                                             std::int64_t firstValue, const quib::ValueMap& where) const {
  const std::string quotedTable = quoteIdentifier(table);
  const std::string quotedColumn = quoteIdentifier(column);
  const quib::ValueMap conditions = prepareWriteJson(where);

  quib::QueryBuilder query = quib().table(quotedTable).select({"max(" + quotedColumn + ") as max_id"});
  for (const auto& [key, value] : conditions) query.where(key, value);
  const quib::QuibResult row = query.first();
  const quib::Value* max = row.find("max_id");
  // SQL max() over no rows is NULL, so an empty table or an unmatched where ends here. firstValue
  // is no lower bound: with a maximum of 3 and a firstValue of 100 the result is 4.
  if (!max || quib::isNull(*max)) return firstValue;
  const std::int64_t value = keyOf(*max);
  // A maximum of 2147483646 still yields 2147483647; from there on it throws.
  if (value >= kMaxKey) throw IdExhaustedException::forColumn(table, column);
  return value + 1;
}

quib::ValueMap RepositoryMixin::prepareWriteJson(const quib::ValueMap& json) {
  quib::ValueMap out;
  out.reserve(json.size());
  for (const auto& [key, value] : json) out.emplace_back(quoteIdentifier(key), value);
  return out;
}

}  // namespace zelk
