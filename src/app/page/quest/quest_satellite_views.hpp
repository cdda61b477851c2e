// The one-row tabs of the quest detail page: "模板补充" (quest_template_addon),
// "发放奖励" (quest_offer_reward) and "提交物品" (quest_request_items). The
// reward and completion texts open their translations once the row is stored.
#pragma once

#include <QPropertyNotifier>

#include <memory>
#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

// The flag lists of the addon's masks.
const std::vector<FlagItem>& questAllowableClassFlags();
const std::vector<FlagItem>& questSpecialFlags();

// The form's locale pickers edit the translations of the stored row: none
// until the row is stored.
template <class View>
QPropertyNotifier followStoredKey(View& view) {
  auto own = [&view] {
    const auto& stored = view.viewModel().storedKey.value();
    view.builtForm().setLocaleOwner(stored ? std::optional<qint64>(qint64(*stored)) : std::nullopt);
  };
  own();
  return view.viewModel().storedKey.addNotifier(own);
}

#define ZELK_QUEST_SATELLITE_VIEW_(Word)                                                                    \
  class Word##View : public LinkedDetailTabView<Word##LinkedDetailViewModel> {                               \
   public:                                                                                                   \
    explicit Word##View(std::int64_t questId, QWidget* parent = nullptr,                                              \
                        std::unique_ptr<Word##LinkedDetailViewModel> viewModel = nullptr);                   \
                                                                                                             \
   private:                                                                                                  \
    QPropertyNotifier storedKeyNotifier_;                                                                    \
  };

ZELK_QUEST_SATELLITE_VIEW_(QuestTemplateAddon)
ZELK_QUEST_SATELLITE_VIEW_(QuestOfferReward)
ZELK_QUEST_SATELLITE_VIEW_(QuestRequestItems)

#undef ZELK_QUEST_SATELLITE_VIEW_

}  // namespace zelk
