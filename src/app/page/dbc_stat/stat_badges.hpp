// The stat badges of a scaling stat distribution row: one "name(bonus)" badge
// per used slot, as many as fit the cell's width, then an outline "+N" badge
// for the slots left out.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"
#include "widget/zelk_data_table.hpp"

namespace zelk {

struct StatBadge {
  QString text;
  bool overflow = false;  // the outline "+N" badge
};

// The badge text style: 12 px, weight 600.
QFont statBadgeFont();
// A badge's width: its text on one line plus 8 inside on either side.
double statBadgeWidth(const QString& text);
// The badges shown in `width`, measured by `badgeWidth`.
std::vector<StatBadge> fitStatBadges(const StatSlots& statIds, const StatSlots& bonuses, double width,
                                     const std::function<double(const QString&)>& badgeWidth = statBadgeWidth);
// The "属性分布" cell: the badges fitted when it is painted, or "-" with no used slot.
ZelkTableCell statBadgeCell(const BriefScalingStatDistributionEntity& row);

}  // namespace zelk
