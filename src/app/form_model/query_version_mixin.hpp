// Query numbering of every list view model. Each new query (search, filter
// reset, page change, correction after a delete) takes a number; the list's
// table uses the current number as its scroll reset key, and results of a
// superseded query can be recognised and dropped.
#pragma once

#include <QProperty>

#include "constant/page_size.hpp"

namespace zelk {

class QueryVersionMixin {
 public:
  static constexpr int kPageSize = kListPageSize;

  virtual ~QueryVersionMixin() = default;

  QProperty<int> queryVersion{0};

  // Returns the current number and moves on to the next.
  int markQueryVersion() {
    const int current = queryVersion.value();
    queryVersion.setValue(current + 1);
    return current;
  }

  // `total` is the row count after the delete. Steps back to the last page
  // when the current one no longer exists; the caller then reloads.
  void normalizePageAfterDelete(int total) {
    const int pages = total <= 0 ? 1 : (total + kPageSize - 1) / kPageSize;
    QProperty<int>& current = pageProperty();
    if (pages < current.value()) {
      current.setValue(pages);
      markQueryVersion();
    }
  }

 protected:
  // The list view model's own page number, counted from 1.
  virtual QProperty<int>& pageProperty() = 0;
};

}  // namespace zelk
