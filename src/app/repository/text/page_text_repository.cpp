/*
 * Gives the shared table repository its description of page_text and puts a check of the stored
 * page chain in front of the inserts and updates made here. The check follows NextPageID with one
 * read per page and throws before anything is written. A copy takes the same store path as a new
 * page, so its chain is checked too.
 */
#include "repository/text/page_text_repository.hpp"

#include <set>
#include <string>

namespace zelk {

const TableSpec& PageTextRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "page_text",
                               .keyColumn = "ID",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

// The zhCN text while locales are on; a text filter also searches it then.
const LookupSpec<PageTextFilter>& PageTextRepository::listSpecOf() {
  // Built on the first call and shared afterwards; as function-local statics, both specs exist
  // whenever a repository is constructed, even during static initialization.
  static const LookupSpec<PageTextFilter> kSpec{
      .table = "page_text",
      .alias = "pt",
      .briefColumns = {"pt.ID", "pt.Text", "pt.NextPageID"},
      .conditions = {idCondition(&PageTextFilter::id, "pt.ID", "ID"),
                     localeLikeCondition(&PageTextFilter::text, "pt.Text", "ptl.Text", "Text")},
      .pageOrder = "pt.ID",
      .localeJoin =
          LocaleJoin{.table = "page_text_locale as ptl", .on = {{"pt.ID", "ptl.ID"}}, .localeColumn = "ptl.locale"},
      .localeColumns = {"ptl.Text as localeText"},
  };
  return kSpec;
}

PageTextRepository::PageTextRepository() : TableListRepository(tableSpecOf(), listSpecOf()) {}

void PageTextRepository::validateNextPage(std::int64_t id, std::int64_t nextPageId) const {
  // The row's own ID counts as visited from the start. With page 7 stored as pointing to 5,
  // validateNextPage(5, 7) adds 7, reads it, meets 5 again and throws; a page that names itself
  // fails before any read.
  std::set<std::int64_t> visited{id};
  while (nextPageId != 0) {
    if (!visited.insert(nextPageId).second) {
      throw RefusedInputException("NextPageID forms a circular reference",
                                  "下一页编号（NextPageID）形成循环：页面 " + std::to_string(nextPageId) +
                                      " 在页面链中重复出现，请把链上某一页的下一页编号改为 0 或链外的页面");
    }
    // Reached only with an ID not seen before, so a stored loop that never touches the starting
    // row still ends the walk.
    const auto page = getPageText(nextPageId);
    if (!page) {
      throw RecordNotFoundException("page text " + std::to_string(nextPageId) +
                                    " referenced by NextPageID does not exist");
    }
    nextPageId = page->nextPageId;
  }
}

std::int64_t PageTextRepository::storePageText(const PageTextEntity& record, WriteContext& write) const {
  // Tested before the chain, so an ID of 0 or below is reported as a bad key and costs no reads.
  if (record.id <= 0) throw InvalidPrimaryKeyException();
  validateNextPage(record.id, record.nextPageId);
  return storeRecord(record, write);
}

void PageTextRepository::updatePageText(std::int64_t id, const PageTextEntity& record, WriteContext& write) const {
  // The chain is checked under record.id, the ID the row is about to have, which differs from id
  // when the save renumbers the row.
  validateNextPage(record.id, record.nextPageId);
  updateRecord(id, record, write);
}

std::int64_t PageTextRepository::copyPageText(std::int64_t id, WriteContext& write) const {
  auto record = getPageText(id);
  if (!record) throw RecordNotFoundException();
  // Takes the row as it was read, so it has to come before the ID is replaced: the copy source
  // must still be the stored row for the insert to tell which columns changed.
  const CopyContext<PageTextEntity> copying(write, *record);
  // Only a proposal: the store may move on to a later ID, so the caller gets the ID returned by
  // storePageText and not this one.
  record->id = nextMaxPlusOne("page_text", "ID");
  return storePageText(*record, copying.write());
}

PageTextEntity PageTextRepository::createPageText() const {
  return {.id = nextMaxPlusOne("page_text", "ID"), .text = "", .nextPageId = 0, .verifiedBuild = 0};
}

}  // namespace zelk
