// The spell item enchantments editor's pages: the list (法术附魔列表) and the
// detail page with its one form (法术附魔), whose three effect slots relabel
// their amount and change their argument's editor with the slot's effect type.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "view_model/dbc_item/spell_item_enchantment_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

const SelectOptionsPtr& enchantmentEffectOptions();
const SelectOptionsPtr& enchantmentStatOptions();
const std::vector<FlagItem>& enchantmentFlags();
// "触发几率 1", "效果数值 0", ...
QString enchantmentAmountLabel(std::int64_t effectType, int slot);

class SpellItemEnchantmentListPage final : public DbcListPage<SpellItemEnchantmentListViewModel> {
 public:
  explicit SpellItemEnchantmentListPage(QWidget* parent = nullptr);
  explicit SpellItemEnchantmentListPage(std::unique_ptr<SpellItemEnchantmentListViewModel> viewModel,
                                        QWidget* parent = nullptr);
  static Decl declaration();
};

class SpellItemEnchantmentDetailPage final : public DbcDetailPage<SpellItemEnchantmentDetailViewModel> {
 public:
  explicit SpellItemEnchantmentDetailPage(std::optional<std::int64_t> spellItemEnchantmentKey,
                                          QWidget* parent = nullptr);
  SpellItemEnchantmentDetailPage(std::optional<std::int64_t> spellItemEnchantmentKey,
                                 std::unique_ptr<SpellItemEnchantmentDetailViewModel> viewModel,
                                 QWidget* parent = nullptr);
};

// One effect slot of the form: type, amount, client maximum and argument; the
// amount's label and the argument's editor follow the type's selection.
class SpellItemEnchantmentEffectRow final : public QWidget {
 public:
  SpellItemEnchantmentEffectRow(SpellItemEnchantmentDetailViewModel& viewModel, int slot, QWidget* parent = nullptr);
  ~SpellItemEnchantmentEffectRow() override;

  QString amountLabel() const;
  QString argumentLabel() const;
  QWidget* argumentEditor() const { return argument_; }

 private:
  void rebuild();

  SpellItemEnchantmentDetailViewModel& viewModel_;
  int slot_;
  ListenerId listener_ = 0;
  QWidget* amountCell_ = nullptr;
  QWidget* argumentCell_ = nullptr;
  QWidget* argument_ = nullptr;
  QString amountLabel_;
  QString argumentLabel_;
};

}  // namespace zelk
