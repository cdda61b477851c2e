// The application-wide module list: filled by the bootstrap, read by the shell's
// left bar (pinned), the dashboard (favourites) and the more page (all). The
// two toggles write the flag first and change the list only after the database
// accepted it. UI thread only; the writes run in the background.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <QString>
#include <memory>
#include <optional>

#include "entity/core/feature_entity.hpp"

namespace zelk {

class FeatureRepository;

class FeatureStateViewModel : public QObject {
 public:
  explicit FeatureStateViewModel(std::shared_ptr<FeatureRepository> repository);

  QProperty<FeatureList> features;
  QProperty<bool> loaded{false};
  QProperty<std::optional<QString>> error;
  // Recomputed whenever features changes.
  QProperty<FeatureList> pinnedFeatures;
  QProperty<FeatureList> favoriteFeatures;

  void replaceFeatures(const FeatureList& list);
  // Resolve when the change is stored and shown; fail with the error otherwise.
  QFuture<void> toggleFavorite(std::int64_t id);
  QFuture<void> togglePinned(std::int64_t id);

 private:
  QFuture<void> toggle(std::int64_t id, bool pinned);
  std::shared_ptr<FeatureRepository> repository_;
};

}  // namespace zelk
