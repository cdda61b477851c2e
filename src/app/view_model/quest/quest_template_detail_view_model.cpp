/*
 * Builds the quest form from a single override list shared by both constructors, so the controls
 * are the same whether or not a repository and bus are passed in, and disposes the controllers on
 * destruction.
 */
#include "view_model/quest/quest_template_detail_view_model.hpp"

#include <vector>

namespace zelk {

namespace {

// A select with nothing chosen saves QuestType 2 and difficulty 0.
std::vector<FieldOverride> questTemplateControls() {
  // Each name must match a field of the record.
  return {
      selectField("questType", 2),     selectField("rewardXpDifficulty"), selectField("rewardMoneyDifficulty"),
      flagField("flags"),              flagField("allowableRaces"),       textField("logTitle"),
      textField("logDescription"),     textField("questDescription"),     textField("areaDescription"),
      textField("questCompletionLog"), textField("objectiveText1"),       textField("objectiveText2"),
      textField("objectiveText3"),     textField("objectiveText4"),
  };
}

}  // namespace

QuestTemplateDetailViewModel::QuestTemplateDetailViewModel() : form_(*this, questTemplateControls()) {}

QuestTemplateDetailViewModel::QuestTemplateDetailViewModel(std::shared_ptr<QuestTemplateRepository> repository,
                                                           std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, questTemplateControls()) {}

// Runs while form_ is still alive; it is destroyed right after this body, before the base.
QuestTemplateDetailViewModel::~QuestTemplateDetailViewModel() { disposeControllers(); }

}  // namespace zelk
