#include "page/game_object/game_object_quest_item_view.hpp"

#include "constant/item_quality.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using Brief = BriefGameObjectQuestItemEntity;
using ViewModel = GameObjectQuestItemLinkedListViewModel;

ZelkTableCell numberCell(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("索引"), 120.0, 1, [](const Brief& r) { return numberCell(r.idx); }},
      {QStringLiteral("物品名称"), std::nullopt, 1,
       [](const Brief& r) {
         return ZelkTableCell::ofText(QString::fromStdString(r.displayName()), getItemQualityColor(int(r.itemQuality)));
       }},
      {QStringLiteral("验证版本"), 120.0, 1,
       [](const Brief& r) { return r.verifiedBuild ? numberCell(*r.verifiedBuild) : ZelkTableCell::ofText(QString()); }},
  };
  d.createDialog = {QStringLiteral("新增任务物品"), QStringLiteral("新增一条任务物品记录")};
  d.editDialog = {QStringLiteral("编辑任务物品"), QStringLiteral("编辑选中的任务物品记录")};
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(QStringLiteral("游戏对象编号"), QStringLiteral("GameObjectEntry"), vm.gameObjectEntryController()),
          numberField(QStringLiteral("索引"), QStringLiteral("Idx"), vm.idxController()),
          pickerField(QStringLiteral("物品"), QStringLiteral("ItemId"), vm.itemIdController(),
                      ZelkEntityPickerDelegates::itemTemplate())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

GameObjectQuestItemView::GameObjectQuestItemView(int link, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
