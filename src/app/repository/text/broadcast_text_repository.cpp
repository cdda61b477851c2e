#include "repository/text/broadcast_text_repository.hpp"

namespace zelk {

const LookupSpec<BroadcastTextFilter>& BroadcastTextRepository::spec() {
  static const LookupSpec<BroadcastTextFilter> kSpec{
      .table = "broadcast_text",
      .briefColumns = {"ID", "LanguageID", "MaleText"},
      .conditions = {idCondition(&BroadcastTextFilter::id, "ID"),
                     likeAnyCondition(&BroadcastTextFilter::text, {"MaleText", "FemaleText"})},
  };
  return kSpec;
}

BroadcastTextRepository::BroadcastTextRepository() : LookupRepository(spec()) {}

std::vector<BriefBroadcastTextEntity> BroadcastTextRepository::getBriefBroadcastTexts(
    const std::optional<BroadcastTextFilter>& filter, std::int64_t page, AbsentClientTables* noted) const {
  // The display text under the list row's MaleText (a constant expression; the filter still searches
  // the stored columns).
  return pageRows(filter, page, [](quib::QueryBuilder& query) {
    query.select({"ID", "LanguageID", "coalesce(nullif(MaleText, ''), FemaleText) as MaleText"});
  }, noted);
}

}  // namespace zelk
