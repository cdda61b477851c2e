// Rows per page of every paged list, tab and picker: the queries' limit and the
// pagination's page count must agree, so there is one number.
#pragma once

namespace zelk {

inline constexpr int kListPageSize = 50;

}  // namespace zelk
