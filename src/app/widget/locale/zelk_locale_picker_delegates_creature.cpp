// The creature entries of the locale catalogue: creature_template_locale,
// owner entry, texts Name ("name") and Title ("title"). A row shows only the
// member's own text; a save carries the other text over from the stored row.
#include "repository/creature/creature_template_locale_repository.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

ZELK_OWNER_LOCALE_TRAITS(CreatureTemplateLocale, CreatureTemplateListTraits, entry, "creature", 2, {"name", &CreatureTemplateLocaleEntity::name},
                         {"title", &CreatureTemplateLocaleEntity::title})

DatabaseLocaleEditorDelegate creatureTemplateField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<CreatureTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::creatureTemplateName() {
  static const DatabaseLocaleEditorDelegate delegate = creatureTemplateField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::creatureTemplateTitle() {
  static const DatabaseLocaleEditorDelegate delegate = creatureTemplateField("title", "称号");
  return delegate;
}

}  // namespace zelk
