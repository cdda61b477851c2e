/*
 * Turns a quest row's type number into display text, with extra wording for 0 and 2.
 */
#include "entity/quest/quest_template_entity.hpp"

namespace zelk {

std::string BriefQuestTemplateEntity::typeLabel() const {
  switch (questType) {
    case 0:
      return "0（自动完成）";
    case 1:
      return "1";
    case 2:
      return "2（默认）";
    default:
      return std::to_string(questType);
  }
}

}  // namespace zelk
