/*
 * Moves, deletes and reads locale rows by their owner, next to the by-key operations of the base
 * classes. Moves and deletes build their query from the caller's WriteContext and so belong to
 * that write, while the reads take none. Both moves share one helper that turns a key clash into
 * the repository's own exception.
 */
#include "repository/text/text_locale_repositories.hpp"

#include <exception>

#include "infrastructure/database/mysql_error_util.hpp"

namespace zelk {
namespace {

// One UPDATE of the owner columns; a clash with a row the new owner has is a duplicate key of the table.
void moveOwnerRows(quib::QueryBuilder query, const quib::ValueMap& to, const char* table) {
  try {
    // The number of changed rows is not looked at, so moving an owner that has no locale rows
    // succeeds quietly.
    query.update(to);
  } catch (const std::exception& error) {
    // Only a duplicate entry is translated; the bare throw below passes any other error on with
    // its original type, so callers can still classify it.
    if (MysqlErrorUtil::isDuplicateEntry(error)) throw DuplicateKeyException::forTable(table);
    throw;
  }
}

}  // namespace

// The filter names the old owner and the map the new one; the locale column is left alone. Two
// locale rows of text 5 moved to 9 become two rows of text 9 with the same locales.
void NpcTextLocaleRepository::moveNpcTextLocales(std::int64_t from, std::int64_t to, WriteContext& write) const {
  auto query = quib(write).table(quotedTable());
  query.where("`ID`", from);
  moveOwnerRows(std::move(query), {{"`ID`", quib::Value{to}}}, "npc_text_locale");
}

void NpcTextLocaleRepository::destroyNpcTextLocales(std::int64_t id, WriteContext& write) const {
  auto query = quib(write).table(quotedTable());
  query.where("`ID`", id);
  query.delete_();
}

std::vector<GossipMenuOptionLocaleEntity> GossipMenuOptionLocaleRepository::getGossipMenuOptionLocalesForOption(
    const GossipMenuOptionKey& key) const {
  auto query = quib().table(quotedTable());
  query.where("`MenuID`", key.menuId).where("`OptionID`", key.optionId);
  return recordsFromRows<GossipMenuOptionLocaleEntity>(query.get());
}

void GossipMenuOptionLocaleRepository::moveGossipMenuOptionLocales(const GossipMenuOptionKey& from,
                                                                   const GossipMenuOptionKey& to,
                                                                   WriteContext& write) const {
  auto query = quib(write).table(quotedTable());
  query.where("`MenuID`", from.menuId).where("`OptionID`", from.optionId);
  // Both key columns change in one UPDATE. Moving option (10, 0) to (12, 3) in two steps would
  // pass through (12, 0), which may be the key of another option with locale rows of its own.
  moveOwnerRows(std::move(query), {{"`MenuID`", quib::Value{to.menuId}}, {"`OptionID`", quib::Value{to.optionId}}},
                "gossip_menu_option_locale");
}

PageTextLocaleRepository::PageTextLocaleRepository()
    : LinkedTableRepository({.table = "page_text_locale"},
                            {.list = {.table = "page_text_locale",
                                      .briefColumns = {"ID", "locale", "Text", "VerifiedBuild"},
                                      .pageOrder = "locale"},
                             .linkColumn = "ID",
                             .pageLinkColumn = {}}) {}

// No order is requested, so callers must not rely on the sequence of the locales.
std::vector<std::string> PageTextLocaleRepository::localesOf(std::int64_t id) const {
  auto query = quib().table(quotedTable());
  query.select({"`locale`"}).where("`ID`", id);
  std::vector<std::string> locales;
  for (const auto& row : query.get()) {
    // The locale is the only selected column, hence index 0; selecting another column ahead of it
    // would break this read.
    const quib::Value& value = row.values().at(0);
    if (!quib::isNull(value)) locales.push_back(coerceText(value));
  }
  return locales;
}

}  // namespace zelk
