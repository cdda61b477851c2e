// Table records declared once. A record's columns are one X-macro list,
//   #define MY_FIELDS(F) F(id, "ID", Int, 0) F(name, "Name", Text, "")
// and ZELK_RECORD_FIELDS(MyEntity, MY_FIELDS) inside the struct declares the
// members with their defaults and a schema; fromJson, toJson, equality, hash and
// toString are generic functions over that schema. Records are plain values:
// aggregates, copyable, safe to hand between threads.
//
// Field kinds: Int (int64), Double (a DOUBLE column, double), Float (a FLOAT
// column, held as the double its float widens to, so a form reads it back as
// a float), Text (UTF-8 std::string), StrictInt (an int64 that takes only
// integers, no truncation), UInt64 (a BIGINT UNSIGNED column, exact over its
// whole range), and the nullable NullableInt, NullableDouble, NullableFloat
// and NullableText (std::optional: a NULL column reads as std::nullopt and
// writes back as NULL).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

// An insertion-ordered map from column name to value (what toJson gives).
using RowMap = std::vector<std::pair<std::string, quib::Value>>;

namespace field {
struct Int {
  using type = std::int64_t;
};
struct StrictInt {
  using type = std::int64_t;
};
struct Double {
  using type = double;
};
struct Float {
  using type = double;
};
struct Text {
  using type = std::string;
};
struct UInt64 {
  using type = std::uint64_t;
};
struct NullableInt {
  using type = std::optional<std::int64_t>;
};
struct NullableDouble {
  using type = std::optional<double>;
};
struct NullableFloat {
  using type = std::optional<double>;
};
struct NullableText {
  using type = std::optional<std::string>;
};
}  // namespace field

enum class FieldKind {
  Int,
  StrictInt,
  Double,
  Float,
  Text,
  UInt64,
  NullableInt,
  NullableDouble,
  NullableFloat,
  NullableText,
};

inline bool isNullableKind(FieldKind kind) {
  return kind == FieldKind::NullableInt || kind == FieldKind::NullableDouble || kind == FieldKind::NullableFloat ||
         kind == FieldKind::NullableText;
}
inline bool isRealKind(FieldKind kind) {
  return kind == FieldKind::Double || kind == FieldKind::Float || kind == FieldKind::NullableDouble ||
         kind == FieldKind::NullableFloat;
}
inline bool isFloatKind(FieldKind kind) { return kind == FieldKind::Float || kind == FieldKind::NullableFloat; }

// A value whose kind the field cannot take (a text in a numeric column). The
// whole read fails with it; callers never see a half-read list.
class FieldTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Coercions of a present, non-null value (a missing column keeps the default;
// NULL keeps it too, except in a nullable kind, where it is std::nullopt).
// Int: integers as they are, reals cut toward zero and clamped to the int64
// range (NaN reads as 0); StrictInt: integers only; UInt64: integers from 0 to
// 2^64-1, reals cut and clamped likewise; Double: any number; Text: the text
// form of any value.
std::int64_t coerceInt(const quib::Value& value, std::string_view column);
std::int64_t coerceStrictInt(const quib::Value& value, std::string_view column);
std::uint64_t coerceUInt64(const quib::Value& value, std::string_view column);
double coerceDouble(const quib::Value& value, std::string_view column);
std::string coerceText(const quib::Value& value);
// The same, taking a text value's string instead of copying it.
std::string coerceText(quib::Value&& value);

// The text form of a real: the shortest form that reads back (as the float it
// was stored as, when it is one), always with a decimal point ("1.0", "0.75").
std::string formatDouble(double value);

// Hash helpers shared by the record hash.
std::size_t hashCombine(std::size_t seed, std::size_t value);
std::size_t hashDouble(double value);

namespace detail {
// The same value as its column stores it: reals by their bits, so a zero
// whose sign changed is a change and a NaN is itself (sameStoredValues).
template <class T>
bool sameFieldValue(const T& a, const T& b) {
  return a == b;
}
inline bool sameFieldValue(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
template <class T>
bool sameFieldValue(const std::optional<T>& a, const std::optional<T>& b) {
  return a.has_value() == b.has_value() && (!a || sameFieldValue(*a, *b));
}

inline std::size_t hashFieldValue(std::int64_t v) { return std::hash<std::int64_t>{}(v); }
inline std::size_t hashFieldValue(std::uint64_t v) { return std::hash<std::uint64_t>{}(v); }
inline std::size_t hashFieldValue(double v) { return hashDouble(v); }
inline std::size_t hashFieldValue(const std::string& v) { return std::hash<std::string>{}(v); }
template <class T>
std::size_t hashFieldValue(const std::optional<T>& v) {
  return v ? hashCombine(1, hashFieldValue(*v)) : 0x9e3779b9u;
}

inline std::string fieldText(std::int64_t v) { return std::to_string(v); }
inline std::string fieldText(std::uint64_t v) { return std::to_string(v); }
inline std::string fieldText(double v) { return formatDouble(v); }
inline std::string fieldText(const std::string& v) { return v; }
template <class T>
std::string fieldText(const std::optional<T>& v) {
  return v ? fieldText(*v) : std::string("null");
}
}  // namespace detail

template <class R>
struct FieldInfo {
  using Member = std::variant<std::int64_t R::*, double R::*, std::string R::*, std::uint64_t R::*,
                              std::optional<std::int64_t> R::*, std::optional<double> R::*,
                              std::optional<std::string> R::*>;
  std::string_view name;    // the field name, as toString prints it
  std::string_view column;  // the column or alias it is read from and written to
  FieldKind kind;
  Member member;
};

template <class R>
using Schema = std::vector<FieldInfo<R>>;

namespace detail {

// Index of each schema field in a result's columns (-1 when absent); when two
// result columns share a name the later one wins, as in a map.
template <class R>
std::vector<int> resolveColumns(const std::vector<std::string>& names) {
  const auto& schema = R::schema();
  std::vector<int> index(schema.size(), -1);
  for (std::size_t f = 0; f < schema.size(); ++f) {
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (names[c] == schema[f].column) index[f] = static_cast<int>(c);
    }
  }
  return index;
}

// A member of type T can only exist in a record at least as large as T; the
// test drops the impossible alternatives (which the compiler would otherwise
// warn about as writes past a small record).
template <class T, class R>
void setMember(R& record, const typename FieldInfo<R>::Member& member, T value) {
  if constexpr (sizeof(T) <= sizeof(R)) record.*std::get<T R::*>(member) = std::move(value);
}

// fn(the field's value), over the same possible alternatives.
template <class R, class Fn>
decltype(auto) withFieldValue(const R& record, const FieldInfo<R>& info, Fn&& fn) {
  return std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (sizeof(T) <= sizeof(R)) {
          return fn(record.*member);
        } else {
          return fn(T{});  // never reached: no such member fits in R
        }
      },
      info.member);
}

// Value is quib::Value (copied from) or quib::Value& (its text taken).
template <class R, class Value = const quib::Value&>
void assignField(R& record, const FieldInfo<R>& info, Value value) {
  const bool null = quib::isNull(value);
  // NULL stays NULL in a nullable kind; the others keep their default.
  switch (info.kind) {
    case FieldKind::Int:
      if (!null) setMember<std::int64_t>(record, info.member, coerceInt(value, info.column));
      break;
    case FieldKind::StrictInt:
      if (!null) setMember<std::int64_t>(record, info.member, coerceStrictInt(value, info.column));
      break;
    case FieldKind::Double:
    case FieldKind::Float:
      if (!null) setMember<double>(record, info.member, coerceDouble(value, info.column));
      break;
    case FieldKind::Text:
      if (!null) setMember<std::string>(record, info.member, coerceText(static_cast<Value&&>(value)));
      break;
    case FieldKind::UInt64:
      if (!null) setMember<std::uint64_t>(record, info.member, coerceUInt64(value, info.column));
      break;
    case FieldKind::NullableInt:
      setMember<std::optional<std::int64_t>>(
          record, info.member, null ? std::nullopt : std::optional<std::int64_t>(coerceInt(value, info.column)));
      break;
    case FieldKind::NullableDouble:
    case FieldKind::NullableFloat:
      setMember<std::optional<double>>(record, info.member,
                                       null ? std::nullopt : std::optional<double>(coerceDouble(value, info.column)));
      break;
    case FieldKind::NullableText:
      setMember<std::optional<std::string>>(record, info.member,
                                            null ? std::nullopt
                                                 : std::optional<std::string>(coerceText(static_cast<Value&&>(value))));
      break;
  }
}

template <class R>
R fromIndexedRow(const std::vector<int>& index, const std::vector<quib::Value>& values) {
  R record{};
  const auto& schema = R::schema();
  for (std::size_t f = 0; f < schema.size(); ++f) {
    const int c = index[f];
    if (c >= 0 && static_cast<std::size_t>(c) < values.size()) assignField(record, schema[f], values[c]);
  }
  return record;
}

// Whether each schema field is the only one to read its column, so its value may be taken from the row.
template <class R>
std::vector<char> soleReaders(const std::vector<int>& index) {
  std::vector<char> sole(index.size(), 1);
  for (std::size_t f = 0; f < index.size(); ++f) {
    for (std::size_t g = 0; g < index.size(); ++g) {
      if (g != f && index[f] >= 0 && index[g] == index[f]) sole[f] = 0;
    }
  }
  return sole;
}

// As fromIndexedRow, taking the text of the columns a single field reads.
template <class R>
R fromIndexedRowTaking(const std::vector<int>& index, const std::vector<char>& sole, std::vector<quib::Value>& values) {
  R record{};
  const auto& schema = R::schema();
  for (std::size_t f = 0; f < schema.size(); ++f) {
    const int c = index[f];
    if (c < 0 || static_cast<std::size_t>(c) >= values.size()) continue;
    if (sole[f]) {
      assignField<R, quib::Value&&>(record, schema[f], std::move(values[c]));
    } else {
      assignField(record, schema[f], values[c]);
    }
  }
  return record;
}

}  // namespace detail

// Builds a record from one result row; fields whose column is missing or NULL
// keep their declared default.
template <class R>
R recordFromRow(const quib::QuibResult& row) {
  return detail::fromIndexedRow<R>(detail::resolveColumns<R>(row.names()), row.values());
}

template <class R>
R recordFromMap(const RowMap& map) {
  return recordFromRow<R>(quib::QuibResult::fromMap(map));
}

// Builds one record per row, keeping their order. The column positions are
// resolved once per distinct column list, not once per row and field.
template <class R>
std::vector<R> recordsFromRows(const std::vector<quib::QuibResult>& rows) {
  std::vector<R> out;
  out.reserve(rows.size());
  const void* cached = nullptr;
  std::vector<int> index;
  for (const auto& row : rows) {
    if (row.sharedNames().get() != cached) {
      cached = row.sharedNames().get();
      index = detail::resolveColumns<R>(row.names());
    }
    out.push_back(detail::fromIndexedRow<R>(index, row.values()));
  }
  return out;
}

// The same from rows the caller is done with: their text is moved into the records, not copied.
template <class R>
std::vector<R> recordsFromRows(std::vector<quib::QuibResult>&& rows) {
  std::vector<R> out;
  out.reserve(rows.size());
  const void* cached = nullptr;
  std::vector<int> index;
  std::vector<char> sole;
  for (auto& row : rows) {
    if (row.sharedNames().get() != cached) {
      cached = row.sharedNames().get();
      index = detail::resolveColumns<R>(row.names());
      sole = detail::soleReaders<R>(index);
    }
    out.push_back(detail::fromIndexedRowTaking<R>(index, sole, row.takeableValues()));
  }
  return out;
}

// Column name -> value, in declaration order.
template <class R>
RowMap recordToJson(const R& record) {
  RowMap out;
  const auto& schema = R::schema();
  out.reserve(schema.size());
  for (const auto& info : schema) {
    out.emplace_back(std::string(info.column),
                     detail::withFieldValue(record, info, [](const auto& v) { return quib::toValue(v); }));
  }
  return out;
}

namespace detail {
// Whether every field of `a` and `b` is the same by `same(x, y)`, in field order.
template <class R, class Same>
bool everyFieldSame(const R& a, const R& b, Same same) {
  if (&a == &b) return true;
  for (const auto& info : R::schema()) {
    const bool equal = std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(a.*member)>;
          if constexpr (sizeof(T) <= sizeof(R)) {
            return same(a.*member, b.*member);
          } else {
            return true;  // never reached: no such member fits in R
          }
        },
        info.member);
    if (!equal) return false;
  }
  return true;
}
}  // namespace detail

// Field-wise equality: integers and texts by value, reals numerically (NaN
// equals nothing, 0.0 equals -0.0).
template <class R>
bool recordEquals(const R& a, const R& b) {
  return detail::everyFieldSame(a, b, [](const auto& x, const auto& y) { return x == y; });
}

// The same values as the columns store them: reals by their bits (-0.0 is not
// 0.0, a NaN is itself). Whatever decides that a record changed (a form's
// unsaved changes, an update that writes nothing, a form settled after a save)
// asks this rather than ==, which holds the two zeros equal. A type without a
// schema compares with its own ==.
template <class R>
bool sameStoredValues(const R& a, const R& b) {
  if constexpr (requires { R::schema(); }) {
    return detail::everyFieldSame(a, b, [](const auto& x, const auto& y) { return detail::sameFieldValue(x, y); });
  } else {
    return a == b;
  }
}

template <class R>
std::size_t recordHash(const R& record) {
  std::size_t seed = R::kHashesType ? std::hash<std::string_view>{}(R::kClassName) : 0x5bd1e995u;
  for (const auto& info : R::schema()) {
    const std::size_t h =
        detail::withFieldValue(record, info, [](const auto& v) { return detail::hashFieldValue(v); });
    seed = hashCombine(seed, h);
  }
  return seed;
}

// "ClassName(field: value, field: value)": texts without quotes, reals always
// with a decimal point, an empty nullable as null.
template <class R>
std::string recordToString(const R& record) {
  std::string out(R::kClassName);
  out += '(';
  bool first = true;
  for (const auto& info : R::schema()) {
    if (!first) out += ", ";
    first = false;
    out += info.name;
    out += ": ";
    out += detail::withFieldValue(record, info, [](const auto& v) { return detail::fieldText(v); });
  }
  out += ')';
  return out;
}

// A copy of a record with some fields replaced, the original left as it was.
//   auto b = copyWith(a, [](auto& r) { r.name = "x"; });
template <class R, class Assign>
R copyWith(R record, Assign&& assign) {
  assign(record);
  return record;
}

template <class R>
struct RecordHash {
  std::size_t operator()(const R& record) const { return record.hashCode(); }
};

}  // namespace zelk

// ---- declaration macros -------------------------------------------------------

#define ZELK_RECORD_MEMBER_(member_, column_, Kind_, default_) ::zelk::field::Kind_::type member_ = default_;
#define ZELK_RECORD_INFO_(member_, column_, Kind_, default_) \
  ::zelk::FieldInfo<ZelkSchemaOf_>{#member_, column_, ::zelk::FieldKind::Kind_, &ZelkSchemaOf_::member_},

// The schema and the generic functions are reached through member templates,
// so a file that only sees a record instantiates none of them: instantiating
// them for every record of every included header took about half of the
// compile time of a page.
#define ZELK_RECORD_COMMON_(Name, FIELDS, hashesType)                                            \
  using ZelkSelf_ = Name;                                                                         \
  static constexpr std::string_view kClassName = #Name;                                           \
  static constexpr bool kHashesType = hashesType;                                                 \
  FIELDS(ZELK_RECORD_MEMBER_)                                                                     \
  template <class ZelkSchemaOf_ = Name>                                                           \
  static const ::zelk::Schema<ZelkSchemaOf_>& schema() {                                          \
    static const ::zelk::Schema<ZelkSchemaOf_> fields{FIELDS(ZELK_RECORD_INFO_)};                 \
    return fields;                                                                                \
  }                                                                                               \
  template <class S = Name>                                                                       \
  static S fromJson(const ::quib::QuibResult& row) { return ::zelk::recordFromRow<S>(row); }     \
  template <class S = Name>                                                                       \
  static S fromJson(const ::zelk::RowMap& map) { return ::zelk::recordFromMap<S>(map); }         \
  template <class S = Name>                                                                       \
  bool operator==(const S& other) const { return ::zelk::recordEquals<S>(*this, other); }        \
  template <class S = Name>                                                                       \
  std::size_t hashCode() const { return ::zelk::recordHash<S>(static_cast<const S&>(*this)); }   \
  template <class S = Name>                                                                       \
  std::string toString() const { return ::zelk::recordToString<S>(static_cast<const S&>(*this)); }

// A full record: toJson, and a hash that also mixes in the class.
#define ZELK_RECORD_FIELDS(Name, FIELDS) \
  ZELK_RECORD_COMMON_(Name, FIELDS, true) \
  template <class S = Name>                                                      \
  ::zelk::RowMap toJson() const { return ::zelk::recordToJson<S>(static_cast<const S&>(*this)); }

// A list row: no toJson, and a hash over the fields alone.
#define ZELK_LIST_ROW_FIELDS(Name, FIELDS) ZELK_RECORD_COMMON_(Name, FIELDS, false)

#define ZELK_RECORD(Name, FIELDS) \
  struct Name {                   \
    ZELK_RECORD_FIELDS(Name, FIELDS) \
  }
#define ZELK_LIST_ROW(Name, FIELDS) \
  struct Name {                     \
    ZELK_LIST_ROW_FIELDS(Name, FIELDS) \
  }

// The 16 text columns of a client-string locale group, in DbcLocale order:
//   ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") gives nameLangEnUS "Name_lang_enUS" ...
// (the group's flags column is listed on its own).
#define ZELK_LOCALE_FIELDS(F, prefix, column) \
  F(prefix##EnUS, column "_enUS", Text, "")   \
  F(prefix##KoKR, column "_koKR", Text, "")   \
  F(prefix##FrFR, column "_frFR", Text, "")   \
  F(prefix##DeDE, column "_deDE", Text, "")   \
  F(prefix##ZhCN, column "_zhCN", Text, "")   \
  F(prefix##ZhTW, column "_zhTW", Text, "")   \
  F(prefix##EsES, column "_esES", Text, "")   \
  F(prefix##EsMX, column "_esMX", Text, "")   \
  F(prefix##RuRU, column "_ruRU", Text, "")   \
  F(prefix##JaJP, column "_jaJP", Text, "")   \
  F(prefix##PtPT, column "_ptPT", Text, "")   \
  F(prefix##PtBR, column "_ptBR", Text, "")   \
  F(prefix##ItIT, column "_itIT", Text, "")   \
  F(prefix##Unk1, column "_unk1", Text, "")   \
  F(prefix##Unk2, column "_unk2", Text, "")   \
  F(prefix##Unk3, column "_unk3", Text, "")

// A numbered run of columns of one kind:
//   ZELK_NUMBERED_FIELDS(F, 3, statType, "stat_type", Int, 0) gives statType1 "stat_type1" ..
//   statType3 "stat_type3"; N is a literal from 1 to 24.
#define ZELK_NUMBERED_FIELDS(F, N, member, column, Kind, default_) \
  ZELK_NUMBERED_##N##_(F, member, column, Kind, default_)
// A run from FIRST (0 or 1) to LAST (a literal up to 24): client files number theirs from 0:
//   ZELK_NUMBERED_FIELDS_FROM(F, 0, 7, reagent, "Reagent", Int, 0) gives reagent0 "Reagent0" .. reagent7.
#define ZELK_NUMBERED_FIELDS_FROM(F, FIRST, LAST, member, column, Kind, default_) \
  ZELK_NUMBERED_FROM_##FIRST##_(F, LAST, member, column, Kind, default_)
#define ZELK_NUMBERED_FROM_0_(F, LAST, m, c, K, d) F(m##0, c "0", K, d) ZELK_NUMBERED_##LAST##_(F, m, c, K, d)
#define ZELK_NUMBERED_FROM_1_(F, LAST, m, c, K, d) ZELK_NUMBERED_##LAST##_(F, m, c, K, d)
#define ZELK_NUMBERED_0_(F, m, c, K, d)
#define ZELK_NUMBERED_1_(F, m, c, K, d) F(m##1, c "1", K, d)
#define ZELK_NUMBERED_2_(F, m, c, K, d) ZELK_NUMBERED_1_(F, m, c, K, d) F(m##2, c "2", K, d)
#define ZELK_NUMBERED_3_(F, m, c, K, d) ZELK_NUMBERED_2_(F, m, c, K, d) F(m##3, c "3", K, d)
#define ZELK_NUMBERED_4_(F, m, c, K, d) ZELK_NUMBERED_3_(F, m, c, K, d) F(m##4, c "4", K, d)
#define ZELK_NUMBERED_5_(F, m, c, K, d) ZELK_NUMBERED_4_(F, m, c, K, d) F(m##5, c "5", K, d)
#define ZELK_NUMBERED_6_(F, m, c, K, d) ZELK_NUMBERED_5_(F, m, c, K, d) F(m##6, c "6", K, d)
#define ZELK_NUMBERED_7_(F, m, c, K, d) ZELK_NUMBERED_6_(F, m, c, K, d) F(m##7, c "7", K, d)
#define ZELK_NUMBERED_8_(F, m, c, K, d) ZELK_NUMBERED_7_(F, m, c, K, d) F(m##8, c "8", K, d)
#define ZELK_NUMBERED_9_(F, m, c, K, d) ZELK_NUMBERED_8_(F, m, c, K, d) F(m##9, c "9", K, d)
#define ZELK_NUMBERED_10_(F, m, c, K, d) ZELK_NUMBERED_9_(F, m, c, K, d) F(m##10, c "10", K, d)
#define ZELK_NUMBERED_11_(F, m, c, K, d) ZELK_NUMBERED_10_(F, m, c, K, d) F(m##11, c "11", K, d)
#define ZELK_NUMBERED_12_(F, m, c, K, d) ZELK_NUMBERED_11_(F, m, c, K, d) F(m##12, c "12", K, d)
#define ZELK_NUMBERED_13_(F, m, c, K, d) ZELK_NUMBERED_12_(F, m, c, K, d) F(m##13, c "13", K, d)
#define ZELK_NUMBERED_14_(F, m, c, K, d) ZELK_NUMBERED_13_(F, m, c, K, d) F(m##14, c "14", K, d)
#define ZELK_NUMBERED_15_(F, m, c, K, d) ZELK_NUMBERED_14_(F, m, c, K, d) F(m##15, c "15", K, d)
#define ZELK_NUMBERED_16_(F, m, c, K, d) ZELK_NUMBERED_15_(F, m, c, K, d) F(m##16, c "16", K, d)
#define ZELK_NUMBERED_17_(F, m, c, K, d) ZELK_NUMBERED_16_(F, m, c, K, d) F(m##17, c "17", K, d)
#define ZELK_NUMBERED_18_(F, m, c, K, d) ZELK_NUMBERED_17_(F, m, c, K, d) F(m##18, c "18", K, d)
#define ZELK_NUMBERED_19_(F, m, c, K, d) ZELK_NUMBERED_18_(F, m, c, K, d) F(m##19, c "19", K, d)
#define ZELK_NUMBERED_20_(F, m, c, K, d) ZELK_NUMBERED_19_(F, m, c, K, d) F(m##20, c "20", K, d)
#define ZELK_NUMBERED_21_(F, m, c, K, d) ZELK_NUMBERED_20_(F, m, c, K, d) F(m##21, c "21", K, d)
#define ZELK_NUMBERED_22_(F, m, c, K, d) ZELK_NUMBERED_21_(F, m, c, K, d) F(m##22, c "22", K, d)
#define ZELK_NUMBERED_23_(F, m, c, K, d) ZELK_NUMBERED_22_(F, m, c, K, d) F(m##23, c "23", K, d)
#define ZELK_NUMBERED_24_(F, m, c, K, d) ZELK_NUMBERED_23_(F, m, c, K, d) F(m##24, c "24", K, d)
