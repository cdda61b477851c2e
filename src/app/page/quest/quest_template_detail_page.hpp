// The quest detail page: the heading "任务详情" and eight tabs, the quest
// template form and the seven tables that hang off the quest's ID. Each tab's
// page is keyed by what it shows ("main-" + stored ID, "addon-" + ID, ...): a
// changed key re-creates that page alone. The child tabs stay disabled until
// the quest is stored. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "router/route.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

// The route's arguments; equal when they name the same quest.
struct QuestTemplateDetailRouteArgs {
  std::optional<QString> key;
  std::optional<std::int64_t> questTemplateKey;  // none: a new quest

  bool operator==(const QuestTemplateDetailRouteArgs& other) const {
    return questTemplateKey == other.questTemplateKey;
  }
  // "QuestTemplateDetailRouteArgs{key: null, questTemplateKey: 42}".
  QString toString() const;
  // The QuestTemplateDetailRoute carrying these arguments.
  Route route() const;
  // A route without arguments opens a new quest.
  static QuestTemplateDetailRouteArgs fromRoute(const Route& route);
};

class QuestTemplateDetailPage final : public DetailPage<QuestTemplateDetailViewModel> {
 public:
  static constexpr int kTabCount = 8;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey, QWidget* parent = nullptr);
  QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey,
                          std::unique_ptr<QuestTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);

  std::optional<std::int64_t> questTemplateKey() const { return initialKey(); }
  // Every child tab while the quest is not stored; none once it is.
  std::set<int> disabledTabs() const;

 protected:
  bool recordStored() const override;
};

}  // namespace zelk
