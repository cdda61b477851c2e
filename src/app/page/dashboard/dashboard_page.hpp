// The shell's first page: greeting with the two counters, the favourite
// modules, the live activity feed, an introduction and the versions. The
// cards are made in later turns, one a turn (StagedBuild), after the page's
// first frame. UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "entity/core/activity_log_entity.hpp"
#include "entity/core/feature_entity.hpp"
#include "router/router_menu.hpp"
#include "widget/zelk_header.hpp"

class QLabel;
class QVBoxLayout;
class QGridLayout;

namespace zelk {

class DashboardReadViewModel;
class FeatureStateViewModel;
class RouterFacade;

// The greeting row with the usage and module counters.
class Welcome : public QWidget {
 public:
  explicit Welcome(QWidget* parent = nullptr);
  void setCounts(std::int64_t usageCount, std::int64_t moduleCount);

 private:
  QLabel* modules_;
  QLabel* usage_;
};

// "常用功能": the favourites as a grid three cells wide.
class FrequentModuleComponent : public ZelkCard {
 public:
  FrequentModuleComponent(std::function<void(RouterMenu)> onTap, QWidget* parent = nullptr);
  void setFeatures(const FeatureList& favorites);

 private:
  std::function<void(RouterMenu)> onTap_;
  QVBoxLayout* body_;
};

// "动态": the latest writes, newest first.
class Trend : public ZelkCard {
 public:
  explicit Trend(QWidget* parent = nullptr);
  void setActivities(const std::vector<ActivityLogEntity>& activities);

 private:
  QVBoxLayout* body_;
};

// "版本信息": core, revision, database and application versions.
class Version : public ZelkCard {
 public:
  explicit Version(QWidget* parent = nullptr);
  void setValues(const QString& coreVersion, const QString& coreRevision, const QString& dbVersion,
                 const QString& appVersion);

 private:
  QLabel* text_;
};

class DashboardPage : public QWidget {
  Q_OBJECT

 public:
  explicit DashboardPage(QWidget* parent = nullptr);
  ~DashboardPage() override;

  DashboardReadViewModel& viewModel() { return *viewModel_; }
  void navigateToMenu(RouterMenu menu);

 private:
  void initialize();
  void checkForUpdateSilently();

  std::unique_ptr<DashboardReadViewModel> viewModel_;
  std::shared_ptr<FeatureStateViewModel> featureState_;
  std::shared_ptr<RouterFacade> facade_;
  std::vector<QPropertyNotifier> notifiers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelk
