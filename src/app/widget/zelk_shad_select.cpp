#include "widget/zelk_shad_select.hpp"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/zelk_wheel_guard.hpp"

namespace zelk {

namespace {

constexpr int kMinimumContentsLength = 4;

}  // namespace

ZelkSelectBase::ZelkSelectBase(const QString& placeholder, bool enabled, std::optional<int> maxHeight,
                               QWidget* parent)
    : QComboBox(parent) {
  setPlaceholderText(placeholder);
  setEnabled(enabled);
  setCursor(Qt::PointingHandCursor);
  guardWheel(this);
  setMinimumHeight(36);
  // Sized by the form's columns rather than by its longest option, so a select with long option names does not
  // squeeze the inputs beside it; the open list is widened to its names instead (showPopup). The size is the one
  // AdjustToMinimumContentsLengthWithIcon gives, worked out in sizeHint: setting that policy makes the combo box
  // build its popup (a list view in a frame) at once, most of the cost of a select, and most are never opened.
  setMinimumContentsLength(kMinimumContentsLength);
  // The least width is four characters beside the drop-down (padding, border
  // and the 24 px arrow of the style below), not the placeholder: a long
  // placeholder is cut rather than widening every column of its form. The
  // characters are the options' own, Chinese ones, twice as wide as Latin.
  setMinimumWidth(4 * fontMetrics().horizontalAdvance(QChar(0x4E2D)) + 2 * 8 + 2 + 24 + 8);
  // Styled by the application's sheet (its zelkSelect rules): a form holds
  // dozens of selects, and a sheet of each one's own costs a parse and a
  // polish per select on every open of the form.
  setProperty("zelkSelect", true);
  if (maxHeight) setMaxVisibleItems(std::max(1, *maxHeight / 32));
}

void ZelkSelectBase::setLabels(QStringList labels) {
  optionCount_ = int(labels.size());
  auto* model = new QStringListModel(std::move(labels), this);
  const QPointer<QAbstractItemModel> previous = this->model();
  setModel(model);
  // Whether setModel drops a model it parents differs between releases.
  if (previous && previous->parent() == this) delete previous.data();
}

void ZelkSelectBase::standInAdded() {
  if (!popupBuilt_) return;
  if (auto* list = qobject_cast<QListView*>(view())) list->setRowHidden(count() - 1, true);
}

void ZelkSelectBase::showPopup() {
  popupBuilt_ = true;
  if (auto* list = qobject_cast<QListView*>(view())) {
    for (int row = optionCount_; row < count(); ++row) list->setRowHidden(row, true);
  }
  // Measured only when opened: a form holds many selects, most never opened.
  if (view()) {
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(std::max(width(), widest + 40));
  }
  QComboBox::showPopup();
}

// QComboBox's own hint under AdjustToMinimumContentsLengthWithIcon, which is the same for its minimum: the
// characters' width with an icon's room beside them, no narrower than the placeholder, one line high (an icon's
// height at least), then the style's frame and arrow around that. The options play no part in it.
QSize ZelkSelectBase::sizeHint() const {
  if (hint_.isValid()) return hint_;
  const QFontMetrics& metrics = fontMetrics();
  const QSize icon = iconSize();
  QSize contents(kMinimumContentsLength * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4, 0);
  if (!placeholderText().isEmpty()) {
    contents.setWidth(std::max(contents.width(), metrics.boundingRect(placeholderText()).width()));
  }
  contents.setHeight(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
  contents.setHeight(std::max(contents.height(), icon.height() + 2));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  hint_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
  return hint_;
}

QSize ZelkSelectBase::minimumSizeHint() const { return sizeHint(); }

// What the combo box measures again on these, so does the hint.
void ZelkSelectBase::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
      hint_ = QSize();
      updateGeometry();
      break;
    default:
      break;
  }
  QComboBox::changeEvent(event);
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
