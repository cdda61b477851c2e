/*
 * Turns a zelk.features row into an entity and back into a column map. fromJson goes through the
 * record readers and lets their first error out, so a half-read entity is never returned.
 */
#include "entity/core/feature_entity.hpp"

#include "entity/core/record_reading.hpp"

namespace zelk {

FeatureEntity FeatureEntity::fromJson(const quib::QuibResult& row) {
  FeatureEntity f;
  f.id = record::requireInt(row, "id");
  f.name = record::requireText(row, "name");
  f.description = record::requireText(row, "description");
  f.icon = record::requireText(row, "icon");
  f.routerMenu = record::requireText(row, "router_menu");
  f.category = record::optionalText(row, "category").value_or("database");
  f.isPinned = record::flag(row, "is_pinned");
  f.isFavorite = record::flag(row, "is_favorite");
  f.sortOrder = record::optionalInt(row, "sort_order").value_or(0);
  f.createdAt = record::requireDateTime(row, "created_at");
  f.updatedAt = record::requireDateTime(row, "updated_at");
  return f;
}

quib::ValueMap FeatureEntity::toJson() const {
  // created_at and updated_at are read by fromJson but left out here, so the map does not carry
  // the row's times.
  return {{"id", id},
          {"name", name},
          {"description", description},
          {"icon", icon},
          {"router_menu", routerMenu},
          {"category", category},
          {"is_pinned", quib::toValue(isPinned)},
          {"is_favorite", quib::toValue(isFavorite)},
          {"sort_order", sortOrder}};
}

// Favourite comes before pinned and both are bools: copyWith(std::nullopt, true) changes only the
// pin. updatedAt is copied as it stands.
FeatureEntity FeatureEntity::copyWith(std::optional<bool> favorite, std::optional<bool> pinned) const {
  FeatureEntity copy = *this;
  if (favorite) copy.isFavorite = *favorite;
  if (pinned) copy.isPinned = *pinned;
  return copy;
}

}  // namespace zelk
