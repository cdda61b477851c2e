// The locale editor catalogue of the world tables: one shared delegate per
// localised text of a form, built on its first read and kept for the life of
// the process. Each loads and saves the owner's rows of its *_locale table.
#pragma once

#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk {

class ZelkLocalePickerDelegates {
 public:
  ZelkLocalePickerDelegates() = delete;

  // creature_template_locale, owner entry: Name and Title.
  static const DatabaseLocaleEditorDelegate& creatureTemplateName();
  static const DatabaseLocaleEditorDelegate& creatureTemplateTitle();

  // item_template_locale, owner ID: Name and Description.
  static const DatabaseLocaleEditorDelegate& itemName();
  static const DatabaseLocaleEditorDelegate& itemDescription();

  // gossip_menu_option_locale, owner a GossipMenuOptionKey (only the zhCN row is shown): OptionText and
  // BoxText.
  static const CompositeKeyLocaleEditorDelegate& gossipMenuOptionOptionText();
  static const CompositeKeyLocaleEditorDelegate& gossipMenuOptionBoxText();

  // npc_text_locale, owner ID: the texts Text0_0 .. Text7_1 (field keys "text00" .. "text71").
  static const DatabaseLocaleEditorDelegate& npcTextText(int entry, int variant);

  // The 16 locale slots of a client string, in its record's row: the dialog
  // writes those of the other 15 slots the user changed; the zhCN slot it
  // shows is the form's field, handed back to the form and written by the
  // form's own save.
  static const DbcLocaleFieldEditorDelegate& dbcAchievementTitle();
  static const DbcLocaleFieldEditorDelegate& dbcAchievementDescription();
  static const DbcLocaleFieldEditorDelegate& dbcAchievementReward();
  static const DbcLocaleFieldEditorDelegate& dbcAreaTableAreaName();
  static const DbcLocaleFieldEditorDelegate& dbcItemSetName();
  static const DbcLocaleFieldEditorDelegate& dbcQuestInfoInfoName();
  static const DbcLocaleFieldEditorDelegate& dbcQuestSortSortName();
  static const DbcLocaleFieldEditorDelegate& dbcSpellName();
  static const DbcLocaleFieldEditorDelegate& dbcSpellNameSubtext();
  static const DbcLocaleFieldEditorDelegate& dbcSpellDescription();
  static const DbcLocaleFieldEditorDelegate& dbcSpellAuraDescription();
  static const DbcLocaleFieldEditorDelegate& dbcSpellItemEnchantmentName();

  // gameobject_template_locale, owner entry: name and castBarCaption.
  static const DatabaseLocaleEditorDelegate& gameObjectName();
  static const DatabaseLocaleEditorDelegate& gameObjectCaption();
};

}  // namespace zelk
