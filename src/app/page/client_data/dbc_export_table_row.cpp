/*
 * Shows one exportable table and reports clicks on it. The constructor copies the item and settles
 * the name, warning glyph and tooltip once; resizeEvent places the check box and paintEvent draws
 * the rest around it. sizeHint, resizeEvent and paintEvent share the same margins, gap and top(),
 * so a change to one layout must be made in all three. Clicks only pass the wanted tick to
 * onChanged_; item_ keeps its old state until follow() brings the new one.
 */
#include "page/client_data/dbc_export_table_row.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "page/client_data/dbc_export_dialog_texts.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// A row's margins and the gap between its parts.
constexpr int kRowSide = 8;
constexpr int kRowTop = 6;
constexpr int kRowBottom = 6;
constexpr int kRowGap = 8;
// Widest a name may be before it is cut with an ellipsis; a shorter name takes only its own width
// in sizeHint().
constexpr int kNameWidth = 300;

}  // namespace

// The check box is the row's one child; the name, the warning and the count are drawn by the row. Each label a
// widget, a list of sixty tables was some 250 widgets to make, style and lay out before it showed.
DbcExportTableRow::DbcExportTableRow(const DbcExportItem& item, std::function<void(bool)> onChanged, bool ruled,
                                     QWidget* parent)
    : QWidget(parent),
      item_(item),
      onChanged_(std::move(onChanged)),
      ruled_(ruled),
      nameFont_(theme::textFont(14)),
      countFont_(theme::textFont(13)) {
  check_ = new QCheckBox(this);
  check_->setChecked(item_.selected);
  check_->setEnabled(item_.canSelect());
  // Listens to clicked, not toggled: setChecked() in follow() emits no clicked, so an update from
  // outside is not reported back as a user's choice.
  connect(check_, &QCheckBox::clicked, this, [this](bool checked) {
    if (onChanged_) onChanged_(checked);
  });
  if (item_.countError) warning_ = ZelkIcons::codePointOf(dbc_export_text::kIconWarning);
  // Without the icon font the glyph is measured and drawn in the text font. If the icon name has
  // no code point, warning_ stays empty and a failed count shows only by its colour and the
  // tooltip.
  if (warning_) warningFont_ = ZelkIcons::available() ? ZelkIcons::font(14) : theme::textFont(14);
  name_ = QFontMetrics(nameFont_).elidedText(item_.dbcFileName(), Qt::ElideRight, kNameWidth);
  if (item_.countError) setToolTip(*item_.countError);
  setEnabled(item_.canSelect());
  if (item_.canSelect()) setCursor(Qt::PointingHandCursor);
}

QString DbcExportTableRow::countText() const { return item_.recordCountLabel(); }

// The rule takes one pixel above the normal margin, so content starts at 7 in a ruled row and at 6
// otherwise.
int DbcExportTableRow::top() const { return kRowTop + (ruled_ ? 1 : 0); }

int DbcExportTableRow::warningWidth() const {
  return warning_ ? QFontMetrics(warningFont_).horizontalAdvance(ZelkIcons::glyphText(*warning_)) : 0;
}

// Adds up the parts in the order paintEvent() places them. With a check box of 16, a name of 100
// and a count of 40 the width is 8+16+8+100+8+40+8 = 188; a warning 14 wide adds 14+8, giving 210.
QSize DbcExportTableRow::sizeHint() const {
  const QSize check = check_->sizeHint();
  const QFontMetrics name(nameFont_);
  const QFontMetrics count(countFont_);
  int line = std::max({check.height(), name.height(), count.height()});
  if (warning_) line = std::max(line, QFontMetrics(warningFont_).height());
  int width = kRowSide + check.width() + kRowGap + name.horizontalAdvance(name_) + kRowGap +
              count.horizontalAdvance(countText()) + kRowSide;
  if (warning_) width += warningWidth() + kRowGap;
  return {width, top() + line + kRowBottom};
}

QSize DbcExportTableRow::minimumSizeHint() const { return sizeHint(); }

void DbcExportTableRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize check = check_->sizeHint();
  const int inner = height() - top() - kRowBottom;
  // Centres the box between the margins: in a ruled row 33 high, inner is 33-7-6 = 20, so a box 16
  // high sits at y = 7+2 = 9.
  check_->setGeometry(kRowSide, top() + (inner - check.height()) / 2, check.width(), check.height());
}

bool DbcExportTableRow::follow(const DbcExportItem& item) {
  // Gives the new item the current tick before comparing, so a difference in anything else returns
  // false and leaves the row untouched. The name, warning and tooltip are not recomputed here,
  // which is why other changes are refused.
  if (item.copyWith(item_.selected) != item_) return false;
  item_ = item;
  check_->setChecked(item_.selected);
  return true;
}

void DbcExportTableRow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  // The rule over every row but the first, in the pixel above its content.
  if (ruled_) painter.fillRect(QRect(0, 0, width(), 1), theme::border());
  const QRect line(0, top(), width(), height() - top() - kRowBottom);
  const bool selectable = item_.canSelect();
  const QString count = countText();
  const int countWidth = QFontMetrics(countFont_).horizontalAdvance(count);
  // right is the left edge of what has been placed so far; it moves left past the warning, and the
  // name gets what remains. At width 210 with the parts measured for sizeHint(), it goes from 162
  // to 140, and room is 140-8-32 = 100.
  int right = width() - kRowSide - countWidth;
  painter.setFont(countFont_);
  // A failed count is a fault to see; a table never imported only says so.
  painter.setPen(item_.countError ? theme::destructive() : theme::mutedForeground());
  painter.drawText(QRect(right, line.top(), countWidth, line.height()), Qt::AlignRight | Qt::AlignVCenter, count);
  if (warning_) {
    const int w = warningWidth();
    right -= kRowGap + w;
    painter.setFont(warningFont_);
    painter.setPen(theme::destructive());
    painter.drawText(QRect(right, line.top(), w, line.height()), Qt::AlignCenter, ZelkIcons::glyphText(*warning_));
  }
  const int left = kRowSide + check_->sizeHint().width() + kRowGap;
  const int room = right - kRowGap - left;
  // A row too narrow for any of the name still shows its count and warning.
  if (room <= 0) return;
  painter.setFont(nameFont_);
  painter.setPen(selectable ? theme::onSurface() : theme::disabled());
  // name_ is already cut to kNameWidth; this second cut fits it to a row narrower than its size
  // hint.
  painter.drawText(QRect(left, line.top(), room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(nameFont_).elidedText(name_, Qt::ElideRight, room));
}

void DbcExportTableRow::mouseReleaseEvent(QMouseEvent* event) {
  // A click on the check box is handled by that child, so this covers the rest of the row. It asks
  // for the opposite of item_.selected without changing it: an unticked row reports true.
  if (event->button() == Qt::LeftButton && item_.canSelect() && onChanged_) onChanged_(!item_.selected);
  QWidget::mouseReleaseEvent(event);
}

}  // namespace zelk
