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
};

}  // namespace zelk
