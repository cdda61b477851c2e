// The game object entries of the locale catalogue: gameobject_template_locale,
// owner entry, texts name ("name") and castBarCaption ("castBarCaption"). A
// row shows only the member's own text; a save carries the other text and the
// build over from the stored row.
#include "repository/game_object/game_object_template_locale_repository.hpp"
#include "view_model/game_object/game_object_template_list_view_model.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

ZELK_OWNER_LOCALE_TRAITS(GameObjectTemplateLocale, GameObjectTemplateListTraits, entry, "game object", 2, {"name", &GameObjectTemplateLocaleEntity::name},
                         {"castBarCaption", &GameObjectTemplateLocaleEntity::castBarCaption})

DatabaseLocaleEditorDelegate gameObjectField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<GameObjectTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::gameObjectName() {
  static const DatabaseLocaleEditorDelegate delegate = gameObjectField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::gameObjectCaption() {
  static const DatabaseLocaleEditorDelegate delegate = gameObjectField("castBarCaption", "使用说明");
  return delegate;
}

}  // namespace zelk
