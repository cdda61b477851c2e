// The "模板补充" tab of the creature detail page: the creature's
// creature_template_addon row (path, mount, emote, overrides, auras).
#pragma once

#include <memory>

#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

class CreatureTemplateAddonView : public LinkedDetailTabView<CreatureTemplateAddonLinkedDetailViewModel> {
 public:
  explicit CreatureTemplateAddonView(std::int64_t link, QWidget* parent = nullptr,
                                     std::unique_ptr<CreatureTemplateAddonLinkedDetailViewModel> viewModel = nullptr);
};

}  // namespace zelk
