// The item entries of the locale catalogue: item_template_locale, owner ID,
// texts Name ("name") and Description ("description"). A row shows only the
// member's own text; a save carries the other text over from the stored row.
#include "repository/item/item_template_locale_repository.hpp"
#include "view_model/item/item_template_list_view_model.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

ZELK_OWNER_LOCALE_TRAITS(ItemTemplateLocale, ItemTemplateListTraits, id, "item", 2, {"name", &ItemTemplateLocaleEntity::name},
                         {"description", &ItemTemplateLocaleEntity::description})

DatabaseLocaleEditorDelegate itemField(const char* fieldKey, const char* header) {
  return ownerLocaleDelegate<ItemTemplateLocaleTraits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));
}

}  // namespace

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::itemName() {
  static const DatabaseLocaleEditorDelegate delegate = itemField("name", "名称");
  return delegate;
}

const DatabaseLocaleEditorDelegate& ZelkLocalePickerDelegates::itemDescription() {
  static const DatabaseLocaleEditorDelegate delegate = itemField("description", "描述");
  return delegate;
}

}  // namespace zelk
