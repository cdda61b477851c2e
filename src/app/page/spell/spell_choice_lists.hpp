// How the spell form's vocabularies are written down: value and label (and a
// flag's group) per entry. Internal to the vocabulary sources.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk::spell_form {

struct Choice {
  qint64 value;
  const char* label;
};

struct FlagChoice {
  qint64 value;
  const char* label;
  const char* group;  // "" for none
};

inline SelectOptionsPtr optionsOf(std::initializer_list<Choice> choices) {
  ZelkSelectOptions<qint64> out;
  for (const auto& c : choices) out.emplace_back(c.value, QString::fromUtf8(c.label));
  return selectOptions(std::move(out));
}

inline std::vector<FlagItem> flagsOf(std::initializer_list<FlagChoice> choices) {
  std::vector<FlagItem> out;
  for (const auto& c : choices) {
    out.push_back({.value = c.value, .name = QString::fromUtf8(c.label), .group = QString::fromUtf8(c.group)});
  }
  return out;
}

}  // namespace zelk::spell_form
