// The spell item enchantments editor's declaration and its two view models (a
// new one per page). Entries name the record by its zhCN name (its title and
// ID when that is empty), all under "dbc_spell_item_enchantment". Each effect argument is one value
// in a controller group, shown by the slot's effect type as a spell, a
// school, a stat or a number.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_item/spell_item_enchantment_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellItemEnchantmentEditor {
  using Repository = SpellItemEnchantmentRepository;
  static constexpr const char* kModule = "dbc_spell_item_enchantment";
  static constexpr const char* kActivityTitle = "法术附魔";
  static constexpr const char* kLocalePrefix = "nameLang";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const SpellItemEnchantmentEntity& e) { return e.nameLangZhCN; }
  static std::vector<FieldOverride> controls() {
    return {selectField("effect0"), selectField("effect1"), selectField("effect2"), flagField("flags")};
  }
};

class SpellItemEnchantmentListViewModel final : public DbcListViewModel<SpellItemEnchantmentEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class SpellItemEnchantmentDetailViewModel final : public DbcDetailViewModel<SpellItemEnchantmentEditor> {
 public:
  SpellItemEnchantmentDetailViewModel();
  SpellItemEnchantmentDetailViewModel(std::shared_ptr<SpellItemEnchantmentRepository> repository,
                                      std::shared_ptr<EventBus> bus);

  StringFieldController& nameController() { return form().stringController("nameLangZhCN"); }
  SelectFieldController<qint64>& effectController(int slot) {
    return form().selectController("effect" + std::to_string(slot));
  }
  // The argument of a slot as a number, a spell, a school or a stat: one
  // value, whichever editor the form shows.
  IntFieldControllerGroup& effectArgController(int slot) { return *arguments_[std::size_t(slot)]; }

 protected:
  void applyCandidate(const SpellItemEnchantmentEntity& row) override;
  SpellItemEnchantmentEntity collectCandidate() const override;

 private:
  std::array<IntFieldControllerGroup*, 3> arguments_{};
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<SpellItemEnchantmentEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<SpellItemEnchantmentEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<SpellItemEnchantmentEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<SpellItemEnchantmentEditor>)

}  // namespace zelk
