#include "widget/zelk_shad_select.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>

#include <algorithm>

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/zelk_wheel_guard.hpp"

namespace zelk {

ZelkSelectBase::ZelkSelectBase(const QString& placeholder, bool enabled, std::optional<int> maxHeight,
                               QWidget* parent)
    : QComboBox(parent) {
  setPlaceholderText(placeholder);
  setEnabled(enabled);
  setCursor(Qt::PointingHandCursor);
  guardWheel(this);
  setMinimumHeight(36);
  // Sized by the form's columns rather than by its longest option, so a select with long option names does not
  // squeeze the inputs beside it; the open list is widened to its names instead (showPopup).
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(4);
  // The least width is four characters beside the drop-down (padding, border
  // and the 24 px arrow of the style below), not the placeholder: a long
  // placeholder is cut rather than widening every column of its form. The
  // characters are the options' own, Chinese ones, twice as wide as Latin.
  setMinimumWidth(4 * fontMetrics().horizontalAdvance(QChar(0x4E2D)) + 2 * 8 + 2 + 24 + 8);
  // Focused, it is outlined as the kit's inputs are, so the keyboard's place shows.
  setStyleSheet(QStringLiteral("QComboBox{background:%1;border:1px solid %2;border-radius:6px;padding:0 8px;"
                               "color:%3;}QComboBox:focus{border:1px solid %6;}"
                               "QComboBox:disabled{background:%4;color:%5;}"
                               "QComboBox::drop-down{border:none;width:24px;}")
                    .arg(theme::css(theme::surface()), theme::css(theme::border()), theme::css(theme::onSurface()),
                         theme::css(theme::muted()), theme::css(theme::mutedForeground()),
                         theme::css(theme::outline())));
  if (maxHeight) setMaxVisibleItems(std::max(1, *maxHeight / 32));
}

void ZelkSelectBase::setLabels(QStringList labels) {
  auto* model = new QStringListModel(std::move(labels), this);
  const QPointer<QAbstractItemModel> previous = this->model();
  setModel(model);
  // Whether setModel drops a model it parents differs between releases.
  if (previous && previous->parent() == this) delete previous.data();
}

void ZelkSelectBase::showPopup() {
  // Measured only when opened: a form holds many selects, most never opened.
  if (view()) {
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(std::max(width(), widest + 40));
  }
  QComboBox::showPopup();
}

void ZelkSelectBase::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  QPainter p(this);
  p.setPen(isEnabled() ? theme::outline() : theme::disabled());
  const char32_t chevron = ZelkIcons::codePointOf(QStringLiteral("chevronDown")).value_or(U'\u25BE');
  p.setFont(ZelkIcons::available() ? ZelkIcons::font(14) : theme::textFont(12));
  p.drawText(QRect(width() - 28, 0, 24, height()), Qt::AlignCenter, ZelkIcons::glyphText(chevron));
}

}  // namespace zelk
