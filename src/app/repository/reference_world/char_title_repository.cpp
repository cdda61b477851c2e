// The description of zelk.dbc_char_titles that the generic lookup queries are built from.
#include "repository/reference_world/char_title_repository.hpp"

namespace zelk {

const LookupSpec<CharTitleFilter>& CharTitleRepository::spec() {
  static const LookupSpec<CharTitleFilter> kSpec{
      .table = "zelk.dbc_char_titles",
      .briefColumns = {"ID", "Name_lang_zhCN"},
      .conditions = {idCondition(&CharTitleFilter::id, "ID"), likeCondition(&CharTitleFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

CharTitleRepository::CharTitleRepository() : LookupRepository(spec()) {}

}  // namespace zelk
