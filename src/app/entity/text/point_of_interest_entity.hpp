// Records of the read-only lookup points_of_interest: the picker row with the zhCN name joined in, and its
// filter.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_BRIEF_POINT_OF_INTEREST_FIELDS(F) \
  F(id, "ID", Int, 0) F(name, "Name", Text, "") F(localeName, "localeName", Text, "")
#define ZELK_POINT_OF_INTEREST_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct BriefPointOfInterestEntity {
  ZELK_LIST_ROW_FIELDS(BriefPointOfInterestEntity, ZELK_BRIEF_POINT_OF_INTEREST_FIELDS)

  const std::string& displayName() const { return localeName.empty() ? name : localeName; }
};

struct PointOfInterestFilter {
  ZELK_FILTER_FIELDS(PointOfInterestFilter, ZELK_POINT_OF_INTEREST_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_BRIEF_POINT_OF_INTEREST_FIELDS
#undef ZELK_POINT_OF_INTEREST_FILTER_FIELDS
