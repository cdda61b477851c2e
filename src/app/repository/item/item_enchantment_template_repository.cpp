// The member and group reads of item_enchantment_template: each joins the kind's client table and drops
// the members it does not have, on the count as well. Before that table is imported every member is
// read, by its ids alone, and the table is noted for the tab to name.
#include "repository/item/item_enchantment_template_repository.hpp"

#include "repository/lookup_query.hpp"

namespace zelk {
namespace {

using Spec = LookupSpec<ItemEnchantmentTemplateFilter>;

// The only zhCN slot is read; locales on or off make no difference here.
LookupJoin memberJoin(ItemEnchantmentKind kind) {
  return {.table = kind == ItemEnchantmentKind::randomProperty ? "zelk.dbc_item_random_properties as random_ench"
                                                               : "zelk.dbc_item_random_suffix as random_ench",
          .left = "iet.ench",
          .right = "random_ench.ID",
          .matchedOnly = true,
          .allRowsWithoutTable = true};
}

Spec memberSpec(ItemEnchantmentKind kind) {
  return {.table = "item_enchantment_template",
          .alias = "iet",
          .briefColumns = {"iet.entry", "iet.ench", "iet.chance", "random_ench.Name_lang_zhCN as name"},
          .joins = {memberJoin(kind)},
          .pageOrder = "iet.ench"};
}

Spec groupSpec(ItemEnchantmentKind kind) {
  return {.table = "item_enchantment_template",
          .alias = "iet",
          .briefColumns = {"iet.entry", "count(*) as ItemCount"},
          .joins = {memberJoin(kind)},
          .conditions = {idCondition(&ItemEnchantmentTemplateFilter::entry, "iet.entry")},
          .groups = {"iet.entry"},
          .pageOrder = "iet.entry"};
}

}  // namespace

const LookupSpec<ItemEnchantmentTemplateFilter>& ItemEnchantmentTemplateRepository::memberSpecOf(
    ItemEnchantmentKind kind) {
  static const Spec kProperty = memberSpec(ItemEnchantmentKind::randomProperty);
  static const Spec kSuffix = memberSpec(ItemEnchantmentKind::randomSuffix);
  return kind == ItemEnchantmentKind::randomProperty ? kProperty : kSuffix;
}

const LookupSpec<ItemEnchantmentTemplateFilter>& ItemEnchantmentTemplateRepository::groupSpecOf(
    ItemEnchantmentKind kind) {
  static const Spec kProperty = groupSpec(ItemEnchantmentKind::randomProperty);
  static const Spec kSuffix = groupSpec(ItemEnchantmentKind::randomSuffix);
  return kind == ItemEnchantmentKind::randomProperty ? kProperty : kSuffix;
}

ItemEnchantmentTemplateRepository::ItemEnchantmentTemplateRepository()
    : TableRepository({.table = "item_enchantment_template"}) {
  for (auto kind : {ItemEnchantmentKind::randomProperty, ItemEnchantmentKind::randomSuffix}) {
    checkLookupSpec(memberSpecOf(kind));
    checkLookupSpec(groupSpecOf(kind));
  }
}

std::int64_t ItemEnchantmentTemplateRepository::countItemEnchantmentTemplatesByEntry(std::int64_t entry,
                                                                                    ItemEnchantmentKind kind, AbsentClientTables* noted) const {
  return countListRows<ItemEnchantmentTemplateFilter>(
      *this, memberSpecOf(kind), std::nullopt, [&](quib::QueryBuilder& query) { query.where("iet.entry", entry); }, noted);
}

std::vector<BriefItemEnchantmentTemplateEntity> ItemEnchantmentTemplateRepository::
    getBriefItemEnchantmentTemplatesByEntry(std::int64_t entry, ItemEnchantmentKind kind, std::int64_t page, AbsentClientTables* noted) const {
  return pageListRows<BriefItemEnchantmentTemplateEntity, ItemEnchantmentTemplateFilter>(
      *this, memberSpecOf(kind), std::nullopt, page,
      [&](quib::QueryBuilder& query) { query.where("iet.entry", entry); }, noted);
}

std::int64_t ItemEnchantmentTemplateRepository::countItemEnchantmentGroups(
    const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind, AbsentClientTables* noted) const {
  return countListRows(*this, groupSpecOf(kind), filter, nullptr, noted);
}

std::vector<BriefItemEnchantmentTemplateEntity> ItemEnchantmentTemplateRepository::getBriefItemEnchantmentGroups(
    const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind, std::int64_t page, AbsentClientTables* noted) const {
  return pageListRows<BriefItemEnchantmentTemplateEntity>(*this, groupSpecOf(kind), filter, page, nullptr, noted);
}

}  // namespace zelk
