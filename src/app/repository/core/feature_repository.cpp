#include "repository/core/feature_repository.hpp"



namespace zelk {

FeatureList FeatureRepository::getFeatures() {
  const auto rows =
      quib().table("zelk.features").select({"*"}).orderBy("category").orderBy("router_menu").get();
  FeatureList features;
  features.reserve(rows.size());
  for (const auto& row : rows) features.push_back(std::make_shared<const FeatureEntity>(FeatureEntity::fromJson(row)));
  return features;
}

std::int64_t FeatureRepository::countFeatures() { return quib().table("zelk.features").count(); }

void FeatureRepository::updateFavorite(std::int64_t id, bool favorite) {
  quib().table("zelk.features").where("id", id).update({{"is_favorite", quib::toValue(favorite)}});
}

void FeatureRepository::updatePinned(std::int64_t id, bool pinned) {
  quib().table("zelk.features").where("id", id).update({{"is_pinned", quib::toValue(pinned)}});
}

}  // namespace zelk
