// What an effect slot of the spell form offers for its effect type, aura type
// and chain-target count: which fields are editable, and how the misc-value
// fields are labelled and edited. Pure functions of their arguments.
#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk::spell_form {

// A misc value edited with a select over a label map.
struct MiscValueDropdown {
  SelectOptionsPtr options;
};
// A misc value edited with a flag picker over a bit list.
struct MiscValueFlagPicker {
  const std::vector<FlagItem>* items = nullptr;
};
// None: a plain number input.
using MiscValueOptions = std::variant<std::monostate, MiscValueDropdown, MiscValueFlagPicker>;

bool isAuraEffect(qint64 effect);
bool isPeriodicAura(qint64 aura);
bool isItemEffect(qint64 effect);
bool isTriggerEffect(qint64 effect);
// 连击点数 is an effect of its own.
inline bool isComboPointEffect(qint64 effect) { return effect == 80; }

// The aura type counts only under effect type 6.
QString miscValueLabel(qint64 effect, qint64 aura);
MiscValueOptions miscValueOptions(qint64 effect, qint64 aura);
QString miscValueBLabel(qint64 effect, qint64 aura);
MiscValueOptions miscValueBOptions(qint64 effect, qint64 aura);

}  // namespace zelk::spell_form
