// Records of zelk.dbc_mail_template, the client's mail templates:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_MAIL_TEMPLATE_FIELDS(F) \
  F(id, "ID", Int, 0)                                \
  ZELK_LOCALE_FIELDS(F, subjectLang, "Subject_lang") \
  F(subjectLangFlags, "Subject_lang_Flags", Int, 0)  \
  ZELK_LOCALE_FIELDS(F, bodyLang, "Body_lang")       \
  F(bodyLangFlags, "Body_lang_Flags", Int, 0)

#define ZELK_BRIEF_MAIL_TEMPLATE_FIELDS(F) \
  F(id, "ID", Int, 0)                               \
  F(subjectLangZhCN, "Subject_lang_zhCN", Text, "") \
  F(bodyLangZhCN, "Body_lang_zhCN", Text, "")

#define ZELK_MAIL_TEMPLATE_FILTER_FIELDS(F) F(id, Text) F(subject, Text)

namespace zelk {

struct MailTemplateEntity {
  ZELK_RECORD_FIELDS(MailTemplateEntity, ZELK_MAIL_TEMPLATE_FIELDS)
};

struct BriefMailTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefMailTemplateEntity, ZELK_BRIEF_MAIL_TEMPLATE_FIELDS)
};

struct MailTemplateFilter {
  ZELK_FILTER_FIELDS(MailTemplateFilter, ZELK_MAIL_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_MAIL_TEMPLATE_FIELDS
#undef ZELK_BRIEF_MAIL_TEMPLATE_FIELDS
#undef ZELK_MAIL_TEMPLATE_FILTER_FIELDS
