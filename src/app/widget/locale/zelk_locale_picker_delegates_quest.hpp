// The quest entries of the locale editor catalogue: one shared delegate per
// localised text of the quest forms, built on its first read and kept for the
// life of the process.
#pragma once

#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk {

class QuestLocalePickerDelegates {
 public:
  QuestLocalePickerDelegates() = delete;

  // quest_template_locale, owner ID: Title, Details (the translation of
  // QuestDescription), Objectives (of LogDescription), EndText, CompletedText
  // and ObjectiveText1-4.
  static const DatabaseLocaleEditorDelegate& questTemplateTitle();
  static const DatabaseLocaleEditorDelegate& questTemplateDetails();
  static const DatabaseLocaleEditorDelegate& questTemplateObjectives();
  static const DatabaseLocaleEditorDelegate& questTemplateEndText();
  static const DatabaseLocaleEditorDelegate& questTemplateCompletedText();
  static const DatabaseLocaleEditorDelegate& questTemplateObjectiveText1();
  static const DatabaseLocaleEditorDelegate& questTemplateObjectiveText2();
  static const DatabaseLocaleEditorDelegate& questTemplateObjectiveText3();
  static const DatabaseLocaleEditorDelegate& questTemplateObjectiveText4();
  // quest_offer_reward_locale and quest_request_items_locale, owner ID: their one text.
  static const DatabaseLocaleEditorDelegate& questOfferReward();
  static const DatabaseLocaleEditorDelegate& questRequestItems();
};

}  // namespace zelk
