/*
 * Declares the glyph property editor for the shared DBC page templates: a list whose rows open the
 * detail route by id, and a detail page with one section of four fields. The slot options serve
 * the form's select and the list's type column alike.
 */
#include "page/dbc_item/glyph_property_pages.hpp"

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefGlyphPropertyEntity;
using Page = DbcDetailPage<GlyphPropertyDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("雕文属性详情"), .tabLabel = t("属性信息")}; }

// Sections are fetched when the view is made, not when the page is declared; the message is the
// one for a finished save.
Page::MakeView makeView() {
  return [](GlyphPropertyDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, glyphPropertySections(), t("雕文属性数据已保存"), parent);
  };
}

}  // namespace

// The list looks its labels up here through optionLabel: 1 gives 大型雕文, while 2 is not offered and
// falls back to unknownValueText.
const SelectOptionsPtr& glyphSlotOptions() {
  static const auto o = selectOptions({{0, t("小型雕文")}, {1, t("大型雕文")}});
  return o;
}

// The sections live in a static and are shared by each form made, hence the const reference.
const std::vector<FormSectionSpec>& glyphPropertySections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("属性信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::picker(t("法术"), "spellId", t("SpellID"), entityPickerOf(D::spell())),
         form::select(t("雕文类型"), "glyphSlotFlags", t("GlyphSlotFlags"), glyphSlotOptions()),
         form::picker(t("法术图标"), "spellIconId", t("SpellIconID"), entityPickerOf(D::spellIcon()))}}},
  };
  return sections;
}

// Spell and icon are shown as bare ids; only the slot type is turned into a label. keyOf must
// return the id, as that is the key the detail page takes.
GlyphPropertyListPage::Decl GlyphPropertyListPage::declaration() {
  return {
      .heading = t("雕文属性列表"),
      .filters = {{t("编号（ID）"), "id"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("法术"), std::nullopt, 1, [](const Row& r) { return numberCell(r.spellId); }},
                  {t("雕文类型"), std::nullopt, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(optionLabel(glyphSlotOptions(), r.glyphSlotFlags)); }},
                  {t("法术图标"), std::nullopt, 1, [](const Row& r) { return numberCell(r.spellIconId); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::glyphProperty, RouteName::GlyphPropertyDetailRoute),
  };
}

GlyphPropertyListPage::GlyphPropertyListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
GlyphPropertyListPage::GlyphPropertyListPage(std::unique_ptr<GlyphPropertyListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

// An empty key is passed on unchanged; this page makes no choice of its own about it.
GlyphPropertyDetailPage::GlyphPropertyDetailPage(std::optional<std::int64_t> glyphPropertyKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), glyphPropertyKey, parent) {}
GlyphPropertyDetailPage::GlyphPropertyDetailPage(std::optional<std::int64_t> glyphPropertyKey,
                                                 std::unique_ptr<GlyphPropertyDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), glyphPropertyKey, std::move(viewModel), parent) {}

}  // namespace zelk
