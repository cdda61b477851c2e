// The description of zelk.dbc_mail_template that the generic lookup queries are built from.
#include "repository/reference_world/mail_template_repository.hpp"

namespace zelk {

const LookupSpec<MailTemplateFilter>& MailTemplateRepository::spec() {
  static const LookupSpec<MailTemplateFilter> kSpec{
      .table = "zelk.dbc_mail_template",
      .briefColumns = {"ID", "Subject_lang_zhCN", "Body_lang_zhCN"},
      .conditions = {idCondition(&MailTemplateFilter::id, "ID"),
                     likeCondition(&MailTemplateFilter::subject, "Subject_lang_zhCN")},
  };
  return kSpec;
}

MailTemplateRepository::MailTemplateRepository() : LookupRepository(spec()) {}

}  // namespace zelk
