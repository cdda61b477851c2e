// Reads of zelk.dbc_mail_template: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/mail_template_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class MailTemplateRepository
    : public LookupRepository<MailTemplateEntity, BriefMailTemplateEntity, MailTemplateFilter> {
 public:
  MailTemplateRepository();

  ZELK_LOOKUP_READS(countMailTemplates, getBriefMailTemplates, getMailTemplates)

  static const LookupSpec<MailTemplateFilter>& spec();
};

}  // namespace zelk
