/*
 * Keeps the three effect arguments of an enchantment in controller groups of their own, beside the
 * form. Constructors create the groups, loading a row fills them after the form, and collecting
 * writes them back over the form's record.
 */
#include "view_model/dbc_item/spell_item_enchantment_view_model.hpp"

namespace zelk {

namespace {

// Maps slot 0, 1 or 2 to its member, so loading and collecting share one order. The slot is not
// range-checked.
std::int64_t SpellItemEnchantmentEntity::*argumentOf(std::size_t slot) {
  static constexpr std::int64_t SpellItemEnchantmentEntity::*kArguments[] = {
      &SpellItemEnchantmentEntity::effectArg0, &SpellItemEnchantmentEntity::effectArg1,
      &SpellItemEnchantmentEntity::effectArg2};
  return kArguments[slot];
}

}  // namespace

SpellItemEnchantmentDetailViewModel::SpellItemEnchantmentDetailViewModel() {
  for (auto& group : arguments_) group = &makeController<IntFieldControllerGroup>();
}

// Both constructors must fill the array: its pointers start null and are dereferenced unchecked on
// load and collect.
SpellItemEnchantmentDetailViewModel::SpellItemEnchantmentDetailViewModel(
    std::shared_ptr<SpellItemEnchantmentRepository> repository, std::shared_ptr<EventBus> bus)
    : DbcDetailViewModel(std::move(repository), std::move(bus)) {
  for (auto& group : arguments_) group = &makeController<IntFieldControllerGroup>();
}

void SpellItemEnchantmentDetailViewModel::applyCandidate(const SpellItemEnchantmentEntity& row) {
  DbcDetailViewModel::applyCandidate(row);
  for (std::size_t slot = 0; slot < arguments_.size(); ++slot) arguments_[slot]->init(row.*argumentOf(slot));
}

SpellItemEnchantmentEntity SpellItemEnchantmentDetailViewModel::collectCandidate() const {
  SpellItemEnchantmentEntity record = DbcDetailViewModel::collectCandidate();
  // Runs after the base has collected, so the groups' values are the ones that stay in effectArg0
  // to effectArg2.
  for (std::size_t slot = 0; slot < arguments_.size(); ++slot) record.*argumentOf(slot) = arguments_[slot]->collect();
  return record;
}

}  // namespace zelk
