// The "随机附魔组" tab of the item detail page: the members of the item's
// random-enchantment group. Given the group (id and kind) or none; without a
// group it lists nothing and "新增" reports that no group is linked. Another
// group given later is followed by the same view; taking the group away
// empties it. No copy is offered.
#pragma once

#include <memory>
#include <optional>

#include "view_model/item/item_enchantment_template_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class ItemEnchantmentTemplateView : public LinkedTabView<ItemEnchantmentTemplateLinkedListViewModel> {
 public:
  explicit ItemEnchantmentTemplateView(std::optional<ItemEnchantmentTemplateLinkKey> link, QWidget* parent = nullptr,
                                       std::unique_ptr<ItemEnchantmentTemplateLinkedListViewModel> viewModel = nullptr);

  const std::optional<ItemEnchantmentTemplateLinkKey>& link() const { return link_; }
  // A link equal by value changes nothing.
  void setLink(std::optional<ItemEnchantmentTemplateLinkKey> link);

  // "12.5%", "10.0%": the chance in its shortest exact form, always with a point.
  static QString chanceText(double chance);

 protected:
  // The base counts links; the group itself lives here.
  void linkTo(std::int64_t generation) override;

 private:
  std::optional<ItemEnchantmentTemplateLinkKey> link_;
  int generation_ = 0;
};

}  // namespace zelk
