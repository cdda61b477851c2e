/*
 * Describes the scaling stat distribution pages: a list that shows each row's stats as badges, and
 * a form with ten pairs of stat type and coefficient. The choices for the stat types come from
 * statTypeLabel and are built once, then shared by the ten selects. The form sections are likewise
 * built once and reused by each detail view. makeView passes them to the form and adds the save
 * gate.
 */
#include "page/dbc_stat/scaling_stat_distribution_pages.hpp"

#include <string>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "page/dbc_stat/save_gate.hpp"
#include "page/dbc_stat/stat_badges.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefScalingStatDistributionEntity;
using Page = DbcDetailPage<ScalingStatDistributionDetailViewModel>;

// The stat types run from -1 to 48; the others have no label.
constexpr std::int64_t kFirstStatType = -1;
// Inclusive: the loop over the types runs up to and including this value, so it tries 50 types
// from -1 to 48.
constexpr std::int64_t kLastStatType = 48;

Page::Texts texts() { return {.title = t("属性缩放分布详情"), .tabLabel = t("属性缩放分布")}; }

// The sections are shared, but the form and its gate are new for each view and bound to the view
// model passed in.
Page::MakeView makeView() {
  return [](ScalingStatDistributionDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return withSaveGate(
        dbcFormView(vm, key, scalingStatDistributionSections(), t("属性缩放分布数据已保存"), parent), vm);
  };
}

}  // namespace

const SelectOptionsPtr& statTypeOptions() {
  static const auto options = [] {
    ZelkSelectOptions<qint64> o;
    for (std::int64_t type = kFirstStatType; type <= kLastStatType; ++type) {
      const std::string label = statTypeLabel(type);
      // A label equal to the number itself marks a type without a name: if type 2 yields "2", it
      // is left out of the choices. The surviving types keep their ascending order.
      if (label != std::to_string(type)) o.emplace_back(type, QString::fromStdString(label));
    }
    return selectOptions(std::move(o));
  }();
  return options;
}

// Calls statTypeOptions while it is being built, so the first use of the form also creates the
// shared choices.
const std::vector<FormSectionSpec>& scalingStatDistributionSections() {
  static const std::vector<FormSectionSpec> sections = [] {
    std::vector<std::vector<FormField>> slotRows;
    for (int slot = 0; slot < 10; ++slot) {
      // Two slots share a row, each adding a select and an input: slots 0 and 1 fill the first
      // row, and ten slots make five rows of four fields. Slot 0 has to open a row before back()
      // is used.
      if (slot % 2 == 0) slotRows.emplace_back();
      const QString n = QString::number(slot);
      const std::string s = std::to_string(slot);
      slotRows.back().push_back(
          form::select(t("属性类型 ") + n, "statId" + s, QStringLiteral("StatID") + n, statTypeOptions()));
      // The slot number ties the pair together: slot 3 edits statId3 and bonus3. The number is
      // kept both as QString for the shown texts and as std::string for the field names.
      slotRows.back().push_back(form::input(t("缩放系数 ") + n, "bonus" + s, QStringLiteral("Bonus") + n));
    }
    return std::vector<FormSectionSpec>{
        {t("基本信息"), {{form::input(t("编号"), "id", t("ID")), form::input(t("最大等级"), "maxlevel", t("Maxlevel"))}}},
        {t("缩放属性"), std::move(slotRows)}};
  }();
  return sections;
}

// The badge cell receives the whole row, not one value, because the slots are spread over several
// members.
ScalingStatDistributionListPage::Decl ScalingStatDistributionListPage::declaration() {
  return {
      .heading = t("属性缩放分布列表"),
      .filters = {{t("编号（ID）"), "id"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("属性分布"), std::nullopt, 1, [](const Row& r) { return statBadgeCell(r); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::scalingStatDistribution, RouteName::ScalingStatDistributionDetailRoute),
  };
}

ScalingStatDistributionListPage::ScalingStatDistributionListPage(QWidget* parent)
    : DbcListPage(declaration(), parent) {}
ScalingStatDistributionListPage::ScalingStatDistributionListPage(
    std::unique_ptr<ScalingStatDistributionListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

ScalingStatDistributionDetailPage::ScalingStatDistributionDetailPage(
    std::optional<std::int64_t> scalingStatDistributionKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), scalingStatDistributionKey, parent) {}
ScalingStatDistributionDetailPage::ScalingStatDistributionDetailPage(
    std::optional<std::int64_t> scalingStatDistributionKey,
    std::unique_ptr<ScalingStatDistributionDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), scalingStatDistributionKey, std::move(viewModel), parent) {}

}  // namespace zelk
