/*
 * Shows the birth data form and saves it through the detail view model. One static section list
 * serves both steps: the constructor places its fields on the view model's form, and persist hands
 * the same list to the save.
 */
#include "page/player_create/player_create_info_view.hpp"


#include "di/service_locator.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"
#include "widget/editor/form_save.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

// Built on the first call and kept, so the returned reference stays valid for the whole run.
const std::vector<FormSectionSpec>& playerCreateInfoSections() {
  static const std::vector<FormSectionSpec> sections = [] {
    using namespace form;
    // One section with two rows of four fields. Names must match the form's fields exactly, as in
    // "class_", which has an underscore because class is a C++ keyword.
    return std::vector<FormSectionSpec>{
        {QStringLiteral("基本信息"),
         {{select(QStringLiteral("种族"), "race", QStringLiteral("race"), selectOptions(kPlayerRaceOptions())),
           select(QStringLiteral("职业"), "class_", QStringLiteral("class"), selectOptions(kPlayerClassOptions())),
           picker(QStringLiteral("地图"), "map", QStringLiteral("map"),
                  entityPickerOf(ZelkEntityPickerDelegates::playerCreateMap())),
           picker(QStringLiteral("区域"), "zone", QStringLiteral("zone"),
                  entityPickerOf(ZelkEntityPickerDelegates::areaTable()))},
          {input(QStringLiteral("X坐标"), "positionX", QStringLiteral("position_x")),
           input(QStringLiteral("Y坐标"), "positionY", QStringLiteral("position_y")),
           input(QStringLiteral("Z坐标"), "positionZ", QStringLiteral("position_z")),
           input(QStringLiteral("朝向"), "orientation", QStringLiteral("orientation"))}}},
    };
  }();
  return sections;
}

// The view model is only referred to and must outlive this view.
PlayerCreateInfoView::PlayerCreateInfoView(PlayerCreateInfoDetailViewModel& viewModel, QWidget* parent)
    : FormTabView(parent), viewModel_(viewModel) {
  place({0, 16, 0, 16}, playerCreateInfoSections(), viewModel.form(), std::nullopt, viewModel.busy);
}

// The success text ignores the view model it is given, so a new row and a changed one report the
// same "保存成功".
void PlayerCreateInfoView::persist() {
  toastFormSave(toastContext(), viewModel_, playerCreateInfoSections(),
                [](PlayerCreateInfoDetailViewModel*) { return QStringLiteral("保存成功"); });
}

}  // namespace zelk
