/*
 * Turns a distribution row's stat slots into badges and paints them in a table cell. statBadgeCell
 * only stores a paint callback; at each paint fitStatBadges measures the labels against the cell's
 * current width and paintBadges draws what it returns. Measuring and drawing both use
 * statBadgeFont and statBadgeWidth, so a box matches the text put in it.
 */
#include "page/dbc_stat/stat_badges.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "infrastructure/util/badge_fitting.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr double kInnerSpace = 8;
constexpr double kBadgeGap = 4;
constexpr double kBadgeHeight = 20;

QString overflowText(std::size_t hidden) { return QStringLiteral("+") + QString::number(hidden); }

void paintBadges(QPainter* painter, const QRect& rect, const std::vector<StatBadge>& badges) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setFont(statBadgeFont());
  double x = rect.left();
  // Centres the badge vertically: a cell 40 high leaves (40 - 20) / 2 = 10 above it.
  const double top = rect.top() + (rect.height() - kBadgeHeight) / 2;
  for (const StatBadge& badge : badges) {
    const QRectF box(x, top, statBadgeWidth(badge.text), kBadgeHeight);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel outline inside the box and on whole pixels.
    path.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kBadgeHeight / 2, kBadgeHeight / 2);
    if (badge.overflow) {
      painter->setPen(theme::border());
      painter->setBrush(Qt::NoBrush);
    } else {
      painter->setPen(Qt::NoPen);
      painter->setBrush(theme::surfaceContainer());
    }
    painter->drawPath(path);
    painter->setPen(theme::onSurface());
    painter->drawText(box, Qt::AlignCenter, badge.text);
    x = box.right() + kBadgeGap;
  }
  painter->restore();
}

}  // namespace

QFont statBadgeFont() { return theme::textFont(12, 600); }

double statBadgeWidth(const QString& text) {
  return QFontMetricsF(statBadgeFont()).horizontalAdvance(text) + 2 * kInnerSpace;
}

// Builds a badge for each used slot first, then cuts the list. The "+N" badge is measured for the
// count it would show, since "+10" is wider than "+9".
std::vector<StatBadge> fitStatBadges(const StatSlots& statIds, const StatSlots& bonuses, double width,
                                     const std::function<double(const QString&)>& badgeWidth) {
  std::vector<StatBadge> badges;
  std::vector<double> widths;
  for (const auto& [type, bonus] : statEntries(statIds, bonuses)) {
    badges.push_back({QString::fromStdString(statTypeLabel(type)) + QStringLiteral("(") + QString::number(bonus) +
                      QStringLiteral(")")});
    widths.push_back(badgeWidth(badges.back().text));
  }
  const std::size_t used = badges.size();
  const auto shown = static_cast<std::size_t>(
      fittingBadgeCount(widths, [&](int hidden) { return badgeWidth(overflowText(std::size_t(hidden))); }, width));
  // With 5 used slots and 3 shown, two badges are dropped and "+2" is appended. When all of them
  // fit there is no overflow badge.
  if (shown < used) {
    badges.resize(shown);
    badges.push_back({overflowText(used - shown), true});
  }
  return badges;
}

ZelkTableCell statBadgeCell(const BriefScalingStatDistributionEntity& row) {
  const StatSlots statIds = row.statIds();
  const StatSlots bonuses = row.bonuses();
  if (statEntries(statIds, bonuses).empty()) return ZelkTableCell::ofText(QStringLiteral("-"));
  ZelkTableCell cell;
  // The slots are captured by value because painting happens after this function has returned and
  // its locals are gone.
  cell.paint = [statIds, bonuses](QPainter* painter, const QRect& rect) {
    paintBadges(painter, rect, fitStatBadges(statIds, bonuses, rect.width()));
  };
  return cell;
}

}  // namespace zelk
