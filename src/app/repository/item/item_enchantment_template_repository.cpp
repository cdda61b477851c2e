// The member and group reads of item_enchantment_template: one query start
// joins the kind's client table and drops the members it does not have.
#include "repository/item/item_enchantment_template_repository.hpp"

#include <string>

#include "repository/lookup_query.hpp"

namespace zelk {
namespace {

std::string memberTable(ItemEnchantmentKind kind) {
  return enchantmentTable(kind).toStdString() + " as random_ench";
}

// The only zhCN slot is read; locales on or off make no difference here.
quib::QueryBuilder& joinMembers(quib::QueryBuilder& query, ItemEnchantmentKind kind) {
  query.leftJoin(memberTable(kind), [](quib::JoinClause& on) { on.on("iet.ench", "random_ench.ID"); });
  return query.whereNotNull("random_ench.ID");
}

}  // namespace

quib::QueryBuilder ItemEnchantmentTemplateRepository::briefBuilder(ItemEnchantmentKind kind) const {
  auto query = quib().table("item_enchantment_template as iet");
  query.select({"iet.entry", "iet.ench", "iet.chance", "random_ench.Name_lang_zhCN as name"});
  joinMembers(query, kind);
  return query;
}

std::int64_t ItemEnchantmentTemplateRepository::countItemEnchantmentTemplatesByEntry(std::int64_t entry,
                                                                                    ItemEnchantmentKind kind) const {
  return briefBuilder(kind).where("iet.entry", entry).count();
}

std::vector<BriefItemEnchantmentTemplateEntity> ItemEnchantmentTemplateRepository::
    getBriefItemEnchantmentTemplatesByEntry(std::int64_t entry, ItemEnchantmentKind kind, std::int64_t page) const {
  auto query = briefBuilder(kind);
  query.where("iet.entry", entry).orderBy("iet.ench").limit(pageSize);
  query.offset(pageOffset(page));
  return recordsFromRows<BriefItemEnchantmentTemplateEntity>(query.get());
}

quib::QueryBuilder ItemEnchantmentTemplateRepository::groupBuilder(
    const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind) const {
  auto query = quib().table("item_enchantment_template as iet");
  joinMembers(query, kind);
  if (filter && !filter->entry.empty()) addIdCondition(query, "iet.entry", filter->entry);
  query.groupBy("iet.entry");
  return query;
}

std::int64_t ItemEnchantmentTemplateRepository::countItemEnchantmentGroups(
    const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind) const {
  auto query = groupBuilder(filter, kind);
  query.select({"iet.entry"});
  return query.count();
}

std::vector<BriefItemEnchantmentTemplateEntity> ItemEnchantmentTemplateRepository::getBriefItemEnchantmentGroups(
    const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind, std::int64_t page) const {
  auto query = groupBuilder(filter, kind);
  query.select({"iet.entry", "count(*) as ItemCount"}).orderBy("iet.entry").limit(pageSize);
  query.offset(pageOffset(page));
  return recordsFromRows<BriefItemEnchantmentTemplateEntity>(query.get());
}

}  // namespace zelk
