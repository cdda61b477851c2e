// The quest detail page: the heading "任务详情" and eight tabs, the quest
// template form and the seven tables that hang off the quest's ID. Each tab's
// page is keyed by what it shows ("main-" + stored ID, "addon-" + ID, ...): a
// changed key re-creates that page alone. The child tabs stay disabled until
// the quest is stored. UI thread only.
#pragma once

#include <QPointer>
#include <QProperty>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "router/route.hpp"
#include "widget/editor/keyed_tab_page.hpp"

namespace zelk {

class QuestTemplateDetailViewModel;
class ZelkTab;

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

class QuestTemplateDetailPage final : public QWidget {
 public:
  static constexpr int kTabCount = 8;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey, QWidget* parent = nullptr);
  QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey,
                          std::unique_ptr<QuestTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);
  ~QuestTemplateDetailPage() override;

  std::optional<std::int64_t> questTemplateKey() const { return questTemplateKey_; }
  QuestTemplateDetailViewModel& viewModel() const { return *viewModel_; }
  ZelkTab* tabs() const { return tabs_; }
  // The key of a tab's page as it stands now.
  QString pageKey(int index) const;
  // A tab's page, or null while the tab was never shown.
  QWidget* tabPage(int index) const;
  // Every child tab while the quest is not stored; none once it is.
  std::set<int> disabledTabs() const;

 private:
  void initialize();
  void rekey();
  QWidget* buildTab(int index, QWidget* parent);

  std::optional<std::int64_t> questTemplateKey_;
  std::unique_ptr<QuestTemplateDetailViewModel> viewModel_;
  ZelkTab* tabs_ = nullptr;
  std::array<QPointer<KeyedTabPage>, kTabCount> pages_;
  QPropertyNotifier storedKeyNotifier_;
};

}  // namespace zelk
