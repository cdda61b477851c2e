/*
 * Declares the emote texts editor's list and detail pages for the shared page templates. The form
 * has no field bound to a particular view model, so its sections are built once and reused by
 * every detail view, with the view model and key joined in only when the view is made.
 */
#include "page/dbc_achievement/emote_text_pages.hpp"

#include <string>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefEmoteTextEntity;
using Page = DbcDetailPage<EmoteTextDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("表情文本详情"), .tabLabel = t("表情文本")}; }

Page::MakeView makeView() {
  return [](EmoteTextDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, emoteTextSections(), t("表情文本数据已保存"), parent);
  };
}

// Variant 1 … 16 over EmoteText0 … EmoteText15, four to a row.
std::vector<std::vector<FormField>> textVariantRows() {
  // The four rows exist before the loop, which indexes them directly. Slots 0 to 15 reach rows 0
  // to 3; a slot 16 would reach past the end, so the two counts have to change together.
  std::vector<std::vector<FormField>> rows(4);
  for (int slot = 0; slot < 16; ++slot) {
    // Labels count from 1 and field names from 0: slot 5 lands in row 1 as "表情文本 6" and edits
    // "emoteText5".
    rows[std::size_t(slot / 4)].push_back(form::picker(t("表情文本 %1").arg(slot + 1),
                                                       "emoteText" + std::to_string(slot),
                                                       t("EmoteText") + QString::number(slot),
                                                       entityPickerOf(D::emoteTextData())));
  }
  return rows;
}

}  // namespace

// Built on the first call and never changed after, so the returned reference stays valid until the
// program ends.
const std::vector<FormSectionSpec>& emoteTextSections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")), form::input(t("名称"), "name", t("Name")),
         form::picker(t("动作表情"), "emoteId", t("EmoteID"), entityPickerOf(D::dbcEmote()))}}},
      {t("表情文本"), textVariantRows()},
  };
  return sections;
}

// The row's id serves both as the first column and as the key of the detail page to open.
EmoteTextListPage::Decl EmoteTextListPage::declaration() {
  return {
      .heading = t("表情文本列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称（Name）"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.name); }},
                  {t("表情编号"), 120, 1, [](const Row& r) { return numberCell(r.emoteId); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::emoteText, RouteName::EmoteTextDetailRoute),
  };
}

EmoteTextListPage::EmoteTextListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
// The base becomes the owner of the view model passed in.
EmoteTextListPage::EmoteTextListPage(std::unique_ptr<EmoteTextListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

EmoteTextDetailPage::EmoteTextDetailPage(std::optional<std::int64_t> emoteTextKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), emoteTextKey, parent) {}
EmoteTextDetailPage::EmoteTextDetailPage(std::optional<std::int64_t> emoteTextKey,
                                         std::unique_ptr<EmoteTextDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), emoteTextKey, std::move(viewModel), parent) {}

}  // namespace zelk
