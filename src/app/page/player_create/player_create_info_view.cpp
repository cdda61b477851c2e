#include "page/player_create/player_create_info_view.hpp"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

const std::vector<FormSectionSpec>& playerCreateInfoSections() {
  static const std::vector<FormSectionSpec> sections = [] {
    using namespace form;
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

PlayerCreateInfoView::PlayerCreateInfoView(PlayerCreateInfoDetailViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  QWidget* content = formColumn.content;
  QVBoxLayout* column = formColumn.column;
  form_ = FormBuilder::build(playerCreateInfoSections(), viewModel.form(), std::nullopt, content);
  column->addWidget(form_.widget);
  buttons_ = addFormButtons(formColumn, viewModel.busy, [this] { persist(); });
}

QPushButton* PlayerCreateInfoView::saveButton() const { return buttons_->saveButton(); }
QPushButton* PlayerCreateInfoView::cancelButton() const { return buttons_->cancelButton(); }

void PlayerCreateInfoView::persist() {
  QPointer<PlayerCreateInfoDetailViewModel> viewModel(&viewModel_);
  toastSaveOutcome(
      toastContext_, viewModel_.persist(), [] { return QStringLiteral("保存成功"); },
      [viewModel](std::exception_ptr failure) {
        if (!viewModel) return QString::fromStdString(zelkErrorMessage(failure));
        return saveFailureText(failure, playerCreateInfoSections(), viewModel->form());
      });
}

}  // namespace zelk
