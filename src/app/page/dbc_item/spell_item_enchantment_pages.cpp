/*
 * Declares the enchantment list and builds the detail form by hand, since its effect fields change
 * with the chosen effect type. The form stacks the basic section, three effect rows and the other
 * fields, all on the controllers of one view model. Each effect row listens to its type's
 * controller and, on a change, swaps the editors for amount and argument while the values stay in
 * the controllers. A second set of section specs, which is not drawn, gives the fields their names
 * for messages.
 */
#include "page/dbc_item/spell_item_enchantment_pages.hpp"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/magic_school_options.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_number_input.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefSpellItemEnchantmentEntity;
using Page = DbcDetailPage<SpellItemEnchantmentDetailViewModel>;
using VM = SpellItemEnchantmentDetailViewModel;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("法术附魔详情"), .tabLabel = t("法术附魔")}; }

QString slotText(const char* label, int slot) { return t(label) + QString::number(slot); }

// Names for messages only; the widgets for these three fields come from basicSection. A field
// added to one must be added to the other.
std::vector<FormSectionSpec> basicSections() {
  return {{t("基本信息"),
           {{form::input(t("编号"), "id", t("ID")), form::input(t("名称"), "nameLangZhCN", t("Name_lang_zhCN")),
             form::input(t("充能次数"), "charges", t("Charges"))}}}};
}

// "基本信息" by hand: the name's languages hand their texts to the view model.
QWidget* basicSection(VM& vm, std::optional<std::int64_t> key) {
  // The language dialog may answer after the page is gone; the QPointer is null by then and the
  // texts are dropped.
  auto* name = new ZelkLocalePicker(
      vm.nameController(), ZelkLocalePickerDelegates::dbcSpellItemEnchantmentName(), key, t("Name_lang_zhCN"),
      t("附魔名称本地化"), [self = QPointer<VM>(&vm)](const std::vector<DbcLocaleFieldValue>& values) {
        if (self) self->applyNameLocales(values);
      });
  followLocaleOwner(name, vm.storedKey);
  // The charges controller is fetched by its key, "charges", which must match the one in
  // basicSections.
  return handSection(t("基本信息"), {{t("编号"), new ZelkNumberInput(vm.idController(), t("ID"))},
                                     {t("名称"), name},
                                     {t("充能次数"), new ZelkNumberInput(vm.form().intController("charges"), t("Charges"))}});
}

// Two rows, of four and three fields. Unlike the basic and effect sections, this one is both drawn
// by FormBuilder and used for the names.
std::vector<FormSectionSpec> otherSections() {
  return {{t("其他"),
           {{form::picker(t("物品视觉"), "itemVisual", t("ItemVisual"), entityPickerOf(D::itemVisuals())),
             form::flags(t("附魔标志"), "flags", t("Flags"), enchantmentFlags(), t("附魔标志")),
             form::picker(t("来源宝石物品"), "srcItemId", t("Src_itemID"), entityPickerOf(D::itemTemplate())),
             form::picker(t("附魔条件"), "conditionId", t("Condition_ID"),
                          entityPickerOf(D::spellItemEnchantmentCondition()))},
            {form::picker(t("所需技能"), "requiredSkillId", t("RequiredSkillID"), entityPickerOf(D::skillLine())),
             form::input(t("所需技能等级"), "requiredSkillRank", t("RequiredSkillRank")),
             form::input(t("最低角色等级"), "minLevel", t("MinLevel"))}}}};
}

// The effect fields by their fixed names, for the message of a refused value.
FormSectionSpec effectNames() {
  FormSectionSpec section{t("效果信息"), {}};
  // The keys are those the effect rows edit, "effect0" to "effectArg2". The placeholders stay
  // empty because nothing is drawn from this spec. The labels don't follow the effect type: an
  // amount shown as 属性数值 1 in its row is 效果数值 1 here.
  for (int n = 0; n < 3; ++n) {
    const std::string s = std::to_string(n);
    section.rows.push_back({form::input(slotText("效果类型 ", n), "effect" + s, {}),
                            form::input(slotText("效果数值 ", n), "effectPointsMin" + s, {}),
                            form::input(slotText("客户端效果 ", n), "effectPointsMax" + s, {}),
                            form::input(slotText("效果参数 ", n), "effectArg" + s, {})});
  }
  return section;
}

// Has the signature of Page::MakeView, so the detail page passes its address where the other
// editors return a lambda.
DbcFormView* makeEnchantmentView(VM& vm, std::optional<std::int64_t> key, QWidget* parent) {
  auto other = otherSections();
  QList<QWidget*> rows;
  // The rows are made without a parent and handed to the form section with the list. They keep a
  // reference to vm, so the view model has to outlive them.
  for (int slot = 0; slot < 3; ++slot) rows << new SpellItemEnchantmentEffectRow(vm, slot);
  QWidget* body = formColumn({basicSection(vm, key), new ZelkFormSection(t("效果信息"), rows),
                              FormBuilder::build(other, vm.form(), key).widget});
  // Same order as the body: basic, effects, other. The other sections are copied in, having served
  // FormBuilder just above.
  std::vector<FormSectionSpec> named = basicSections();
  named.push_back(effectNames());
  named.insert(named.end(), other.begin(), other.end());
  return dbcFormView(vm, body, std::move(named), t("法术附魔数据已保存"), parent);
}

// Replaces the one widget of a cell.
void setCell(QWidget* cell, QWidget* content) {
  // The cast is unchecked, so this works only on cells from emptyCell, which have a QVBoxLayout.
  auto* layout = static_cast<QVBoxLayout*>(cell->layout());
  // takeAt(0) returns null once the layout is empty, which ends the loop; on the first fill it
  // ends at once.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      // deleteLater waits for the event loop, so without hide() the old editor could show beside
      // the new one until then. The delay also lets an editor finish an event it is still
      // handling.
      old->hide();
      old->deleteLater();
    }
    // Taking an item out of a layout hands it to the caller; deleting it frees the layout's entry,
    // not the widget.
    delete item;
  }
  layout->addWidget(content);
}

// The cell has no parent yet; adding it to the row's grid gives it one. Zero margins keep its
// content level with the neighbours that are put in the grid directly.
QWidget* emptyCell() {
  auto* cell = new QWidget;
  auto* layout = new QVBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  return cell;
}

}  // namespace

// Offers the effects 0 to 8, each with its label from spellItemEnchantmentEffectLabel, built once
// on first use.
const SelectOptionsPtr& enchantmentEffectOptions() {
  static const auto o = [] {
    ZelkSelectOptions<qint64> options;
    for (qint64 effect = 0; effect <= 8; ++effect) {
      options.emplace_back(effect, QString::fromStdString(spellItemEnchantmentEffectLabel(effect)));
    }
    return selectOptions(std::move(options));
  }();
  return o;
}

// The numbers have gaps: 2, 8 to 11, 22 to 28, 33, 34 and 40 are not offered. 41, 42 and 45 share
// one label, so in the select they differ by position alone.
const SelectOptionsPtr& enchantmentStatOptions() {
  static const auto o = selectOptions({{0, t("法力值")},        {1, t("生命值")},        {3, t("敏捷")},
                                       {4, t("力量")},          {5, t("智力")},          {6, t("精神")},
                                       {7, t("耐力")},          {12, t("防御等级")},     {13, t("躲闪等级")},
                                       {14, t("招架等级")},     {15, t("格挡等级")},     {16, t("近战命中等级")},
                                       {17, t("远程命中等级")}, {18, t("法术命中等级")}, {19, t("近战暴击等级")},
                                       {20, t("远程暴击等级")}, {21, t("法术暴击等级")}, {29, t("近战急速等级")},
                                       {30, t("远程急速等级")}, {31, t("法术急速等级")}, {32, t("命中等级")},
                                       {35, t("韧性等级")},     {36, t("急速等级")},     {37, t("精准等级")},
                                       {38, t("攻击强度")},     {39, t("远程攻击强度")}, {41, t("法术强度")},
                                       {42, t("法术强度")},     {43, t("每 5 秒恢复法力")}, {44, t("护甲穿透等级")},
                                       {45, t("法术强度")},     {46, t("每 5 秒恢复生命")}, {47, t("法术穿透")},
                                       {48, t("格挡值")}});
  return o;
}

// Each flag is one bit, so a value is the sum of those set: 5 is 1 + 4, the soulbinding flag and
// 0x04.
const std::vector<FlagItem>& enchantmentFlags() {
  static const std::vector<FlagItem> flags = {{.value = 1, .name = t("可使物品灵魂绑定"), .group = {}},
                                              {.value = 2, .name = t("客户端标志 0x02"), .group = {}},
                                              {.value = 4, .name = t("客户端标志 0x04"), .group = {}},
                                              {.value = 8, .name = t("客户端标志 0x08"), .group = {}}};
  return flags;
}

// Effect 5 in slot 1 gives 属性数值 1. Effects 0, 7 and 8, and any number outside the list, keep the
// general 效果数值.
QString enchantmentAmountLabel(std::int64_t effectType, int slot) {
  const char* label = "效果数值 ";
  switch (effectType) {
    case 1:
      label = "触发几率 ";
      break;
    case 2:
      label = "武器伤害 ";
      break;
    case 3:
      label = "法术数值 ";
      break;
    case 4:
      label = "抗性数值 ";
      break;
    case 5:
      label = "属性数值 ";
      break;
    case 6:
      label = "武器伤害率 ";
      break;
    default:
      break;
  }
  return slotText(label, slot);
}

// Lays out four cells: type, amount, client amount and argument. The first and third are fixed,
// while the second and fourth are empty holders that rebuild() fills. Only the reference to the
// view model is kept, and the destructor uses it too.
SpellItemEnchantmentEffectRow::SpellItemEnchantmentEffectRow(VM& viewModel, int slot, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), slot_(slot) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(16);
  // Equal stretch over the FormBuilder columns keeps the cells in line with the sections
  // FormBuilder draws.
  for (int c = 0; c < FormBuilder::kColumns; ++c) grid->setColumnStretch(c, 1);
  const std::string n = std::to_string(slot);
  auto& form = viewModel_.form();
  grid->addWidget(new ZelkFormItem(slotText("效果类型 ", slot),
                                   new ZelkShadSelect<qint64>(viewModel_.effectController(slot),
                                                              enchantmentEffectOptions(), slotText("Effect", slot))),
                  0, 0);
  amountCell_ = emptyCell();
  grid->addWidget(amountCell_, 0, 1);
  grid->addWidget(new ZelkFormItem(slotText("客户端效果 ", slot),
                                   new ZelkNumberInput(form.intController("effectPointsMax" + n),
                                                       slotText("EffectPointsMax", slot))),
                  0, 2);
  argumentCell_ = emptyCell();
  grid->addWidget(argumentCell_, 0, 3);
  // Both holders must exist by now, as rebuild() fills them. This first call shows the current
  // effect; the listener covers later changes only.
  rebuild();
  listener_ = viewModel_.effectController(slot).addListener([this] { rebuild(); });
}

// The listener captures this, so it has to go before the row does, or the next change of type
// would call rebuild() on a destroyed row.
SpellItemEnchantmentEffectRow::~SpellItemEnchantmentEffectRow() {
  viewModel_.effectController(slot_).removeListener(listener_);
}

// Both labels are set by the rebuild in the constructor, so they are filled from the start and
// follow each change of type.
QString SpellItemEnchantmentEffectRow::amountLabel() const { return amountLabel_; }
QString SpellItemEnchantmentEffectRow::argumentLabel() const { return argumentLabel_; }

// Reads the type from its controller and replaces both changing cells, even when the new type uses
// the same kind of editor.
void SpellItemEnchantmentEffectRow::rebuild() {
  const std::int64_t effect = viewModel_.effectController(slot_).collect();
  const std::string n = std::to_string(slot_);
  const QString placeholder = slotText("EffectArg", slot_);
  amountLabel_ = enchantmentAmountLabel(effect, slot_);
  // The new input gets the same "effectPointsMin" controller as the one it replaces, so a typed
  // amount survives the change of label.
  setCell(amountCell_, new ZelkFormItem(amountLabel_, new ZelkNumberInput(viewModel_.form().intController(
                                                                              "effectPointsMin" + n),
                                                                          slotText("EffectPointsMin", slot_))));
  // The three editors share one value through the group: switching shows it anew, never changes it.
  IntFieldControllerGroup& group = viewModel_.effectArgController(slot_);
  // An argument of 3 reads as spell 3 under effect 1, as 敏捷 under effect 5 and as a plain 3 under
  // effect 2. Spell pickers and number inputs use the group's number controller, the two selects
  // its select controller.
  switch (effect) {
    case 1:
    case 3:
    case 7:
      argumentLabel_ = slotText("法术 ", slot_);
      argument_ = makeEntityPicker(group.numberController(), D::spell(), placeholder);
      break;
    case 4:
      argumentLabel_ = slotText("抗性系别 ", slot_);
      argument_ = new ZelkShadSelect<qint64>(group.selectController(), magicSchoolOptions(), placeholder);
      break;
    case 5:
      argumentLabel_ = slotText("附魔属性 ", slot_);
      argument_ = new ZelkShadSelect<qint64>(group.selectController(), enchantmentStatOptions(), placeholder);
      break;
    // Of the offered effects, 0, 2, 6 and 8 end up here, as does any unlisted number, so an odd
    // value can still be seen and edited.
    default:
      argumentLabel_ = slotText("效果参数 ", slot_);
      argument_ = new ZelkNumberInput(group.numberController(), placeholder);
      break;
  }
  // argument_ already points to the new editor when setCell discards the old one, so it isn't left
  // pointing at a deleted widget.
  setCell(argumentCell_, new ZelkFormItem(argumentLabel_, argument_));
}

// The three effect columns take their text from the row's own label methods; stat names and
// amounts are not part of the list.
SpellItemEnchantmentListPage::Decl SpellItemEnchantmentListPage::declaration() {
  return {
      .heading = t("法术附魔列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称（Name_lang_zhCN）"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.nameLangZhCN); }},
                  {t("充能"), 120, 1, [](const Row& r) { return numberCell(r.charges); }},
                  {t("效果0"), 120, 1, [](const Row& r) { return textCell(r.effect0Label()); }},
                  {t("效果1"), 120, 1, [](const Row& r) { return textCell(r.effect1Label()); }},
                  {t("效果2"), 120, 1, [](const Row& r) { return textCell(r.effect2Label()); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::spellItemEnchantment, RouteName::SpellItemEnchantmentDetailRoute),
  };
}

SpellItemEnchantmentListPage::SpellItemEnchantmentListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
SpellItemEnchantmentListPage::SpellItemEnchantmentListPage(
    std::unique_ptr<SpellItemEnchantmentListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

// Both constructors hand over the same builder, so the form is the same whether or not the caller
// brings a view model.
SpellItemEnchantmentDetailPage::SpellItemEnchantmentDetailPage(std::optional<std::int64_t> spellItemEnchantmentKey,
                                                               QWidget* parent)
    : DbcDetailPage(texts(), &makeEnchantmentView, spellItemEnchantmentKey, parent) {}
SpellItemEnchantmentDetailPage::SpellItemEnchantmentDetailPage(
    std::optional<std::int64_t> spellItemEnchantmentKey,
    std::unique_ptr<SpellItemEnchantmentDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), &makeEnchantmentView, spellItemEnchantmentKey, std::move(viewModel), parent) {}

}  // namespace zelk
