// Short builders of the per-type parameter tables (smart-script parameters,
// condition values): one call per described parameter, in column order.
#pragma once

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "constant/integer_field_spec.hpp"
#include "constant/scripting/smart_script_constants.hpp"

namespace zelk::param_spec {

inline IntegerNumberFieldSpec num(const char* label) { return {QString::fromUtf8(label), true}; }

inline IntegerSelectFieldSpec sel(const char* label, OptionList options) {
  return {QString::fromUtf8(label), true, std::move(options)};
}

inline IntegerFlagsFieldSpec flg(const char* label, std::vector<FlagItem> items) {
  return {QString::fromUtf8(label), true, std::move(items)};
}

// A flag list written inline as value and name pairs.
inline IntegerFlagsFieldSpec flagList(const char* label, const OptionList& items) {
  std::vector<FlagItem> flags;
  for (const auto& [value, name] : items) flags.push_back({.value = value, .name = name, .group = {}});
  return flg(label, std::move(flags));
}

template <class R>
IntegerReferenceFieldSpec<R> ref(const char* label, R reference) {
  return {QString::fromUtf8(label), true, reference};
}

// A configuration whose first parameters are the given ones, in order; the
// others stay unused.
template <class Config, class... P>
Config describeParams(P... described) {
  Config config;
  std::size_t i = 0;
  ((config.params[i++] = typename Config::Spec(std::move(described))), ...);
  return config;
}

template <class... P>
SmartParameterGroupConfig g(P... described) {
  return describeParams<SmartParameterGroupConfig>(std::move(described)...);
}

}  // namespace zelk::param_spec
