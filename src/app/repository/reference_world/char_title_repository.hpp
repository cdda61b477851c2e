// Reads of zelk.dbc_char_titles: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/char_title_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CharTitleRepository : public LookupRepository<CharTitleEntity, BriefCharTitleEntity, CharTitleFilter> {
 public:
  CharTitleRepository();

  ZELK_LOOKUP_READS(countCharTitles, getBriefCharTitles, getCharTitles)

  static const LookupSpec<CharTitleFilter>& spec();
};

}  // namespace zelk
