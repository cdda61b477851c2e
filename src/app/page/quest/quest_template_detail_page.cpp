#include "page/quest/quest_template_detail_page.hpp"


#include "di/service_locator.hpp"
#include "router/int_detail_route.hpp"
#include "page/quest/quest_relation_views.hpp"
#include "page/quest/quest_satellite_views.hpp"
#include "page/quest/quest_template_view.hpp"

namespace zelk {

namespace {

template <class View>
QWidget* tabView(int questId, QWidget* parent) {
  return new View(questId, parent);
}

struct ChildTab {
  const char* keyPrefix;
  QWidget* (*make)(int questId, QWidget* parent);
};

// Tabs 1 to 7, in order; each is given the quest's ID.
constexpr std::array<ChildTab, QuestTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", &tabView<QuestTemplateAddonView>},
    {"request-", &tabView<QuestRequestItemsView>},
    {"reward-", &tabView<QuestOfferRewardView>},
    {"creature-start-", &tabView<CreatureQuestStarterView>},
    {"creature-end-", &tabView<CreatureQuestEnderView>},
    {"gameobject-start-", &tabView<GameObjectQuestStarterView>},
    {"gameobject-end-", &tabView<GameObjectQuestEnderView>},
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
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.questTemplateKey = intRecordKey(route);
  return out;
}

const std::array<QString, QuestTemplateDetailPage::kTabCount>& QuestTemplateDetailPage::tabLabels() {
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
  std::vector<DetailTab> tabs;
  tabs.push_back({tabLabels()[0], [this] { return mainPageKey(this->viewModel().storedKey.value()); },
                  [this](QWidget* parent) -> QWidget* {
                    auto* view = new QuestTemplateView(this->viewModel(), this->viewModel().storedKey.value(), parent);
                    view->setToastContext(this);
                    return view;
                  },
                  false});
  for (std::size_t i = 0; i < kChildTabs.size(); ++i) {
    tabs.push_back(linkedDetailTab(
        tabLabels()[i + 1], QString::fromLatin1(kChildTabs[i].keyPrefix),
        [this] { return this->viewModel().storedKey.value().value_or(0); }, kChildTabs[i].make));
  }
  start(std::move(tabs));
}

bool QuestTemplateDetailPage::recordStored() const {
  const auto stored = viewModel().storedKey.value();
  return stored && *stored > 0;
}

std::set<int> QuestTemplateDetailPage::disabledTabs() const { return DetailPageBase::disabledTabs(recordStored()); }

}  // namespace zelk
