// The description of zelk.dbc_skill_line that the generic lookup queries are built from.
#include "repository/reference_world/skill_line_repository.hpp"

namespace zelk {

const LookupSpec<SkillLineFilter>& SkillLineRepository::spec() {
  static const LookupSpec<SkillLineFilter> kSpec{
      .table = "zelk.dbc_skill_line",
      .briefColumns = {"ID", "CategoryID", "DisplayName_lang_zhCN as displayNameZhCN"},
      .conditions = {idCondition(&SkillLineFilter::id, "ID"),
                     likeCondition(&SkillLineFilter::name, "DisplayName_lang_zhCN")},
  };
  return kSpec;
}

SkillLineRepository::SkillLineRepository() : LookupRepository(spec()) {}

}  // namespace zelk
