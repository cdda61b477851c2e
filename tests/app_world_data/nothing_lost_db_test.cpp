// Nothing is lost: every fixture row of the quest, game object, NPC text and loot tables, read through
// its repository's record and updated unchanged, leaves CHECKSUM TABLE as it was.
#include <gtest/gtest.h>

#include "app_reference/record_check/nothing_lost.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "world_db_fixture.hpp"
#include "support/fresh_write.hpp"

namespace zelk {
namespace {

class NothingLostDbTest : public test::WorldDbTest {
 protected:
  template <class Repo>
  void expectKept(const char* table) {
    SCOPED_TRACE(table);
    open({table});
    const Repo repo;
    test::expectUnchangedUpdateKeepsTable<typename Repo::EntityType>(
        *scratch_, table, [&](const auto& record) { repo.updateByKeyOf(record); });
    Database::instance().disconnect();
  }
};

// Gives each repository the one call the helper needs: update the row of the record's own key.
template <class Base>
struct Updating : Base {
  void updateByKeyOf(const typename Base::EntityType& record) const { this->updateRecord(this->keyOf(record), record, test::freshWrite()); }
};

TEST_F(NothingLostDbTest, EditableTablesKeepEveryFixtureRow) {
  expectKept<Updating<QuestTemplateRepository>>("quest_template");
  expectKept<Updating<GameObjectTemplateRepository>>("gameobject_template");
  expectKept<Updating<NpcTextRepository>>("npc_text");
  expectKept<Updating<CreatureLootTemplateRepository>>("creature_loot_template");
  expectKept<Updating<PickpocketingLootTemplateRepository>>("pickpocketing_loot_template");
  expectKept<Updating<SkinningLootTemplateRepository>>("skinning_loot_template");
  expectKept<Updating<GameObjectLootTemplateRepository>>("gameobject_loot_template");
  expectKept<Updating<ItemLootTemplateRepository>>("item_loot_template");
  expectKept<Updating<DisenchantLootTemplateRepository>>("disenchant_loot_template");
  expectKept<Updating<ProspectingLootTemplateRepository>>("prospecting_loot_template");
  expectKept<Updating<MillingLootTemplateRepository>>("milling_loot_template");
  expectKept<Updating<SpellLootTemplateRepository>>("spell_loot_template");
  expectKept<Updating<ReferenceLootTemplateRepository>>("reference_loot_template");
}

}  // namespace
}  // namespace zelk
