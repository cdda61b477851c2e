// Reads of zelk.dbc_skill_line: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/skill_line_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SkillLineRepository : public LookupRepository<SkillLineEntity, BriefSkillLineEntity, SkillLineFilter> {
 public:
  SkillLineRepository();

  ZELK_LOOKUP_READS(countSkillLines, getBriefSkillLines, getSkillLines)

  static const LookupSpec<SkillLineFilter>& spec();
};

}  // namespace zelk
