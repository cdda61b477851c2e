/*
 * Turns a quest route into a page of eight tabs. The route's arguments are decoded into an
 * optional key, the constructor pairs that key with a view model, and start() receives the tabs
 * made from the labels and the child tab table. From then on the view model's stored key decides
 * whether the child tabs can be used.
 */
#include "page/quest/quest_template_detail_page.hpp"

#include "di/service_locator.hpp"
#include "router/int_detail_route.hpp"
#include "page/quest/quest_relation_views.hpp"
#include "page/quest/quest_satellite_views.hpp"
#include "page/quest/quest_template_view.hpp"
#include "widget/editor/detail_tabs.hpp"

namespace zelk {

namespace {

// Tabs 1 to 7, in order; each is given the quest's ID.
constexpr std::array<ChildTabDecl, QuestTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", &makeLinkedView<QuestTemplateAddonView>},
    {"request-", &makeLinkedView<QuestRequestItemsView>},
    {"reward-", &makeLinkedView<QuestOfferRewardView>},
    {"creature-start-", &makeLinkedView<CreatureQuestStarterView>},
    {"creature-end-", &makeLinkedView<CreatureQuestEnderView>},
    {"gameobject-start-", &makeLinkedView<GameObjectQuestStarterView>},
    {"gameobject-end-", &makeLinkedView<GameObjectQuestEnderView>},
}};

}  // namespace

QString QuestTemplateDetailRouteArgs::toString() const {
  return intDetailRouteArgsText(RouteName::QuestTemplateDetailRoute, questTemplateKey, key);
}

Route QuestTemplateDetailRouteArgs::route() const {
  return intDetailRoute(RouteName::QuestTemplateDetailRoute, questTemplateKey, key);
}

QuestTemplateDetailRouteArgs QuestTemplateDetailRouteArgs::fromRoute(const Route& route) {
  QuestTemplateDetailRouteArgs out;
  // A route may carry no arguments, in which case the text key stays empty. The numeric key is
  // read separately from the route itself.
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.questTemplateKey = intRecordKey(route);
  return out;
}

const std::array<QString, QuestTemplateDetailPage::kTabCount>& QuestTemplateDetailPage::tabLabels() {
  // Label 0 belongs to the main form and label i to entry i - 1 of kChildTabs: label 2, "提交物品",
  // goes with "request-". Reordering one list means reordering the other.
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("任务模板"), QStringLiteral("模板补充"), QStringLiteral("提交物品"), QStringLiteral("发放奖励"),
      QStringLiteral("开始生物"), QStringLiteral("结束生物"), QStringLiteral("开始物体"), QStringLiteral("结束物体"),
  };
  return labels;
}

QuestTemplateDetailPage::QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey, QWidget* parent)
    : QuestTemplateDetailPage(questTemplateKey, ServiceLocator::instance().create<QuestTemplateDetailViewModel>(),
                              parent) {}

QuestTemplateDetailPage::QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey,
                                                 std::unique_ptr<QuestTemplateDetailViewModel> viewModel,
                                                 QWidget* parent)
    : DetailPage(QStringLiteral("任务详情"), questTemplateKey, std::move(viewModel), parent) {
  // Runs in this body because virtual calls made from here already reach this class's
  // recordStored(); from the base constructor they would not.
  start(storedKeyTabs<QuestTemplateView>(*this, tabLabels(), kChildTabs));
}

bool QuestTemplateDetailPage::recordStored() const {
  // No key and a key of 0 or below both count as not stored; 42 counts as stored.
  const auto stored = viewModel().storedKey.value();
  return stored && *stored > 0;
}

// The base name is needed: this method hides the base's overload that takes a flag, so an
// unqualified call would not compile.
std::set<int> QuestTemplateDetailPage::disabledTabs() const { return DetailPageBase::disabledTabs(recordStored()); }

}  // namespace zelk
