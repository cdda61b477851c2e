// List filters declared once: the raw texts a user typed into a list's or a
// picker's search fields (never trimmed), and a toJson of them.
//   #define MY_FILTER_FIELDS(F) F(id, Text) F(name, Text)
//   struct MyFilter { ZELK_FILTER_FIELDS(MyFilter, MY_FILTER_FIELDS) };
// Kinds: Text (std::string, default "") and Flag (bool, default false).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zelk {

using FilterValue = std::variant<std::string, bool>;
using FilterMap = std::vector<std::pair<std::string, FilterValue>>;

namespace filter_field {
struct Text {
  using type = std::string;
  static type initial() { return {}; }
};
struct Flag {
  using type = bool;
  static type initial() { return false; }
};
}  // namespace filter_field

}  // namespace zelk

#define ZELK_FILTER_MEMBER_(member_, Kind_) \
  ::zelk::filter_field::Kind_::type member_ = ::zelk::filter_field::Kind_::initial();
#define ZELK_FILTER_JSON_(member_, Kind_) out.emplace_back(#member_, ::zelk::FilterValue(member_));

#define ZELK_FILTER_FIELDS(Name, FIELDS)               \
  static constexpr std::string_view kClassName = #Name; \
  FIELDS(ZELK_FILTER_MEMBER_)                           \
  ::zelk::FilterMap toJson() const {                    \
    ::zelk::FilterMap out;                              \
    FIELDS(ZELK_FILTER_JSON_)                           \
    return out;                                         \
  }

#define ZELK_FILTER(Name, FIELDS) \
  struct Name {                   \
    ZELK_FILTER_FIELDS(Name, FIELDS) \
  }

// The shared filter of the tables searched by id alone.
#define ZELK_ID_ONLY_FILTER_FIELDS(F) F(id, Text)

namespace zelk {
struct IdOnlyFilter {
  ZELK_FILTER_FIELDS(IdOnlyFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};
}  // namespace zelk
