// One row of zelk.features: an editor module with its texts, icon, the menu
// entry it opens and the user's pinned and favourite flags. Immutable; compared
// by identity (callers hold them through shared_ptr).
#pragma once

#include <QDateTime>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

struct FeatureEntity {
  std::int64_t id = 0;
  std::string name;
  std::string description;
  std::string icon;
  std::string routerMenu;
  std::string category = "database";
  bool isPinned = false;
  bool isFavorite = false;
  std::int64_t sortOrder = 0;
  QDateTime createdAt;
  QDateTime updatedAt;

  static FeatureEntity fromJson(const quib::QuibResult& row);
  quib::ValueMap toJson() const;
  FeatureEntity copyWith(std::optional<bool> isFavorite = std::nullopt,
                         std::optional<bool> isPinned = std::nullopt) const;
};

using FeaturePtr = std::shared_ptr<const FeatureEntity>;
using FeatureList = std::vector<FeaturePtr>;

}  // namespace zelk
