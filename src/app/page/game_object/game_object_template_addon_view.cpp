/*
 * Declares the addon form as two sections and hands them, with the message for a successful save,
 * to LinkedDetailTabView, which is constructed with the link and the view model.
 */
#include "page/game_object/game_object_template_addon_view.hpp"

#include <string>

#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

// The labels are UTF-8 literals, so they are decoded as such.
QString t(const char* text) { return QString::fromUtf8(text); }

// One index makes the label, the field name and the column text: 2 gives "ArtKit 2" and "artkit2"
// twice, so the three can't drift apart.
FormField artKit(int index) {
  return form::picker(QStringLiteral("ArtKit %1").arg(index), "artkit" + std::to_string(index),
                      QStringLiteral("artkit%1").arg(index),
                      entityPickerOf(ZelkEntityPickerDelegates::gameObjectArtKit()));
}

std::vector<FormSectionSpec> sections() {
  return {
      {t("基础信息"),
       {{form::input(t("编号"), "entry", t("entry")),
         form::picker(t("阵营模板"), "faction", t("faction"),
                      entityPickerOf(ZelkEntityPickerDelegates::dbcFactionTemplate())),
         form::flags(t("标志位"), "flags", t("flags"), gameObjectAddonFlags(), t("游戏对象标志位"))}}},
      {t("金币与装饰"),
       {{form::input(t("最小金币"), "minGold", t("mingold")), form::input(t("最大金币"), "maxGold", t("maxgold"))},
        {artKit(0), artKit(1), artKit(2), artKit(3)}}},
  };
}

}  // namespace

// Each value is a single bit, so a stored 5 is 1 plus 4 and selects the first and third items. The
// list is built on first use and shared afterwards.
const std::vector<FlagItem>& gameObjectAddonFlags() {
  static const std::vector<FlagItem> flags = {
      {1, t("正在使用"), {}},   {2, t("已锁定"), {}},   {4, t("受交互条件限制"), {}},
      {8, t("运输对象"), {}},   {16, t("不可选中"), {}}, {32, t("不自动生成"), {}},
      {64, t("已触发"), {}},    {512, t("已损坏"), {}}, {1024, t("已摧毁"), {}},
  };
  return flags;
}

GameObjectTemplateAddonView::GameObjectTemplateAddonView(
    std::int64_t link, QWidget* parent, std::unique_ptr<GameObjectTemplateAddonLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(link, {sections(), t("模板补充数据已保存")}, parent, std::move(viewModel)) {}

}  // namespace zelk
