/*
 * Labels a game object type by table index, testing the range before it indexes.
 */
#include "entity/game_object/game_object_template_entity.hpp"

namespace zelk {

std::string gameObjectTypeLabel(std::int64_t type) {
  if (type >= 0 && type < static_cast<std::int64_t>(kGameObjectTypeNames.size())) return kGameObjectTypeNames[type];
  return std::to_string(type);
}

}  // namespace zelk
