// Reads of zelk.dbc_faction_template: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/dbc_faction_template_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class DbcFactionTemplateRepository
    : public LookupRepository<DbcFactionTemplateEntity, BriefDbcFactionTemplateEntity, DbcFactionTemplateFilter> {
 public:
  DbcFactionTemplateRepository();

  ZELK_LOOKUP_READS(countDbcFactionTemplates, getBriefDbcFactionTemplates, getDbcFactionTemplates)

  static const LookupSpec<DbcFactionTemplateFilter>& spec();
};

}  // namespace zelk
