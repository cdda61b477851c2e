/*
 * Declares the option table and the option dialog of a gossip menu, and supplies the named choices
 * for option types and icons. The same choice lists serve the table, where a number becomes a
 * label, and the dialog's selects. Dialog fields come from three sources: the form builder over
 * the view model's form, entity pickers bound to a named controller, and the two translated text
 * areas. These are closures that create their control later, when given a parent, and they refer
 * to the view model, which must outlive them.
 */
#include "page/text/gossip_menu_option_view.hpp"

#include <any>

#include "page/creature/creature_template_view.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_text_area.hpp"

namespace zelk {

namespace {

using Brief = BriefGossipMenuOptionEntity;
using ViewModel = GossipMenuOptionLinkedListViewModel;

// Decodes the literal as UTF-8, so the Chinese texts here must reach the compiled program in that
// encoding or the labels come out garbled.
QString t(const char* text) { return QString::fromUtf8(text); }

// Built on the first call and then shared; the returned reference stays valid because the pointer
// is a function-local static.
const SelectOptionsPtr& noYes() {
  static const auto o = selectOptions({{0, t("否")}, {1, t("是")}});
  return o;
}

// The option's name, else its number.
ZelkTableCell optionCell(const SelectOptionsPtr& options, std::int64_t value) {
  // A stored number without a name stays visible: icon 14 is not in the icon list, so the cell
  // reads "14", while icon 9 gives its label.
  for (const auto& [optionValue, label] : *options) {
    if (optionValue == value) return ZelkTableCell::ofText(label);
  }
  return ZelkTableCell::ofText(QString::number(value));
}

// A field the form builder makes over the option form's controller.
RowDialogField built(ViewModel& vm, FormField field) {
  // The label is copied out first because the next statement moves the whole field into the
  // closure.
  const QString label = field.label;
  return {label, [&vm, field = std::move(field)](QWidget* parent) {
            return FormBuilder::buildControl(field, vm.form(), std::nullopt, parent);
          }};
}

// A text of the option with its translations, in a text area across the dialog; the
// translations open once the dialog opened a stored option.
RowDialogField localeText(ViewModel& vm, const char* label, const char* placeholder, StringFieldController& controller,
                          const CompositeKeyLocaleEditorDelegate& delegate) {
  // The key is read while the form is being described and copied into the closure, so a later
  // change of the view model's key does not reach this text area.
  const std::optional<GossipMenuOptionKey> owner = vm.formKey();
  // The controller and delegate are captured by reference and must outlive the closure; the label
  // and placeholder are converted now and held by value.
  return wideField(t(label), [&controller, &delegate, owner, label = t(label),
                              placeholder = t(placeholder)](QWidget* parent) -> QWidget* {
    // The owner is passed in two forms: the menu id as a number and the full key inside std::any.
    // The number alone is the same for each option of a menu. Without a stored option both stay
    // empty.
    std::optional<std::any> ownerKey;
    if (owner) ownerKey = std::any(*owner);
    return new ZelkLocaleTextArea(controller, delegate, owner ? std::optional<qint64>(owner->menuId) : std::nullopt,
                                  placeholder, label, 3, {}, ownerKey, parent);
  });
}

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {t("编号"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.optionId)); }},
      {t("图标"), 120.0, 1, [](const Brief& r) { return optionCell(gossipOptionIcons(), r.optionIcon); }},
      {t("文本"), std::nullopt, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.displayText())); }},
      {t("类型"), 120.0, 1, [](const Brief& r) { return optionCell(gossipOptionTypes(), r.optionType); }},
      {t("NPC标识"), 120.0, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(flagMaskLabel(r.optionNpcFlag, creatureNpcFlags())); }},
      {t("子选项"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.actionMenuId)); }},
  };
  d.createDialog = {t("新增选项"), t("新增一条选项记录")};
  d.editDialog = {t("编辑选项"), t("编辑选中的选项记录")};
  d.updateLabel = false;
  d.copyConfirm = RowConfirmTexts{t("复制"), t("确认复制该选项？"), t("确认复制"), false};
  d.deleteConfirm = {t("删除"), t("将永久删除该选项，确认继续？"), t("确认删除"), true};
  // Eight fields are found in the form by string key, four are pickers and two are translated
  // texts. A wrong key in the first group is not caught by the compiler, whereas a wrong
  // controller accessor in the others is.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{built(vm, form::input(t("编号"), "optionId", t("OptionID"))),
          built(vm, form::input(t("对话编号"), "menuId", t("MenuID"))),
          built(vm, form::select(t("类型"), "optionType", t("OptionType"), gossipOptionTypes()))}},
        {{built(vm, form::select(t("图标"), "optionIcon", t("OptionIcon"), gossipOptionIcons())),
          built(vm, form::flags(t("NPC标识"), "optionNpcFlag", t("OptionNpcFlag"), creatureNpcFlags(), t("Npc标识编辑器"))),
          pickerField(t("子选项编号"), t("ActionMenuID"), vm.actionMenuIdController(),
                      ZelkEntityPickerDelegates::gossipMenu())}},
        {{pickerField(t("兴趣点"), t("ActionPoiID"), vm.actionPoiIdController(),
                      ZelkEntityPickerDelegates::pointOfInterest()),
          built(vm, form::select(t("输入密码"), "boxCoded", t("BoxCoded"), noYes())),
          pickerField(t("选项广播文本"), t("OptionBroadcastTextID"), vm.optionBroadcastTextIdController(),
                      ZelkEntityPickerDelegates::broadcastText())}},
        {{pickerField(t("确认广播文本"), t("BoxBroadcastTextID"), vm.boxBroadcastTextIdController(),
                      ZelkEntityPickerDelegates::broadcastText()),
          built(vm, form::input(t("所需铜币"), "boxMoney", t("BoxMoney"))),
          built(vm, form::input(t("验证版本"), "verifiedBuild", t("VerifiedBuild")))}},
        // The two texts last, each across the dialog.
        {{localeText(vm, "选项文本", "OptionText", vm.optionTextController(),
                     ZelkLocalePickerDelegates::gossipMenuOptionOptionText())}},
        {{localeText(vm, "确认文本", "BoxText", vm.boxTextController(), ZelkLocalePickerDelegates::gossipMenuOptionBoxText())}},
    };
  };
  return d;
}

}  // namespace

const SelectOptionsPtr& gossipOptionTypes() {
  // The numbers are the stored values and run from 0 to 20 without a gap; changing one would
  // relabel existing rows and store a different value from the dialog.
  static const auto o = selectOptions({{0, t("无")},        {1, t("对话")},       {2, t("交接任务")},
                                       {3, t("商人")},      {4, t("飞行管理员")}, {5, t("训练师")},
                                       {6, t("灵魂治愈")},  {7, t("灵魂使者")},   {8, t("旅店老板")},
                                       {9, t("银行职员")},  {10, t("请愿者")},    {11, t("战袍设计")},
                                       {12, t("战场军官")}, {13, t("拍卖师")},    {14, t("宠物管理员")},
                                       {15, t("装备修理")}, {16, t("遗忘天赋")},  {17, t("遗忘宠物天赋")},
                                       {18, t("学习双天赋")}, {19, t("户外PVP")}, {20, t("双天赋信息")}});
  return o;
}

const SelectOptionsPtr& gossipOptionIcons() {
  // 14 and 15 have no entry, and labels repeat: 4 and 5 share one, and 0 shares its label with 11
  // to 13 and 16 to 20. A label therefore cannot be mapped back to its number.
  static const auto o = selectOptions({{0, t("白色气泡")},         {1, t("棕色袋")},           {2, t("飞行")},
                                       {3, t("书本")},             {4, t("齿轮")},             {5, t("齿轮")},
                                       {6, t("带黄点的棕色袋")},   {7, t("带黑点的白色气泡")}, {8, t("战袍")},
                                       {9, t("两把剑")},           {10, t("黄色点")},          {11, t("白色气泡")},
                                       {12, t("白色气泡")},        {13, t("白色气泡")},        {16, t("白色气泡")},
                                       {17, t("白色气泡")},        {18, t("白色气泡")},        {19, t("白色气泡")},
                                       {20, t("白色气泡")}});
  return o;
}

GossipMenuOptionView::GossipMenuOptionView(std::int64_t menuId, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(menuId, declaration(), parent, std::move(viewModel)) {}

void GossipMenuOptionView::linkTo(std::int64_t menuId) {
  // A zero id returns without touching the view model, so whatever key it held before stays in
  // place; any other id becomes the new link key.
  if (menuId != 0) viewModel().setLinkKey(menuId);
}

}  // namespace zelk
