/*
 * Keeps a fixed table of CHECK constraints with the inclusive range each allows, finds an entry by
 * constraint name, tests a value against it, and turns a violation into a
 * ValueOutOfRangeException.
 */
#include "infrastructure/database/check_constraint.hpp"

#include <array>
#include <cmath>
#include <string>

#include "infrastructure/errors/value_range_exception.hpp"

namespace zelk {
namespace {

// As the world schema declares them (a test compares this list with the server's).
constexpr std::array kConstraints{
    CheckConstraint{"creature_template_resistance", "creature_template_resistance_chk_1", "School", 1, 6},
    CheckConstraint{"creature_template_model", "creature_template_model_chk_1", "Idx", 0, 3},
    CheckConstraint{"creature_template_spell", "creature_template_spell_chk_1", "Index", 0, 7},
    CheckConstraint{"item_enchantment_template", "item_enchantment_template_chk_1", "chance", 0, std::nullopt},
};

}  // namespace

std::span<const CheckConstraint> checkConstraints() { return kConstraints; }

// Names must match exactly, including case. The pointer refers to the static table and stays valid
// for the whole run; nullptr means that the name is not listed.
const CheckConstraint* findCheckConstraint(std::string_view name) {
  for (const CheckConstraint& constraint : kConstraints) {
    if (constraint.name == name) return &constraint;
  }
  return nullptr;
}

// With the range 1 to 6, 0 and 7 violate and 6 passes; without a max only the lower bound counts.
bool violatesCheck(const CheckConstraint& constraint, const quib::Value& value) {
  const auto outside = [&](long double v) {
    return v < static_cast<long double>(constraint.min) ||
           (constraint.max && v > static_cast<long double>(*constraint.max));
  };
  if (const auto* i = std::get_if<std::int64_t>(&value)) return outside(static_cast<long double>(*i));
  if (const auto* u = std::get_if<std::uint64_t>(&value)) return outside(static_cast<long double>(*u));
  // NaN compares false with both bounds, so it needs its own test to count as a violation.
  if (const auto* f = std::get_if<float>(&value)) return std::isnan(*f) || outside(*f);
  if (const auto* d = std::get_if<double>(&value)) return std::isnan(*d) || outside(*d);
  return false;  // NULL passes a CHECK; text is the server's to judge
}

void throwCheckViolation(const CheckConstraint& constraint) {
  throw ValueOutOfRangeException(std::string(constraint.column), constraint.min, constraint.max);
}

}  // namespace zelk
