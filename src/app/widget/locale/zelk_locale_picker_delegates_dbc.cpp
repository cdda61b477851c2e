// The locale editors of the client strings: one delegate per localised field
// of a client-data table, each over its table's repository, fetched from the
// service locator at every load and save.
#include <vector>

#include "constant/dbc_locale_fields.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/dbc_achievement/achievement_view_model.hpp"
#include "view_model/dbc_achievement/area_table_view_model.hpp"
#include "view_model/dbc_item/item_set_view_model.hpp"
#include "view_model/dbc_item/spell_item_enchantment_view_model.hpp"
#include "view_model/dbc_stat/quest_info_view_model.hpp"
#include "view_model/dbc_stat/quest_sort_view_model.hpp"
#include "view_model/spell/spell_list_view_model.hpp"
#include "widget/locale/locale_activity_name.hpp"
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
// changed), so another user's text in any other slot stays. It is logged under
// the editor's module, named as the editor's list names the record, with the
// languages written.
template <class ListTraits>
DbcLocaleFieldEditorDelegate dbc(const DbcLocaleFieldDefinition& definition) {
  using R = typename ListTraits::Repository;
  return {
      .definition = definition,
      .load = [&definition](qint64 id) {
        return ServiceLocator::instance().getShared<R>()->loadDbcLocaleField(id, definition);
      },
      .save =
          [&definition](LocaleWrite& locale, qint64 id, const std::vector<DbcLocaleFieldValue>& values) {
            const auto written = withoutZhCN(values);
            const auto store = [&](WriteContext& write) {
              ServiceLocator::instance().getShared<R>()->storeDbcLocaleSlots(id, definition, written, write);
            };
            // Nothing to write: only the record's presence is checked, and nothing is logged.
            if (written.empty()) return store(locale.context());
            std::vector<std::string> locales;
            for (const auto& value : written) addLocaleOnce(locales, dbcLocaleCode(value.locale).toStdString());
            // The slots are columns of the record's own row: always its update.
            recordLocaleWrite(locale,
                              {ListTraits::kModule, ActivityActionType::update,
                               translationEntryName(listedOwnerName<ListTraits>(id), locales), std::to_string(id)},
                              store);
          },
      // The slots are columns of the record's own row: a save of that row, from its form or list, is the same subject.
      .subject = [](qint64 id) { return WriteSubject::row(ListTraits::kModule, id); },
  };
}

}  // namespace

#define ZELK_DBC_LOCALE_MEMBER(member, ListTraits, field)                  \
  const DbcLocaleFieldEditorDelegate& ZelkLocalePickerDelegates::member() { \
    static const DbcLocaleFieldEditorDelegate d = dbc<ListTraits>(DbcLocaleFields::field()); \
    return d;                                                               \
  }

ZELK_DBC_LOCALE_MEMBER(dbcAchievementTitle, DbcListTraits<AchievementEditor>, achievementTitle)
ZELK_DBC_LOCALE_MEMBER(dbcAchievementDescription, DbcListTraits<AchievementEditor>, achievementDescription)
ZELK_DBC_LOCALE_MEMBER(dbcAchievementReward, DbcListTraits<AchievementEditor>, achievementReward)
ZELK_DBC_LOCALE_MEMBER(dbcAreaTableAreaName, DbcListTraits<AreaTableEditor>, areaTableAreaName)
ZELK_DBC_LOCALE_MEMBER(dbcItemSetName, DbcListTraits<ItemSetEditor>, itemSetName)
ZELK_DBC_LOCALE_MEMBER(dbcQuestInfoInfoName, DbcListTraits<QuestInfoEditor>, questInfoInfoName)
ZELK_DBC_LOCALE_MEMBER(dbcQuestSortSortName, DbcListTraits<QuestSortEditor>, questSortSortName)
ZELK_DBC_LOCALE_MEMBER(dbcSpellName, SpellListTraits, spellName)
ZELK_DBC_LOCALE_MEMBER(dbcSpellNameSubtext, SpellListTraits, spellNameSubtext)
ZELK_DBC_LOCALE_MEMBER(dbcSpellDescription, SpellListTraits, spellDescription)
ZELK_DBC_LOCALE_MEMBER(dbcSpellAuraDescription, SpellListTraits, spellAuraDescription)
ZELK_DBC_LOCALE_MEMBER(dbcSpellItemEnchantmentName, DbcListTraits<SpellItemEnchantmentEditor>, spellItemEnchantmentName)

#undef ZELK_DBC_LOCALE_MEMBER

}  // namespace zelk
