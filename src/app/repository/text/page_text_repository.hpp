// page_text, key ID: get, store (a taken ID is stored once more under max(ID) + 1), update and destroy by
// ID, the list and picker reads (count and pages of 50 with the zhCN text while the locale switch is on), a
// new page and copy. Every store and update first checks the NextPageID chain that starts at the row: it
// must end in 0, without a cycle and without a missing page. Stateless; runs on the caller's (worker)
// thread.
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
  // The ID inserted under (after a retry: max(ID) + 1).
  std::int64_t storePageText(const PageTextEntity& record, WriteContext& write) const;
  // All four columns into the row of the stored ID, the ID included.
  void updatePageText(std::int64_t id, const PageTextEntity& record, WriteContext& write) const;
  // Only the page_text row: its locale rows and the pages that point to it stay.
  void destroyPageText(std::int64_t id, WriteContext& write) const { destroyRecord(id, write); }
  // The row under the next ID; its locale rows are not copied. Gives the ID the copy was stored under.
  std::int64_t copyPageText(std::int64_t id, WriteContext& write) const;
  // The next ID, an empty text, no next page; nothing is written.
  PageTextEntity createPageText() const;

  // The chain of next pages from nextPageId, as stored: a page met twice (or the row's own ID) fails with
  // ValidationException, a page that has no row with RecordNotFoundException naming it.
  void validateNextPage(std::int64_t id, std::int64_t nextPageId) const;
  ZELK_LOOKUP_COUNT(countPageTexts)
  ZELK_LOOKUP_PAGE(getBriefPageTexts)

  static const TableSpec& tableSpecOf();
  static const LookupSpec<PageTextFilter>& listSpecOf();
};

}  // namespace zelk
