// World-record check rows of the texts and dialogue.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/text/gossip_menu_entity.hpp"
#include "entity/text/npc_text_entity.hpp"
#include "entity/text/page_text_entity.hpp"

namespace {

// Adds the text and gossip records to the world list at static initialization. Of these tables
// gossip_menu has a separate key record here, hence its second row.
[[maybe_unused]] const bool kTextRowsAdded = zelk::test::addWorldRecordRows({
    zelk::test::worldRecordRow<zelk::NpcTextEntity>("npc_text"),
    zelk::test::worldRecordRow<zelk::PageTextEntity>("page_text"),
    zelk::test::worldRecordRow<zelk::GossipMenuEntity>("gossip_menu"),
    zelk::test::worldRecordRow<zelk::GossipMenuKey>("gossip_menu"),
});

}  // namespace
