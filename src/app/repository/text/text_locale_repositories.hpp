// The locale tables of the texts and dialogue: npc_text_locale (owner ID, sixteen texts),
// gossip_menu_option_locale (owner MenuID and OptionID, the option and box texts) and page_text_locale
// (owner ID, one text, listed in a tab). Each gets, stores, updates and destroys by key; the first two
// apply a locale editor's whole set of changes in one transaction, and move an owner's rows to the
// owner's new key inside the caller's transaction. Stateless; run on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entity/text/gossip_menu_option_entity.hpp"
#include "entity/text/npc_text_locale_entity.hpp"
#include "entity/text/page_text_locale_entity.hpp"
#include "repository/linked_table_repository.hpp"
#include "repository/locale_table_repository.hpp"

namespace zelk {

class NpcTextLocaleRepository
    : public LocaleTableRepository<NpcTextLocaleEntity, NpcTextLocaleKey, BriefNpcTextLocaleEntity> {
 public:
  using Updates = LocaleUpdates<NpcTextLocaleKey, NpcTextLocaleEntity>;

  NpcTextLocaleRepository() : LocaleTableRepository("npc_text_locale", "ID") {}

  ZELK_TABLE_OPERATIONS(getNpcTextLocale, storeNpcTextLocale, updateNpcTextLocale, destroyNpcTextLocale)
  std::int64_t countNpcTextLocales(std::int64_t id) const { return countOwnerRows(id); }
  // The first 50, by Locale.
  std::vector<BriefNpcTextLocaleEntity> getBriefNpcTextLocales(std::int64_t id) const { return ownerRows(id); }
  void applyNpcTextLocaleChanges(const std::vector<NpcTextLocaleEntity>& inserts,
                                 const std::vector<NpcTextLocaleKey>& deleteKeys, const Updates& updates,
                                 WriteContext& write) const {
    applyChanges(inserts, deleteKeys, updates, write);
  }
  // Every row of the text `from` to the text `to`; a locale `to` has already fails with DuplicateKeyException.
  void moveNpcTextLocales(std::int64_t from, std::int64_t to, WriteContext& write) const;
  // Every row of the text, however many; none is no failure.
  void destroyNpcTextLocales(std::int64_t id, WriteContext& write) const;
};

class GossipMenuOptionLocaleRepository
    : public LocaleTableRepository<GossipMenuOptionLocaleEntity, GossipMenuOptionLocaleKey,
                                   GossipMenuOptionLocaleKey> {
 public:
  using Updates = LocaleUpdates<GossipMenuOptionLocaleKey, GossipMenuOptionLocaleEntity>;

  GossipMenuOptionLocaleRepository() : LocaleTableRepository("gossip_menu_option_locale", "MenuID") {}

  ZELK_TABLE_OPERATIONS(getGossipMenuOptionLocale, storeGossipMenuOptionLocale, updateGossipMenuOptionLocale,
                        destroyGossipMenuOptionLocale)
  // Every locale row of the option, in no particular order.
  std::vector<GossipMenuOptionLocaleEntity> getGossipMenuOptionLocalesForOption(const GossipMenuOptionKey& key) const;
  void applyGossipMenuOptionLocaleChanges(const std::vector<GossipMenuOptionLocaleEntity>& inserts,
                                          const std::vector<GossipMenuOptionLocaleKey>& deleteKeys,
                                          const Updates& updates, WriteContext& write) const {
    applyChanges(inserts, deleteKeys, updates, write);
  }
  // Every row of the option `from` to the option `to`; a locale `to` has already fails with
  // DuplicateKeyException.
  void moveGossipMenuOptionLocales(const GossipMenuOptionKey& from, const GossipMenuOptionKey& to,
                                   WriteContext& write) const;
};

class PageTextLocaleRepository
    : public LinkedTableRepository<PageTextLocaleEntity, PageTextLocaleKey, BriefPageTextLocaleEntity> {
 public:
  PageTextLocaleRepository();

  ZELK_TABLE_OPERATIONS(getPageTextLocale, storePageTextLocale, updatePageTextLocale, destroyPageTextLocale)
  ZELK_LINKED_TABLE_READS(PageTextLocale)
  // Nothing is written.
  PageTextLocaleEntity createPageTextLocale(std::int64_t id, const std::string& locale) const {
    return {.id = id, .locale = locale, .text = "", .verifiedBuild = 0};
  }
  // The locales the page text has.
  std::vector<std::string> localesOf(std::int64_t id) const;
};

}  // namespace zelk
