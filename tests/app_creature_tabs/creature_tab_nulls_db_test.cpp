// The nullable columns of the resistance, spell, vendor and trainer rows: a
// row whose columns are NULL on the server is opened in the tab's form and
// saved unchanged, and the table is the same afterwards (NULL stays NULL,
// never 0); the blank input of a NULL column collects as NULL again.
#include <gtest/gtest.h>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "view_model/creature/creature_template_resistance_linked_list_view_model.hpp"
#include "view_model/creature/creature_template_spell_linked_list_view_model.hpp"
#include "view_model/creature/npc_trainer_linked_list_view_model.hpp"
#include "view_model/creature/npc_vendor_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class CreatureTabNullsDbTest : public test::CreatureTabsDbTest {
 protected:
  // Sets `nulls` of the row to NULL, opens it in the view model, saves it
  // unchanged and returns the row as stored.
  template <class ViewModel>
  std::string saveUnchanged(ViewModel& vm, const std::string& name, const std::string& where,
                            const std::string& nulls, std::int64_t link, const typename ViewModel::Key& key) {
    exec("UPDATE " + table(name) + " SET " + nulls + " WHERE " + where);
    const std::string before = checksum(name);
    EXPECT_EQ(settle(vm.setLinkKey(link)), "") << name;
    EXPECT_EQ(settle(vm.edit(key)), "") << name;
    EXPECT_EQ(settle(vm.persist()), "") << name;
    EXPECT_EQ(checksum(name), before) << name;
    return rows(name, "*", where, "1").at(0);
  }
};

TEST_F(CreatureTabNullsDbTest, ARowWithNullColumnsSavesBackUnchanged) {
  CreatureTemplateResistanceLinkedListViewModel resistance(std::make_shared<CreatureTemplateResistanceRepository>(),
                                                           bus);
  EXPECT_EQ(saveUnchanged(resistance, "creature_template_resistance", "CreatureID = 157 AND School = 5",
                          "Resistance = NULL, VerifiedBuild = NULL", 157, {.creatureID = 157, .school = 5}),
            "157,5,NULL,NULL");
  EXPECT_EQ(resistance.resistanceController().editingController().text(), QString());

  CreatureTemplateSpellLinkedListViewModel spell(std::make_shared<CreatureTemplateSpellRepository>(), bus);
  EXPECT_EQ(saveUnchanged(spell, "creature_template_spell", "CreatureID = 40 AND `Index` = 0",
                          "Spell = NULL, VerifiedBuild = NULL", 40, {.creatureID = 40, .index = 0}),
            "40,0,NULL,NULL");

  NpcVendorLinkedListViewModel vendor(std::make_shared<NpcVendorRepository>(), bus);
  EXPECT_EQ(saveUnchanged(vendor, "npc_vendor", "entry = 54 AND item = 2488", "VerifiedBuild = NULL", 54,
                          {.entry = 54, .item = 2488, .extendedCost = 0}),
            "54,0,2488,0,0,0,NULL");

  NpcTrainerLinkedListViewModel trainer(std::make_shared<NpcTrainerRepository>(), bus, nullptr);
  EXPECT_EQ(saveUnchanged(trainer, "trainer_spell", "TrainerId = 1 AND SpellId = 72", "VerifiedBuild = NULL", 1,
                          {.trainerId = 1, .spellId = 72}),
            "1,72,1000,0,0,0,0,0,12,NULL");

  // A typed value replaces the NULL.
  ASSERT_EQ(settle(spell.edit({.creatureID = 40, .index = 0})), "");
  spell.spellController().init(744);
  ASSERT_EQ(settle(spell.persist()), "");
  EXPECT_EQ(rows("creature_template_spell", "Spell, VerifiedBuild", "CreatureID = 40", "`Index`"),
            std::vector<std::string>{"744,NULL"});
}

}  // namespace
