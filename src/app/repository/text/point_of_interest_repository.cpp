/*
 * Describes the points_of_interest lookup once and hands that description to the lookup base,
 * which answers the count and page reads from it.
 */
#include "repository/text/point_of_interest_repository.hpp"

namespace zelk {

const LookupSpec<PointOfInterestFilter>& PointOfInterestRepository::spec() {
  // The name condition is bound to poi.Name while localeName is selected beside it, so a match can
  // be displayed under a name that lacks the searched text.
  static const LookupSpec<PointOfInterestFilter> kSpec{
      .table = "points_of_interest",
      .alias = "poi",
      .plainCountKeepsAlias = true,
      .briefColumns = {"poi.ID", "poi.Name"},
      .conditions = {idCondition(&PointOfInterestFilter::id, "poi.ID"),
                     likeCondition(&PointOfInterestFilter::name, "poi.Name")},
      .pageOrder = "poi.ID",
      .localeJoin = LocaleJoin{.table = "points_of_interest_locale as poil",
                               .on = {{"poi.ID", "poil.ID"}},
                               .localeColumn = "poil.locale"},
      .localeColumns = {"poil.Name as localeName"},
  };
  return kSpec;
}

PointOfInterestRepository::PointOfInterestRepository() : LookupRepository(spec()) {}

}  // namespace zelk
