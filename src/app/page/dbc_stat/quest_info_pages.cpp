/*
 * Describes the quest info pages as data for the base page templates: a list of ids and names, and
 * a form with one section. The form takes its fields from localizedNameSections, which ties the
 * name field to a languages dialog. makeView joins these sections to the view model and adds the
 * save gate, so saving is switched by the view model's busy, loading and record states.
 */
#include "page/dbc_stat/quest_info_pages.hpp"

#include "page/dbc_stat/localized_name_form.hpp"
#include "page/dbc_stat/save_gate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefQuestInfoEntity;
using Page = DbcDetailPage<QuestInfoDetailViewModel>;

Page::Texts texts() { return {.title = t("任务信息详情"), .tabLabel = t("任务信息")}; }

Page::MakeView makeView() {
  return [](QuestInfoDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    // Built anew for each view, not kept static, because the name picker refers to this very view
    // model and key. The picker's lambda copies the settings, so the temporary may go; the
    // delegate is held by pointer and must still exist when the picker is made.
    const auto sections =
        localizedNameSections(vm, key,
                              {.nameField = "infoNameLangZhCN",
                               .namePlaceholder = t("InfoName_lang_zhCN"),
                               .flagsField = "infoNameLangFlags",
                               .flagsPlaceholder = t("InfoName_lang_Flags"),
                               .dialogTitle = t("任务类型名称本地化"),
                               .delegate = &ZelkLocalePickerDelegates::dbcQuestInfoInfoName()});
    return withSaveGate(dbcFormView(vm, key, sections, t("任务信息数据已保存"), parent), vm);
  };
}

}  // namespace

// Filter keys are names of their own, not row members: the second filter uses "name", while its
// column reads infoNameLangZhCN.
QuestInfoListPage::Decl QuestInfoListPage::declaration() {
  return {
      .heading = t("任务信息列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称（InfoName_lang_zhCN）"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.infoNameLangZhCN); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::questInfo, RouteName::QuestInfoDetailRoute),
  };
}

QuestInfoListPage::QuestInfoListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
QuestInfoListPage::QuestInfoListPage(std::unique_ptr<QuestInfoListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

QuestInfoDetailPage::QuestInfoDetailPage(std::optional<std::int64_t> questInfoKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questInfoKey, parent) {}
QuestInfoDetailPage::QuestInfoDetailPage(std::optional<std::int64_t> questInfoKey,
                                         std::unique_ptr<QuestInfoDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questInfoKey, std::move(viewModel), parent) {}

}  // namespace zelk
