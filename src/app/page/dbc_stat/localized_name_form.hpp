// The one-row form of the DBC tables that hold an ID, a localised name and its
// flags (quest sorts, quest infos): "编号", the zhCN name with its languages
// dialog (the button on only for a stored record), "名称语言标志".
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/editor/dbc_editor_page.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk {

struct LocalizedNameForm {
  std::string nameField;  // "sortNameLangZhCN"
  QString namePlaceholder;
  std::string flagsField;
  QString flagsPlaceholder;
  QString dialogTitle;
  const DbcLocaleFieldEditorDelegate* delegate = nullptr;
};

// The form's section over the view model, whose applyNameLocales takes the dialog's texts.
template <class DetailVM>
std::vector<FormSectionSpec> localizedNameSections(DetailVM& vm, std::optional<std::int64_t> key,
                                                   const LocalizedNameForm& f) {
  using dbc_item::t;
  auto picker = [&vm, key, f] {
    auto* picker = new ZelkLocalePicker(vm.form().stringController(f.nameField), *f.delegate, key,
                                        f.namePlaceholder, f.dialogTitle,
                                        [self = QPointer<DetailVM>(&vm)](const std::vector<DbcLocaleFieldValue>& values) {
                                          if (self) self->applyNameLocales(values);
                                        });
    followLocaleOwner(picker, vm.storedKey);
    return picker;
  };
  return {{t("基本信息"),
           {{form::input(t("编号"), "id", t("ID")), form::custom(t("名称"), f.nameField, picker),
             form::input(t("名称语言标志"), f.flagsField, f.flagsPlaceholder)}}}};
}

}  // namespace zelk
