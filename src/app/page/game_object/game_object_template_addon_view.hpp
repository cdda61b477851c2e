// The "模版补充" tab of the game object detail page: the game object's
// gameobject_template_addon row (faction, flags, gold range, art kits).
#pragma once

#include <memory>
#include <vector>

#include "constant/flag_item.hpp"
#include "view_model/game_object/game_object_template_addon_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

// The named bits of gameobject_template_addon.flags (128 and 256 have none).
const std::vector<FlagItem>& gameObjectAddonFlags();

class GameObjectTemplateAddonView : public LinkedDetailTabView<GameObjectTemplateAddonLinkedDetailViewModel> {
 public:
  explicit GameObjectTemplateAddonView(std::int64_t link, QWidget* parent = nullptr,
                                       std::unique_ptr<GameObjectTemplateAddonLinkedDetailViewModel> viewModel = nullptr);
};

}  // namespace zelk
