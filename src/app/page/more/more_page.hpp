// "更多功能": every module as a searchable grid of cards, made in turns after
// the page's frame; a right click pins or favourites a module. UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>
#include <memory>

#include "entity/core/feature_entity.hpp"

class QLabel;

namespace zelk {

class MoreReadViewModel;
class FeatureStateViewModel;
class RouterFacade;
class StagedBuild;

class MorePage : public QWidget {
  Q_OBJECT

 public:
  explicit MorePage(QWidget* parent = nullptr);
  ~MorePage() override;

  MoreReadViewModel& viewModel() { return *viewModel_; }
  void showContextMenu(const FeaturePtr& feature, const QPoint& globalPosition);
  void togglePinned(const FeaturePtr& feature);
  void toggleFavorite(const FeaturePtr& feature);
  void navigateToModule(const FeaturePtr& feature);

  static constexpr int kColumns = 4;

 private:
  QWidget* buildSearch();
  QWidget* buildGrid();
  void rebuildGrid();

  std::unique_ptr<MoreReadViewModel> viewModel_;
  std::shared_ptr<FeatureStateViewModel> featureState_;
  std::shared_ptr<RouterFacade> facade_;
  QLabel* empty_ = nullptr;
  QWidget* gridHost_ = nullptr;
  StagedBuild* cards_ = nullptr;  // the cards still to make
  QPropertyNotifier featuresSubscription_;
  QPropertyNotifier filteredNotifier_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelk
