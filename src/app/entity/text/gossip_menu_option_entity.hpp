// Records of gossip_menu_option, the options of a gossip menu (key MenuID, OptionID): the row, its key and
// the tab's list row with the zhCN option text joined in; and of gossip_menu_option_locale, an option's
// texts per locale (key MenuID, OptionID, Locale).
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

// The two texts and VerifiedBuild are nullable columns: a NULL is read and written back as NULL.
#define ZELK_GOSSIP_MENU_OPTION_FIELDS(F)                    \
  F(menuId, "MenuID", Int, 0)                                \
  F(optionId, "OptionID", Int, 0)                            \
  F(optionIcon, "OptionIcon", Int, 0)                        \
  F(optionText, "OptionText", NullableText, "")              \
  F(optionBroadcastTextId, "OptionBroadcastTextID", Int, 0)  \
  F(optionType, "OptionType", Int, 0)                        \
  F(optionNpcFlag, "OptionNpcFlag", Int, 0)                  \
  F(boxCoded, "BoxCoded", Int, 0)                            \
  F(boxMoney, "BoxMoney", Int, 0)                            \
  F(boxText, "BoxText", NullableText, "")                    \
  F(boxBroadcastTextId, "BoxBroadcastTextID", Int, 0)        \
  F(actionMenuId, "ActionMenuID", Int, 0)                    \
  F(actionPoiId, "ActionPoiID", Int, 0)                      \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_GOSSIP_MENU_OPTION_KEY_FIELDS(F) F(menuId, "MenuID", Int, 0) F(optionId, "OptionID", Int, 0)

// optionText is plain Text here, unlike the NullableText of the full row. localeOptionText is not
// a column of gossip_menu_option, so the list query has to supply it under exactly that name. The
// box texts and several other columns are left out, so this row does not hold a complete option.
#define ZELK_BRIEF_GOSSIP_MENU_OPTION_FIELDS(F) \
  F(menuId, "MenuID", Int, 0)                   \
  F(optionId, "OptionID", Int, 0)               \
  F(optionIcon, "OptionIcon", Int, 0)           \
  F(optionText, "OptionText", Text, "")         \
  F(optionType, "OptionType", Int, 0)           \
  F(optionNpcFlag, "OptionNpcFlag", Int, 0)     \
  F(actionMenuId, "ActionMenuID", Int, 0)       \
  F(localeOptionText, "localeOptionText", Text, "")

// The locale starts as "zhCN", so a freshly built row is a zhCN translation until another locale
// is set. Both texts are nullable, as in the option row itself.
#define ZELK_GOSSIP_MENU_OPTION_LOCALE_FIELDS(F) \
  F(menuId, "MenuID", Int, 0)                    \
  F(optionId, "OptionID", Int, 0)                \
  F(locale, "Locale", Text, "zhCN")              \
  F(optionText, "OptionText", NullableText, "")  \
  F(boxText, "BoxText", NullableText, "")

// Repeats the "zhCN" default of the locale row, so that a default-built key and a default-built
// row agree; change both together.
#define ZELK_GOSSIP_MENU_OPTION_LOCALE_KEY_FIELDS(F) \
  F(menuId, "MenuID", Int, 0) F(optionId, "OptionID", Int, 0) F(locale, "Locale", Text, "zhCN")

namespace zelk {

struct GossipMenuOptionKey {
  ZELK_RECORD_FIELDS(GossipMenuOptionKey, ZELK_GOSSIP_MENU_OPTION_KEY_FIELDS)

  template <class Row>
  static GossipMenuOptionKey fromEntity(const Row& row) {
    // Designated initialisers must follow the declaration order of the members, so menuId has to
    // stay ahead of optionId in the key field list.
    return {.menuId = row.menuId, .optionId = row.optionId};
  }
};

struct GossipMenuOptionEntity {
  ZELK_RECORD_FIELDS(GossipMenuOptionEntity, ZELK_GOSSIP_MENU_OPTION_FIELDS)
};

struct BriefGossipMenuOptionEntity {
  ZELK_LIST_ROW_FIELDS(BriefGossipMenuOptionEntity, ZELK_BRIEF_GOSSIP_MENU_OPTION_FIELDS)

  GossipMenuOptionKey key() const { return GossipMenuOptionKey::fromEntity(*this); }
  // Falls back to the option's own text when the translation is empty; if both are empty the
  // result is an empty string. The reference points into this row, so it must not outlive the row.
  const std::string& displayText() const { return localeOptionText.empty() ? optionText : localeOptionText; }
};

// Adds the locale to the option's key, because one option can have a row per locale: (5, 0, zhCN)
// and (5, 0, deDE) are separate records.
struct GossipMenuOptionLocaleKey {
  ZELK_RECORD_FIELDS(GossipMenuOptionLocaleKey, ZELK_GOSSIP_MENU_OPTION_LOCALE_KEY_FIELDS)
};

// The key is built from the row's current values, so take it before editing menuId, optionId or
// locale if the stored row must still be found.
struct GossipMenuOptionLocaleEntity {
  ZELK_RECORD_FIELDS(GossipMenuOptionLocaleEntity, ZELK_GOSSIP_MENU_OPTION_LOCALE_FIELDS)

  GossipMenuOptionLocaleKey key() const { return {.menuId = menuId, .optionId = optionId, .locale = locale}; }
};

}  // namespace zelk

#undef ZELK_GOSSIP_MENU_OPTION_FIELDS
#undef ZELK_GOSSIP_MENU_OPTION_KEY_FIELDS
#undef ZELK_BRIEF_GOSSIP_MENU_OPTION_FIELDS
#undef ZELK_GOSSIP_MENU_OPTION_LOCALE_FIELDS
#undef ZELK_GOSSIP_MENU_OPTION_LOCALE_KEY_FIELDS
