// page_text, key ID: the read by ID and the list and picker reads (count and pages of 50 with the zhCN
// text while the locale switch is on). Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/text/page_text_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class PageTextRepository
    : public TableListRepository<PageTextEntity, std::int64_t, BriefPageTextEntity, PageTextFilter> {
 public:
  PageTextRepository();

  std::optional<PageTextEntity> getPageText(std::int64_t id) const { return getByKey(id); }
  ZELK_LOOKUP_COUNT(countPageTexts)
  ZELK_LOOKUP_PAGE(getBriefPageTexts)

  static const TableSpec& tableSpecOf();
  static const LookupSpec<PageTextFilter>& listSpecOf();
};

}  // namespace zelk
