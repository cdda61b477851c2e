/*
 * Lists quest sorts by id and name and edits one of them in a form with a single section. The
 * declaration and texts are plain data given to the base page templates, while makeView runs with
 * a live view model to create the form. That form's name field opens a languages dialog whose
 * texts return through the view model's applyNameLocales, and its save button is controlled by the
 * save gate.
 */
#include "page/dbc_stat/quest_sort_pages.hpp"

#include "page/dbc_stat/localized_name_form.hpp"
#include "page/dbc_stat/save_gate.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefQuestSortEntity;
using Page = DbcDetailPage<QuestSortDetailViewModel>;

Page::Texts texts() { return {.title = t("任务排序详情"), .tabLabel = t("任务排序")}; }

Page::MakeView makeView() {
  return [](QuestSortDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    // The field names must match those of the view model's form, since the picker looks up its
    // text controller by nameField. The sections carry a reference to this view model, so they
    // cannot be shared between views.
    const auto sections =
        localizedNameSections(vm, key,
                              {.nameField = "sortNameLangZhCN",
                               .namePlaceholder = t("SortName_lang_zhCN"),
                               .flagsField = "sortNameLangFlags",
                               .flagsPlaceholder = t("SortName_lang_Flags"),
                               .dialogTitle = t("任务分类名称本地化"),
                               .delegate = &ZelkLocalePickerDelegates::dbcQuestSortSortName()});
    // The gate returns the same view it was given, with the save button's state already set once.
    return withSaveGate(dbcFormView(vm, key, sections, t("任务排序数据已保存"), parent), vm);
  };
}

}  // namespace

// The row's id serves as the key for opening a record, and the name column reads the zhCN text
// alone, whatever other languages are stored.
QuestSortListPage::Decl QuestSortListPage::declaration() {
  return {
      .heading = t("任务排序列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("名称（SortName_lang_zhCN）"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.sortNameLangZhCN); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::questSort, RouteName::QuestSortDetailRoute),
  };
}

QuestSortListPage::QuestSortListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
QuestSortListPage::QuestSortListPage(std::unique_ptr<QuestSortListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

QuestSortDetailPage::QuestSortDetailPage(std::optional<std::int64_t> questSortKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questSortKey, parent) {}
QuestSortDetailPage::QuestSortDetailPage(std::optional<std::int64_t> questSortKey,
                                         std::unique_ptr<QuestSortDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questSortKey, std::move(viewModel), parent) {}

}  // namespace zelk
