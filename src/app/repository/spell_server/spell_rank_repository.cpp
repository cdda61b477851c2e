/*
 * Works on whole rank chains, starting from any spell in them. Count, page and new row first look
 * up the chain's first spell through getFirstSpellId, then use that id as the link value. For a
 * chain of 100, 101 and 102 under first spell 100, asking for 102 therefore lists all three rows.
 */
#include "repository/spell_server/spell_rank_repository.hpp"

#include <charconv>
#include <string>
#include <variant>

namespace zelk {

namespace {

LinkedListSpec rankList() {
  LinkedListSpec spec;
  spec.list.table = "spell_ranks";
  spec.list.alias = "sr";
  spec.list.briefColumns = {"sr.first_spell_id",
                            "sr.spell_id",
                            "sr.`rank`",
                            "fds.Name_lang_zhCN as firstSpellName",
                            "fds.NameSubtext_lang_zhCN as firstSpellSubtext",
                            "ds.Name_lang_zhCN as spellName",
                            "ds.NameSubtext_lang_zhCN as spellSubtext"};
  // The spell table is joined twice because each row names two spells: fds supplies the names of
  // the chain's first spell, ds those of the rank's own.
  spec.list.joins = {
      {.table = "zelk.dbc_spell as fds", .left = "sr.first_spell_id", .right = "fds.ID", .listOnly = true},
      {.table = "zelk.dbc_spell as ds", .left = "sr.spell_id", .right = "ds.ID", .listOnly = true},
  };
  spec.list.pageOrder = "sr.`rank`";
  spec.linkColumn = "first_spell_id";
  spec.pageLinkColumn = "sr.first_spell_id";
  return spec;
}

// An integer as it is, a real cut toward zero, a text read as a decimal
// integer; none for anything else.
std::optional<std::int64_t> spellIdOf(const quib::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::int64_t out = 0;
    const char* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, out);
    // The whole text must be the number: "12a" stops early and gives none, as do an empty text and
    // one too large for 64 bits.
    if (error != std::errc() || last != end) return std::nullopt;
    return out;
  }
  if (quib::isNull(value)) return std::nullopt;
  try {
    return coerceInt(value, "first_spell_id");
  } catch (const FieldTypeError&) {
    return std::nullopt;
  }
}

}  // namespace

SpellRankRepository::SpellRankRepository()
    : LinkedTableRepository({.table = "spell_ranks", .storePolicy = StorePolicy::RetryNextWithinParent}, rankList()) {}

std::optional<std::int64_t> SpellRankRepository::getFirstSpellId(std::int64_t spellId) const {
  auto query = quib().table("spell_ranks");
  query.select({"first_spell_id"}).where("spell_id", spellId).limit(1);
  const auto rows = query.get();
  if (rows.empty() || rows.front().values().empty()) return std::nullopt;
  const auto first = spellIdOf(rows.front().values().front());
  // A first spell of 0 counts as no chain; otherwise all rows with first_spell_id 0 would be
  // listed together.
  if (!first || *first == 0) return std::nullopt;
  return first;
}

std::int64_t SpellRankRepository::countSpellRanks(std::int64_t spellId, AbsentClientTables* noted) const {
  const auto first = getFirstSpellId(spellId);
  return first ? countOfLink(*first, noted) : 0;
}

std::vector<BriefSpellRankEntity> SpellRankRepository::getBriefSpellRanks(std::int64_t spellId,
                                                                          std::int64_t page, AbsentClientTables* noted) const {
  const auto first = getFirstSpellId(spellId);
  if (!first) return {};
  return pageOfLink(*first, page, noted);
}

SpellRankEntity SpellRankRepository::createSpellRank(std::int64_t spellId) const {
  // A spell found in no chain becomes the first spell of its own.
  const std::int64_t first = getFirstSpellId(spellId).value_or(spellId);
  SpellRankEntity row;
  row.firstSpellId = first;
  row.spellId = 0;
  // The maximum is taken within the chain: ranks 1 to 3 give 4, whatever other chains hold. The
  // number is not reserved, so another row may take it before the store.
  row.rank = nextMaxPlusOne("spell_ranks", "rank", 1, {{"first_spell_id", quib::Value{first}}});
  return row;
}

}  // namespace zelk
