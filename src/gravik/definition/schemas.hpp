// The schemas of the client files that the game-data library itself knows.
// Each is built on first use and shared, read-only, from then on.
#pragma once

#include <vector>

#include "gravik/dbc/schema.hpp"

namespace gravik::definition {

const DbcSchema& achievement();           // Achievement, 62 fields
const DbcSchema& achievementCategory();   // Achievement_Category, 20 fields
const DbcSchema& achievementCriteria();   // Achievement_Criteria, 31 fields
const DbcSchema& areaTable();             // AreaTable, 36 fields
const DbcSchema& charTitles();            // CharTitles, 37 fields
const DbcSchema& currencyCategory();      // CurrencyCategory, 19 fields
const DbcSchema& emotesTextData();        // EmotesTextData, 18 fields
const DbcSchema& faction();               // Faction, 57 fields
const DbcSchema& itemBagFamily();         // ItemBagFamily, 18 fields
const DbcSchema& itemLimitCategory();     // ItemLimitCategory, 20 fields
const DbcSchema& itemPurchaseGroup();     // ItemPurchaseGroup, 26 fields
const DbcSchema& itemRandomProperties();  // ItemRandomProperties, 24 fields
const DbcSchema& itemRandomSuffix();      // ItemRandomSuffix, 29 fields
const DbcSchema& itemSet();               // ItemSet, 53 fields
const DbcSchema& mailTemplate();          // MailTemplate, 35 fields
const DbcSchema& map();                   // Map, 66 fields
const DbcSchema& questInfo();             // QuestInfo, 18 fields
const DbcSchema& questSort();             // QuestSort, 18 fields
const DbcSchema& skillLine();             // SkillLine, 56 fields
const DbcSchema& spell();                 // Spell, 234 fields
const DbcSchema& spellFocusObject();      // SpellFocusObject, 18 fields
const DbcSchema& spellItemEnchantment();  // SpellItemEnchantment, 38 fields
const DbcSchema& spellRange();            // SpellRange, 40 fields
const DbcSchema& talentTab();             // TalentTab, 24 fields
const DbcSchema& totemCategory();         // TotemCategory, 20 fields

// All of the above, in this order.
const std::vector<const DbcSchema*>& allSchemas();

}  // namespace gravik::definition
