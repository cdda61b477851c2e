// List filters declared once: the raw texts a user typed into a list's or a
// picker's search fields (never trimmed), and a toJson of them.
//   #define MY_FILTER_FIELDS(F) F(id, Text) F(name, Text)
//   struct MyFilter { ZELK_FILTER_FIELDS(MyFilter, MY_FILTER_FIELDS) };
// Kinds: Text (std::string, default "") and Flag (bool, default false).
// schema() lists the fields by name, so generic code (a picker over any
// repository) can set a filter's fields without knowing its type.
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

template <class F>
struct FilterFieldInfo {
  using Member = std::variant<std::string F::*, bool F::*>;
  std::string_view name;
  Member member;
};

template <class F>
using FilterSchema = std::vector<FilterFieldInfo<F>>;

// The text field of that name, or nullptr when the filter has none.
template <class F>
std::string F::*filterTextField(std::string_view name) {
  for (const auto& info : F::schema()) {
    if (info.name != name) continue;
    if (auto m = std::get_if<std::string F::*>(&info.member)) return *m;
  }
  return nullptr;
}

// Sets the text field of that name; false when the filter has none.
template <class F>
bool setFilterText(F& filter, std::string_view name, std::string text) {
  auto member = filterTextField<F>(name);
  if (member == nullptr) return false;
  filter.*member = std::move(text);
  return true;
}

// Sets the flag of that name; false when the filter has none.
template <class F>
bool setFilterFlag(F& filter, std::string_view name, bool value) {
  for (const auto& info : F::schema()) {
    if (info.name != name) continue;
    if (auto m = std::get_if<bool F::*>(&info.member)) {
      filter.**m = value;
      return true;
    }
  }
  return false;
}

}  // namespace zelk

#define ZELK_FILTER_MEMBER_(member_, Kind_) \
  ::zelk::filter_field::Kind_::type member_ = ::zelk::filter_field::Kind_::initial();
#define ZELK_FILTER_JSON_(member_, Kind_) out.emplace_back(#member_, ::zelk::FilterValue(member_));
#define ZELK_FILTER_INFO_(member_, Kind_) ::zelk::FilterFieldInfo<ZelkFilterSelf_>{#member_, &ZelkFilterSelf_::member_},

#define ZELK_FILTER_FIELDS(Name, FIELDS)                             \
  using ZelkFilterSelf_ = Name;                                       \
  static constexpr std::string_view kClassName = #Name;               \
  FIELDS(ZELK_FILTER_MEMBER_)                                         \
  static const ::zelk::FilterSchema<Name>& schema() {                 \
    static const ::zelk::FilterSchema<Name> fields{FIELDS(ZELK_FILTER_INFO_)}; \
    return fields;                                                    \
  }                                                                   \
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
