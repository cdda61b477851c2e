/*
 * Decides from fixed lists of effect and aura numbers which fields of an effect slot apply and how
 * its two misc values are presented. The first misc value takes its label and its editor from one
 * table, so the two cannot drift apart. The second has a separate function for each, and a new
 * case may need both.
 */
#include "page/spell/spell_effect_rules.hpp"

#include <algorithm>
#include <initializer_list>

#include "page/spell/spell_effect_options.hpp"
#include "page/spell/spell_form_options.hpp"
#include "widget/magic_school_options.hpp"

namespace zelk::spell_form {

namespace {

bool among(qint64 value, std::initializer_list<qint64> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

constexpr qint64 kApplyAura = 6;

struct MiscCase {
  const char* label;
  MiscValueOptions options;
};

// The first matching row wins; aura types matter only under effect type 6.
MiscCase miscCase(qint64 effect, qint64 aura) {
  // Each aura returns inside this block, so effect 6 never reaches the switch below; an aura
  // without a row gets the generic label and a number input.
  if (effect == kApplyAura) {
    // The picker options hold the address of the flag list, so spellSchoolFlags() has to return a
    // list that outlives them.
    if (among(aura, {13, 87, 174, 237, 238})) return {"法术类型掩码", MiscValueFlagPicker{&spellSchoolFlags()}};
    if (among(aura, {22, 83})) return {"抗性类型", MiscValueDropdown{magicSchoolOptions()}};
    if (among(aura, {29, 137, 175, 182, 212, 268})) return {"属性ID", MiscValueDropdown{miscValueStatOptions()}};
    // Empty braces select std::monostate, the plain number input.
    if (among(aura, {30, 98})) return {"技能ID", {}};
    if (aura == 31) return {"速度类型", MiscValueDropdown{speedTypeOptions()}};
    if (aura == 36) return {"变形形态", MiscValueDropdown{shapeshiftFormOptions()}};
    if (aura == 75) return {"语言ID", {}};
    if (aura == 78) return {"坐骑显示ID", {}};
    if (aura == 82) return {"水下呼吸类型", {}};
    if (aura == 99) return {"攻击强度类型", MiscValueDropdown{attackPowerTypeOptions()}};
    if (among(aura, {107, 108})) return {"SpellModOp", MiscValueDropdown{spellModOpOptions()}};
    if (aura == 287) return {"偏转几率%", {}};
    return {"杂项值", {}};
  }
  switch (effect) {
    case 24:
      return {"物品ID", {}};
    case 28:
      return {"生物ID", {}};
    case 30:
      return {"能量类型", MiscValueDropdown{miscValuePowerTypeOptions()}};
    case 36:
      return {"法术ID", {}};
    case 38:
      return {"驱散掩码", {}};
    case 44:
    case 118:
      return {"技能ID", {}};
    case 56:
      return {"宠物ID", {}};
    case 64:
      return {"触发法术ID", {}};
    case 77:
      return {"脚本参数", {}};
    case 80:
      return {"连击点数", {}};
    case 83:
      return {"决斗类型", {}};
    default:
      return {"杂项值", {}};
  }
}

}  // namespace

// Wider than kApplyAura: effect 27 makes the aura field editable, yet its misc value is still
// chosen by effect, so miscValueLabel(27, 31) is "杂项值" while miscValueLabel(6, 31) is "速度类型".
bool isAuraEffect(qint64 effect) { return among(effect, {6, 27, 35, 65, 119, 128, 129, 143}); }
bool isPeriodicAura(qint64 aura) { return among(aura, {3, 8, 23, 24, 53, 64, 89, 226, 227, 316}); }
bool isItemEffect(qint64 effect) { return among(effect, {24, 34, 53, 54, 99, 127, 157, 158}); }
bool isTriggerEffect(qint64 effect) { return among(effect, {32, 36, 64, 140, 141, 142, 148, 151}); }

QString miscValueLabel(qint64 effect, qint64 aura) { return QString::fromUtf8(miscCase(effect, aura).label); }
MiscValueOptions miscValueOptions(qint64 effect, qint64 aura) { return miscCase(effect, aura).options; }

QString miscValueBLabel(qint64 effect, qint64 aura) {
  if (effect == kApplyAura && aura == 30) return QStringLiteral("技能步进值");
  if (effect == kApplyAura && aura == 174) return QStringLiteral("属性ID");
  return QStringLiteral("杂项值B");
}

// Aura 30 changes only the label of this value; its editor stays a number input.
MiscValueOptions miscValueBOptions(qint64 effect, qint64 aura) {
  if (effect == kApplyAura && aura == 174) return MiscValueDropdown{statTypeOptions()};
  return {};
}

}  // namespace zelk::spell_form
