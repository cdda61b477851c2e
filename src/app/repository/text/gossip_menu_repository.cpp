#include "repository/text/gossip_menu_repository.hpp"

namespace zelk {

const TableSpec& GossipMenuRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "gossip_menu"};
  return kSpec;
}

GossipMenuRepository::GossipMenuRepository() : TableRepository(tableSpecOf()) {}

}  // namespace zelk
