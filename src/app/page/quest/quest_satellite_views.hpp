// The one-row tabs of the quest detail page: "模板补充" (quest_template_addon),
// "发放奖励" (quest_offer_reward) and "提交物品" (quest_request_items). The
// reward and completion texts open their translations whenever the quest's
// row is loaded, stored or not: the translations are the quest ID's.
#pragma once

#include <QPropertyNotifier>

#include <memory>
#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"
#include "widget/locale/locale_owner.hpp"

namespace zelk {

// The flag lists of the addon's masks.
const std::vector<FlagItem>& questAllowableClassFlags();
const std::vector<FlagItem>& questSpecialFlags();

#define ZELK_QUEST_SATELLITE_VIEW_(Word)                                                                    \
  class Word##View : public LinkedDetailTabView<Word##LinkedDetailViewModel> {                               \
   public:                                                                                                   \
    explicit Word##View(std::int64_t questId, QWidget* parent = nullptr,                                              \
                        std::unique_ptr<Word##LinkedDetailViewModel> viewModel = nullptr);                   \
                                                                                                             \
   private:                                                                                                  \
    std::vector<QPropertyNotifier> ownerNotifiers_;                                                          \
  };

ZELK_QUEST_SATELLITE_VIEW_(QuestTemplateAddon)
ZELK_QUEST_SATELLITE_VIEW_(QuestOfferReward)
ZELK_QUEST_SATELLITE_VIEW_(QuestRequestItems)

#undef ZELK_QUEST_SATELLITE_VIEW_

}  // namespace zelk
