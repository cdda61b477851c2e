#include "repository/text/page_text_repository.hpp"

namespace zelk {

const TableSpec& PageTextRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "page_text",
                               .keyColumn = "ID",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

PageTextRepository::PageTextRepository() : TableRepository(tableSpecOf()) {}

}  // namespace zelk
