// The "文本" tab of the gossip menu page: the NPC text the menu shows, its ID and build and its eight
// entries (language, probability, broadcast text, the two texts with their translations, three delay and
// emote pairs). The translations open whenever the text's ID is loaded, stored or not.
#pragma once

#include <QPropertyNotifier>

#include <memory>
#include <vector>

#include "view_model/text/npc_text_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

// The languages of the "语言" selects.
const SelectOptionsPtr& npcTextLanguages();

class NpcTextView : public LinkedDetailTabView<NpcTextLinkedDetailViewModel> {
 public:
  explicit NpcTextView(std::int64_t textId, QWidget* parent = nullptr,
                       std::unique_ptr<NpcTextLinkedDetailViewModel> viewModel = nullptr);

  static std::vector<FormSectionSpec> sections();

 private:
  std::vector<QPropertyNotifier> ownerNotifiers_;
};

}  // namespace zelk
