// Nothing is lost: every fixture row of the creature and item tables read
// through its store and written back unchanged leaves the table as it was.
#include <gtest/gtest.h>

#include "app_creature_item/creature_item_db.hpp"
#include "app_reference/record_check/nothing_lost.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_locale_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;
using test::expectUnchangedUpdateKeepsTable;

// Feeds the rows of five tables through their repositories' update methods with the values just
// read, using one shared helper per table. The helper gets the entity type, the table name and a
// callback that writes one entity; the callback takes the key from that same entity, so no row
// changes its key.
class NothingLostDbTest : public test::CreatureItemDbTest {};

TEST_F(NothingLostDbTest, UnchangedUpdatesKeepEveryFixtureRow) {
  auto& db = *scratch_;
  // The item fixture holds no NULL: give its nullable columns some.
  exec("UPDATE " + table("item_template") +
       " SET stackable = NULL, holy_res = NULL, arcane_res = NULL, VerifiedBuild = NULL WHERE entry = 25");
  const CreatureTemplateRepository creatures;
  expectUnchangedUpdateKeepsTable<CreatureTemplateEntity>(
      db, "creature_template", [&](const auto& e) { creatures.updateCreatureTemplate(e.entry, e, test::freshWrite()); });
  // The key needs both columns: entry alone is shared by the locales of one creature, and an
  // update by it could overwrite its sibling rows.
  const CreatureTemplateLocaleRepository creatureLocales;
  expectUnchangedUpdateKeepsTable<CreatureTemplateLocaleEntity>(
      db, "creature_template_locale", [&](const auto& e) { creatureLocales.updateCreatureTemplateLocale(
                                           {.entry = e.entry, .locale = e.locale}, e, test::freshWrite()); });
  // Runs after entry 25 was given its NULLs, so a NULL that came back as 0 would show as a changed
  // table.
  const ItemTemplateRepository items;
  expectUnchangedUpdateKeepsTable<ItemTemplateEntity>(db, "item_template",
                                                      [&](const auto& e) { items.updateItemTemplate(e.entry, e, test::freshWrite()); });
  const ItemTemplateLocaleRepository itemLocales;
  expectUnchangedUpdateKeepsTable<ItemTemplateLocaleEntity>(db, "item_template_locale", [&](const auto& e) {
    itemLocales.updateItemTemplateLocale({.id = e.id, .locale = e.locale}, e, test::freshWrite());
  });
  const ItemEnchantmentTemplateRepository enchantments;
  // Entry and ench together form the key here, as one entry can list several enchantments.
  expectUnchangedUpdateKeepsTable<ItemEnchantmentTemplateEntity>(db, "item_enchantment_template", [&](const auto& e) {
    enchantments.updateItemEnchantmentTemplate({.entry = e.entry, .ench = e.ench}, e, test::freshWrite());
  });
}

}  // namespace
