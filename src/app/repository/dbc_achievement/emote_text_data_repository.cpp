#include "repository/dbc_achievement/emote_text_data_repository.hpp"

namespace zelk {

const LookupSpec<EmoteTextDataFilter>& EmoteTextDataRepository::spec() {
  static const LookupSpec<EmoteTextDataFilter> kSpec{
      .table = "zelk.dbc_emotes_text_data",
      .briefColumns = {"ID", "Text_lang_zhCN"},
      .conditions = {idCondition(&EmoteTextDataFilter::id, "ID"),
                     likeCondition(&EmoteTextDataFilter::text, "Text_lang_zhCN")},
  };
  return kSpec;
}

EmoteTextDataRepository::EmoteTextDataRepository() : LookupRepository(spec()) {}

}  // namespace zelk
