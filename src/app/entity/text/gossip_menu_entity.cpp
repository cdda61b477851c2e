/*
 * Chooses a gossip row's display text by reference, empty only when all four are.
 */
#include "entity/text/gossip_menu_entity.hpp"

namespace zelk {

const std::string& BriefGossipMenuEntity::text() const {
  for (const std::string* candidate : {&textLocale00, &textLocale01, &text00}) {
    if (!candidate->empty()) return *candidate;
  }
  return text01;
}

}  // namespace zelk
