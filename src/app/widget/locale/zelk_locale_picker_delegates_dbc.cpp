// The locale editors of the client strings: one delegate per localised field
// of a client-data table, each over its table's repository, fetched from the
// service locator at every load and save.
#include <vector>

#include "constant/dbc_locale_fields.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "widget/locale/locale_save.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {

namespace {

// The slots to write: the dialog's values without zhCN, whose text the
// dialog shows is the form's unsaved field, which only the form's save
// writes, so leaving the form unsaved leaves the row's zhCN as it was.
std::vector<DbcLocaleFieldValue> withoutZhCN(std::vector<DbcLocaleFieldValue> values) {
  std::erase_if(values, [](const DbcLocaleFieldValue& value) { return value.locale == DbcLocale::zhCN; });
  return values;
}

// A save writes the slots it is handed (the dialog hands the ones the user
// changed), so another user's text in any other slot stays.
template <class R>
DbcLocaleFieldEditorDelegate dbc(const DbcLocaleFieldDefinition& definition) {
  return {
      .definition = definition,
      .load = [&definition](qint64 id) {
        return ServiceLocator::instance().getShared<R>()->loadDbcLocaleField(id, definition);
      },
      .save =
          [&definition](qint64 id, const std::vector<DbcLocaleFieldValue>& values) {
            const auto written = withoutZhCN(values);
            const auto store = [&] { ServiceLocator::instance().getShared<R>()->storeDbcLocaleSlots(id, definition, written); };
            // Nothing to write: only the record's presence is checked, and nothing is logged.
            if (written.empty()) return store();
            recordLocaleWrite(definition.table.toStdString(), std::to_string(id), store);
          },
  };
}

}  // namespace

#define ZELK_DBC_LOCALE_MEMBER(member, Repository, field)                  \
  const DbcLocaleFieldEditorDelegate& ZelkLocalePickerDelegates::member() { \
    static const DbcLocaleFieldEditorDelegate d = dbc<Repository>(DbcLocaleFields::field()); \
    return d;                                                               \
  }

ZELK_DBC_LOCALE_MEMBER(dbcAchievementTitle, AchievementRepository, achievementTitle)
ZELK_DBC_LOCALE_MEMBER(dbcAchievementDescription, AchievementRepository, achievementDescription)
ZELK_DBC_LOCALE_MEMBER(dbcAchievementReward, AchievementRepository, achievementReward)
ZELK_DBC_LOCALE_MEMBER(dbcAreaTableAreaName, AreaTableRepository, areaTableAreaName)
ZELK_DBC_LOCALE_MEMBER(dbcItemSetName, ItemSetRepository, itemSetName)
ZELK_DBC_LOCALE_MEMBER(dbcQuestInfoInfoName, QuestInfoRepository, questInfoInfoName)
ZELK_DBC_LOCALE_MEMBER(dbcQuestSortSortName, QuestSortRepository, questSortSortName)
ZELK_DBC_LOCALE_MEMBER(dbcSpellName, SpellRepository, spellName)
ZELK_DBC_LOCALE_MEMBER(dbcSpellNameSubtext, SpellRepository, spellNameSubtext)
ZELK_DBC_LOCALE_MEMBER(dbcSpellDescription, SpellRepository, spellDescription)
ZELK_DBC_LOCALE_MEMBER(dbcSpellAuraDescription, SpellRepository, spellAuraDescription)
ZELK_DBC_LOCALE_MEMBER(dbcSpellItemEnchantmentName, SpellItemEnchantmentRepository, spellItemEnchantmentName)

#undef ZELK_DBC_LOCALE_MEMBER

}  // namespace zelk
