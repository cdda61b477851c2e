/*
 * Declares the area table editor's list and detail pages for the shared page templates. The detail
 * page's view maker builds the form sections from the view model and key it receives, with a
 * custom input for the name because that one also carries its translations. The flag and faction
 * group tables are built once and shared by the forms. Real numbers in the list go through the
 * text helpers here, so that a float keeps its own short digits.
 */
#include "page/dbc_achievement/area_table_pages.hpp"

#include <QPointer>

#include <algorithm>
#include <iterator>
#include <string>

#include "infrastructure/util/field_value_util.hpp"
#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefAreaTableEntity;
using VM = AreaTableDetailViewModel;
using Page = DbcDetailPage<VM>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("区域详情"), .tabLabel = t("区域")}; }

// Builds the name input with its languages dialog. The widget is created only when the form runs
// the lambda, which holds the view model by reference, so the view model has to outlive the form's
// building.
FormField areaName(VM& vm, std::optional<std::int64_t> key) {
  return form::custom(t("名称"), "areaNameLangZhCN", [&vm, key]() -> QWidget* {
    auto* picker = new ZelkLocalePicker(vm.nameController(), ZelkLocalePickerDelegates::dbcAreaTableAreaName(), key,
                                        t("AreaName_lang_zhCN"), t("区域名称本地化"),
                                        [self = QPointer<VM>(&vm)](const std::vector<DbcLocaleFieldValue>& values) {
                                          // Once the view model is gone the QPointer is null, and
                                          // texts confirmed in a dialog that is still open are
                                          // ignored.
                                          if (self) self->applyAreaNameLocales(values);
                                        });
    // The key given to the picker is a copy from the time the form was described; storedKey gives
    // it the view model's own as well.
    followLocaleOwner(picker, vm.storedKey);
    return picker;
  });
}

// The slot number completes both the field name and the column hint: slot 1 gives "liquidTypeId1"
// and "LiquidTypeID1". Only the label differs in wording, so the caller has to pair the right
// label with the right slot.
FormField liquid(const char* label, int slot) {
  const std::string n = std::to_string(slot);
  return form::picker(t(label), "liquidTypeId" + n, t("LiquidTypeID") + QString::number(slot),
                      entityPickerOf(D::liquidType()));
}

// Built per view rather than kept in a static, because the name field captures this view model and
// key; a shared copy would tie later pages to the first one's.
std::vector<FormSectionSpec> sections(VM& vm, std::optional<std::int64_t> key) {
  return {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")), areaName(vm, key),
         form::picker(t("地图"), "continentId", t("ContinentID"), entityPickerOf(D::map())),
         form::picker(t("父级区域"), "parentAreaId", t("ParentAreaID"), entityPickerOf(D::areaTable()))},
        {form::input(t("探索位索引"), "areaBit", t("AreaBit")),
         form::flags(t("区域标志"), "flags", t("Flags"), areaFlags(), t("区域标志")),
         form::select(t("区域阵营"), "factionGroupMask", t("FactionGroupMask"), areaFactionGroupOptions()),
         form::input(t("探索等级"), "explorationLevel", t("ExplorationLevel"))},
        {form::input(t("名称语言标志"), "areaNameLangFlags", t("AreaName_lang_Flags"))}}},
      {t("环境与音效"),
       {{form::picker(t("环境声音"), "ambienceId", t("AmbienceID"), entityPickerOf(D::soundAmbience())),
         form::input(t("环境系数"), "ambientMultiplier", t("Ambient_multiplier")),
         form::picker(t("区域音乐"), "zoneMusic", t("ZoneMusic"), entityPickerOf(D::zoneMusic())),
         form::picker(t("进入音乐"), "introSound", t("IntroSound"), entityPickerOf(D::zoneIntroMusic()))},
        {form::picker(t("声音偏好"), "soundProviderPref", t("SoundProviderPref"),
                      entityPickerOf(D::soundProviderPreferences())),
         form::picker(t("水下声音偏好"), "soundProviderPrefUnderwater", t("SoundProviderPrefUnderwater"),
                      entityPickerOf(D::soundProviderPreferences())),
         form::picker(t("光照"), "lightId", t("LightID"), entityPickerOf(D::light())),
         form::input(t("最低海拔"), "minElevation", t("MinElevation"))}}},
      {t("液体类型"),
       {{liquid("水覆盖", 0), liquid("海洋覆盖", 1), liquid("岩浆覆盖", 2), liquid("软泥覆盖", 3)}}},
  };
}

// The saved message and the sections are put together only when the base calls the lambda with a
// live view model.
Page::MakeView makeView() {
  return [](VM& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, sections(vm, key), t("区域数据已保存"), parent);
  };
}

}  // namespace

// The values are bits of a mask: 2 for the Alliance, 4 for the Horde, and 6 is 2 | 4 for both.
// They are not consecutive, so an option's index can't stand in for its value.
const SelectOptionsPtr& areaFactionGroupOptions() {
  static const auto o = selectOptions({{0, t("无阵营")}, {2, t("联盟")}, {4, t("部落")}, {6, t("双方")}});
  return o;
}

// A name's index is its bit, whatever number the label itself carries: "未知 3" sits at index 4 and
// so has the value 16. Names may be reworded freely but not moved.
const std::vector<FlagItem>& areaFlags() {
  static const std::vector<FlagItem> flags = [] {
    const char* names[] = {"未知 0",     "未知 1",     "未知 2",     "附属主城",   "未知 3",     "附属主城 2",
                           "允许决斗",   "竞技场",     "主城",       "城市",       "外域",       "避难所",
                           "需要飞行",   "未使用 1",   "外域 2",     "户外 PvP",   "竞技场副本", "未使用 2",
                           "争夺区域",   "未知 4",     "低等级区域", "城镇",       "部落休息区", "联盟休息区",
                           "冬拥湖",     "室内",       "室外",       "冬拥湖 2",   nullptr,      "禁飞区",
                           "客户端标志（AzerothCore 未命名）"};
    std::vector<FlagItem> out;
    // The 31 entries cover bits 0 to 30 and yield 30 flags. The null entry holds the place of bit
    // 28, so that "禁飞区" stays at bit 29, value 536870912; dropping it would shift the last two
    // flags down by one. The shift is done on a 64-bit one, which leaves room above bit 30.
    for (int bit = 0; bit < int(std::size(names)); ++bit) {
      // bit 28 has no name
      if (names[bit]) out.push_back({.value = qint64{1} << bit, .name = t(names[bit]), .group = {}});
    }
    return out;
  }();
  return flags;
}

QString shortestDoubleText(double value) { return QString::fromStdString(formatPointed(value)); }
// The parameter type matters: a double passed here is narrowed to float before it is formatted,
// unlike in the function above.
QString shortestFloatText(float value) { return QString::fromStdString(formatPointed(value)); }

// The filter's second string ("id", "name") is the key under which the typed text is looked up,
// separate from the label shown.
AreaTableListPage::Decl AreaTableListPage::declaration() {
  return {
      .heading = t("区域列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称（AreaName_lang_zhCN）"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.areaNameLangZhCN); }},
                  {t("大陆"), std::nullopt, 1, [](const Row& r) { return numberCell(r.continentId); }},
                  {t("最低海拔"), 120, 1,
                   [](const Row& r) {
                     // The cast has to come before formatting. A float 0.1 held in a double is
                     // 0.10000000149011612 and would show all those digits; narrowed back to float
                     // it shows as 0.1.
                     return ZelkTableCell::ofText(shortestFloatText(static_cast<float>(r.minElevation)));
                   }},
                  {t("区域音乐"), 120, 1, [](const Row& r) { return numberCell(r.zoneMusic); }},
                  {t("探索等级"), 120, 1, [](const Row& r) { return numberCell(r.explorationLevel); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::areaTable, RouteName::AreaTableDetailRoute),
  };
}

AreaTableListPage::AreaTableListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
// The view model's ownership moves to the base, while the declaration is the same as in the
// constructor above, so both kinds of page show the same columns and filters.
AreaTableListPage::AreaTableListPage(std::unique_ptr<AreaTableListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

AreaTableDetailPage::AreaTableDetailPage(std::optional<std::int64_t> areaTableKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), areaTableKey, parent) {}
// Differs from the constructor above only in supplying the view model; the key, empty or not, goes
// to the base unchanged.
AreaTableDetailPage::AreaTableDetailPage(std::optional<std::int64_t> areaTableKey,
                                         std::unique_ptr<AreaTableDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), areaTableKey, std::move(viewModel), parent) {}

}  // namespace zelk
