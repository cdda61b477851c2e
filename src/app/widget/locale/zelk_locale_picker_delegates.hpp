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

  // gameobject_template_locale, owner entry: name and castBarCaption.
  static const DatabaseLocaleEditorDelegate& gameObjectName();
  static const DatabaseLocaleEditorDelegate& gameObjectCaption();
};

}  // namespace zelk
