#include "repository/text/page_text_repository.hpp"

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

}  // namespace zelk
