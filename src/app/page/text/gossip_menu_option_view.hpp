// The "选项" tab of the gossip menu page: the options of one menu, listed with their icon, text, type and
// NPC flags; "新增" proposes the first free option number, the row menu edits, copies and deletes. The
// option dialog holds the fourteen columns; its two texts open the option's zhCN locale row once the
// option is stored.
#pragma once

#include <memory>

#include "view_model/text/gossip_menu_option_linked_list_view_model.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

// The names of OptionType (0 .. 20) and OptionIcon (0 .. 13, 16 .. 20).
const SelectOptionsPtr& gossipOptionTypes();
const SelectOptionsPtr& gossipOptionIcons();

class GossipMenuOptionView : public LinkedTabView<GossipMenuOptionLinkedListViewModel> {
 public:
  explicit GossipMenuOptionView(std::int64_t menuId, QWidget* parent = nullptr,
                                std::unique_ptr<GossipMenuOptionLinkedListViewModel> viewModel = nullptr);

 protected:
  // A menu not stored yet (0) stays unlinked.
  void linkTo(std::int64_t menuId) override;
};

}  // namespace zelk
