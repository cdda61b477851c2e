/*
 * Declares the item set editor's list and detail pages for the shared DBC templates. The detail
 * form is put together from three parts: the basic section, a hand-made name section with its
 * language dialog, and the pieces and bonuses. The built parts all work on the one form of the
 * view model. The full list of sections goes along with the finished body, so that messages can
 * name each field, the name included.
 */
#include "page/dbc_item/item_set_pages.hpp"

#include <QPointer>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefItemSetEntity;
using Page = DbcDetailPage<ItemSetDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("套装详情"), .tabLabel = t("套装")}; }

// The name with its languages, given the form's owner and the view model that takes the dialog's texts.
QWidget* nameSection(ItemSetDetailViewModel& vm, std::optional<std::int64_t> key) {
  // The picker edits the name through the view model's own controller. The dialog's texts come
  // back through the callback, which holds a QPointer: that turns null once the view model is
  // destroyed, so a late answer is dropped.
  auto* picker = new ZelkLocalePicker(
      vm.nameLangZhCNController(), ZelkLocalePickerDelegates::dbcItemSetName(), key, t("Name_lang_zhCN"),
      t("套装名称本地化"), [self = QPointer<ItemSetDetailViewModel>(&vm)](const std::vector<DbcLocaleFieldValue>& values) {
        if (self) self->applyNameLocales(values);
      });
  followLocaleOwner(picker, vm.storedKey);
  return handSection(t("名称文本"), {{t("名称"), picker}});
}

Page::MakeView makeView() {
  return [](ItemSetDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    // A fresh copy, since itemSetSections returns by value; it is split here and added to below.
    auto sections = itemSetSections();
    // Index 0 must stay the basic section, as the name goes right after it. The other two
    // sections, pieces and bonuses, make up the rest.
    const std::vector<FormSectionSpec> first(sections.begin(), sections.begin() + 1);
    const std::vector<FormSectionSpec> rest(sections.begin() + 1, sections.end());
    // The names in the two built forms don't overlap, and both parts take their controllers from
    // vm.form().
    QWidget* body = formColumn({FormBuilder::build(first, vm.form(), key).widget, nameSection(vm, key),
                                FormBuilder::build(rest, vm.form(), key).widget});
    // The name's label for a refused value.
    sections.push_back({t("名称文本"), {{form::input(t("名称"), "nameLangZhCN", t("Name_lang_zhCN"))}}});
    // The body is already built, so the sections passed here add no widgets. The name joins them
    // only after rest was copied; any earlier and FormBuilder would build a second, plain name
    // input.
    return dbcFormView(vm, body, std::move(sections), t("套装数据已保存"), parent);
  };
}

// Slot 5 gives the key "itemId5" and the label 物品5.
FormField itemPicker(int slot) {
  const QString n = QString::number(slot);
  return form::picker(t("物品") + n, "itemId" + std::to_string(slot), t("ItemID") + n,
                      entityPickerOf(D::itemTemplate()));
}

FormField spellPicker(int slot) {
  const QString n = QString::number(slot);
  return form::picker(t("法术") + n, "setSpellId" + std::to_string(slot), t("SetSpellID") + n,
                      entityPickerOf(D::spell()));
}

// Pairs with spellPicker of the same slot: "setThreshold2" belongs to "setSpellId2".
FormField threshold(int slot) {
  const QString n = QString::number(slot);
  return form::input(t("触发件数") + n, "setThreshold" + std::to_string(slot), t("SetThreshold") + n);
}

}  // namespace

// Sections come out in form order, and makeView relies on the basic one being first.
std::vector<FormSectionSpec> itemSetSections() {
  std::vector<std::vector<FormField>> items;
  for (int slot = 0; slot < 17; ++slot) {
    // Starts a row at slots 0, 4, 8, 12 and 16, so 17 pieces make five rows, the last with one
    // picker. Slot 0 opens the first row before back() is used.
    if (slot % 4 == 0) items.emplace_back();
    items.back().push_back(itemPicker(slot));
  }
  std::vector<std::vector<FormField>> bonuses;
  // Each row holds two bonuses. The last step is slot 6, which covers 6 and 7, so slot + 1 stays
  // within the eight.
  for (int slot = 0; slot < 8; slot += 2) {
    bonuses.push_back({spellPicker(slot), threshold(slot), spellPicker(slot + 1), threshold(slot + 1)});
  }
  return {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::picker(t("需求技能"), "requiredSkill", t("RequiredSkill"), entityPickerOf(D::skillLine())),
         form::input(t("需求技能等级"), "requiredSkillRank", t("RequiredSkillRank"))}}},
      {t("套装物品"), std::move(items)},
      {t("套装效果"), std::move(bonuses)},
  };
}

// Two filters, by id and by name; "name" is the filter's key, while the column reads nameLangZhCN.
ItemSetListPage::Decl ItemSetListPage::declaration() {
  return {
      .heading = t("套装列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.nameLangZhCN); }},
                  {t("需求技能"), 120, 1, [](const Row& r) { return numberCell(r.requiredSkill); }},
                  {t("需求等级"), 120, 1, [](const Row& r) { return numberCell(r.requiredSkillRank); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::itemSet, RouteName::ItemSetDetailRoute),
  };
}

// The base gets its declaration by value from a static method, as no member of this page can be
// used yet.
ItemSetListPage::ItemSetListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
ItemSetListPage::ItemSetListPage(std::unique_ptr<ItemSetListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

ItemSetDetailPage::ItemSetDetailPage(std::optional<std::int64_t> itemSetKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), itemSetKey, parent) {}
ItemSetDetailPage::ItemSetDetailPage(std::optional<std::int64_t> itemSetKey,
                                     std::unique_ptr<ItemSetDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), itemSetKey, std::move(viewModel), parent) {}

}  // namespace zelk
