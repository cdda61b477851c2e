/*
 * Declares the achievements editor's list and detail pages as data and hands that data to the
 * shared page templates. The list page passes its filters, columns, row key and detail route to
 * its base. The detail page passes its titles and a view maker, which turns a view model and a key
 * into a form once both are known. The option and flag tables are built on first use and then
 * shared by every form, while the sections are built anew per view because the text inputs hold on
 * to one view model and one key.
 */
#include "page/dbc_achievement/achievement_pages.hpp"

#include <QPointer>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefAchievementEntity;
using VM = AchievementDetailViewModel;
using Page = DbcDetailPage<VM>;
using D = ZelkEntityPickerDelegates;
using L = ZelkLocalePickerDelegates;
using Apply = void (VM::*)(const std::vector<DbcLocaleFieldValue>&);

Page::Texts texts() { return {.title = t("成就详情"), .tabLabel = t("成就")}; }

// A text's zhCN input with its languages dialog, which hands the 16 stored
// texts back to the view model.
FormField localeText(VM& vm, std::optional<std::int64_t> key, const char* label, std::string field,
                     const char* placeholder, const DbcLocaleFieldEditorDelegate& delegate, const char* title,
                     Apply apply) {
  // The builder lambda keeps references to the view model and the delegate, and bare pointers for
  // the placeholder and title. All of them must still be alive when it runs, which holds for the
  // string literals that sections() passes. The label goes through t() at once, the other two
  // texts only when the widget is built.
  return form::custom(t(label), field, [&vm, key, field, placeholder, &delegate, title, apply]() -> QWidget* {
    // The input edits the same string controller that the form holds under this field name, so
    // text typed here and the form's value are one and the same.
    auto* picker = new ZelkLocalePicker(vm.form().stringController(field), delegate, key, t(placeholder), t(title),
                                        [self = QPointer<VM>(&vm), apply](const std::vector<DbcLocaleFieldValue>& values) {
                                          // The picker's callback may run after the view model is
                                          // destroyed. QPointer is then null and the texts are
                                          // dropped instead of being applied to a dead object.
                                          if (self) ((*self).*apply)(values);
                                        });
    // The key captured above is a copy fixed when the sections were built, so the picker is also
    // handed the view model's storedKey.
    followLocaleOwner(picker, vm.storedKey);
    return picker;
  });
}

// Within a section each inner brace is one row of fields. The string after a label is the form's
// field name, so it has to match the view model's spelling exactly; the compiler can't check it.
std::vector<FormSectionSpec> sections(VM& vm, std::optional<std::int64_t> key) {
  return {
      {t("基础信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::select(t("阵营"), "faction", t("Faction"), achievementFactionOptions()),
         form::picker(t("限制地图"), "instanceId", t("Instance_ID"), entityPickerOf(D::map())),
         form::picker(t("前置成就"), "supercedes", t("Supercedes"), entityPickerOf(D::achievement()))}}},
      {t("本地化文本"),
       {{localeText(vm, key, "标题", "titleLangZhCN", "Title_lang_zhCN", L::dbcAchievementTitle(), "标题本地化",
                    &VM::applyTitleLocales),
         localeText(vm, key, "描述", "descriptionLangZhCN", "Description_lang_zhCN", L::dbcAchievementDescription(),
                    "描述本地化", &VM::applyDescriptionLocales),
         localeText(vm, key, "奖励", "rewardLangZhCN", "Reward_lang_zhCN", L::dbcAchievementReward(),
                    "奖励文本本地化", &VM::applyRewardLocales)}}},
      {t("其他"),
       {{form::picker(t("成就分类"), "category", t("Category"), entityPickerOf(D::achievementCategory())),
         form::input(t("点数"), "points", t("Points")), form::input(t("排序"), "uiOrder", t("Ui_order")),
         form::flags(t("成就标志"), "flags", t("Flags"), achievementFlags(), t("成就标志"))},
        {form::picker(t("成就图标"), "iconId", t("IconID"), entityPickerOf(D::spellIcon())),
         form::input(t("最少条件数"), "minimumCriteria", t("Minimum_criteria")),
         form::picker(t("共享条件成就"), "sharesCriteria", t("Shares_criteria"), entityPickerOf(D::achievement()))}}},
  };
}

// The lambda captures nothing and receives the view model as an argument, so it can be passed to
// the base constructor before the page has anything to show.
Page::MakeView makeView() {
  return [](VM& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, sections(vm, key), t("成就数据已保存"), parent);
  };
}

}  // namespace

// Both is -1 and 0 is a real faction, so a zero here does not mean "none".
const SelectOptionsPtr& achievementFactionOptions() {
  static const auto o = selectOptions({{-1, t("双方")}, {0, t("部落")}, {1, t("联盟")}});
  return o;
}

// A flag's value comes from its position in the list: the first name gets 1, the fourth ("条件值求和")
// 8 and the tenth 512. Inserting, removing or reordering a name therefore changes the meaning of
// every later one; new names belong at the end.
const std::vector<FlagItem>& achievementFlags() {
  static const std::vector<FlagItem> flags = [] {
    const char* names[] = {"统计计数",       "隐藏",       "保存最大值", "条件值求和",     "显示最大条件值",
                           "使用条件数量",   "显示平均值", "显示进度条", "服务器首次达成", "服务器首次击杀"};
    std::vector<FlagItem> out;
    qint64 value = 1;
    for (const char* name : names) {
      out.push_back({.value = value, .name = t(name), .group = {}});
      value <<= 1;
    }
    return out;
  }();
  return flags;
}

// Being static, it can run inside the constructors' initializer lists, before any page object
// exists.
AchievementListPage::Decl AchievementListPage::declaration() {
  return {
      .heading = t("成就列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("标题"), "title"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("标题"), std::nullopt, 1, [](const Row& r) { return textCell(r.titleLangZhCN); }},
                  {t("描述"), std::nullopt, 1, [](const Row& r) { return textCell(r.descriptionLangZhCN); }},
                  {t("奖励"), std::nullopt, 1, [](const Row& r) { return textCell(r.rewardLangZhCN); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::achievement, RouteName::AchievementDetailRoute),
  };
}

AchievementListPage::AchievementListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
// Takes over the given view model and moves it into the base; the caller's pointer is empty
// afterwards.
AchievementListPage::AchievementListPage(std::unique_ptr<AchievementListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

// An empty key is passed on as it is, both to the base and later to the view maker.
AchievementDetailPage::AchievementDetailPage(std::optional<std::int64_t> achievementKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), achievementKey, parent) {}
AchievementDetailPage::AchievementDetailPage(std::optional<std::int64_t> achievementKey,
                                             std::unique_ptr<AchievementDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), achievementKey, std::move(viewModel), parent) {}

}  // namespace zelk
