/*
 * Reuses the quest item tab's shared declaration, supplying only what differs for creatures: the
 * key's label, its column name and a member pointer to the controller that holds it.
 */
#include "page/creature/creature_quest_item_view.hpp"

#include "page/quest/quest_item_tab.hpp"

namespace zelk {

CreatureQuestItemView::CreatureQuestItemView(std::int64_t link, QWidget* parent,
                                             std::unique_ptr<CreatureQuestItemLinkedListViewModel> viewModel)
    : LinkedTabView(link,
                    questItemTabDeclaration(QStringLiteral("生物ID"), QStringLiteral("CreatureEntry"),
                                            &CreatureQuestItemLinkedListViewModel::creatureEntryController),
                    parent, std::move(viewModel)) {}

}  // namespace zelk
