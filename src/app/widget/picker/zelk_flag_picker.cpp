/*
 * Edits an integer bit mask through a read-only line edit and a dialog that lists the flags. A
 * click on the field or its button reads the current value and opens the dialog on a copy of it.
 * Toggles change only that copy, and each change ends in redraw so that description, button label
 * and check marks agree. Confirming hands the copy back, and only then is the controller written.
 */
#include "widget/picker/zelk_flag_picker.hpp"

#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/picker/trailing_button.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_readonly_input.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/zelk_wheel_guard.hpp"
#include "infrastructure/async/background_task.hpp"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

FlagPickerDialog::FlagPickerDialog(QWidget* context, const QString& title, std::vector<FlagItem> items,
                                   qint64 initialValue)
    : items_(std::move(items)), currentValue_(initialValue) {
  setTitle(title);
  setMaximumPanelSize(zelkDialogConstraints(context));
  setPreferredPanelSize(zelkDialogConstraints(context));

  table_ = new ZelkDataTable<FlagItem>(this);
  table_->setColumns({
      {QString(), 120.0, 0,
       [this](const FlagItem& item) {
         ZelkTableCell cell;
         // Any shared bit counts as checked, so an item of 0x3 shows checked when the value is
         // 0x1. The value is read when the cell is built, not when the rows are set.
         cell.checked = (item.value & currentValue_) != 0;
         // The new check state is ignored: toggleFlag decides from the mask, so the box and a tap
         // on the row act alike.
         cell.onToggled = [this, mask = item.value](bool) { toggleFlag(mask); };
         return cell;
       }},
      {QStringLiteral("标志值"), 160.0, 0,
       [](const FlagItem& item) {
         return ZelkTableCell::ofText(QStringLiteral("0x") + FlagFieldController::hexDigits(item.value));
       }},
      {QStringLiteral("名称"), std::nullopt, 1,
       [](const FlagItem& item) { return ZelkTableCell::ofText(item.name, {}, false); }},
  });
  table_->setRows(items_);
  table_->setOnRowTap([this](const FlagItem& item) { toggleFlag(item.value); });
  contentLayout()->addWidget(table_, 1);

  selectButton_ = new QPushButton(this);
  selectButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline, true));
  selectButton_->setCursor(Qt::PointingHandCursor);
  footerLayout()->addWidget(selectButton_);
  footerLayout()->addStretch();
  cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
  cancelButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  confirmButton_ = new QPushButton(QStringLiteral("确定"), this);
  confirmButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  footerLayout()->addWidget(cancelButton_);
  footerLayout()->addWidget(confirmButton_);
  QObject::connect(selectButton_, &QPushButton::clicked, this, [this] {
    // The same comparison picks the label in redraw, so the click does what the label says. With
    // no items, 0 equals 0 and the button clears.
    if (selectedCount() == int(items_.size())) {
      selectNone();
    } else {
      selectAll();
    }
  });
  QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { dismiss(); });
  // The value travels as std::any and is read back as the qint64 that openDialog asks for.
  QObject::connect(confirmButton_, &QPushButton::clicked, this, [this] { closeWith(std::any(currentValue_)); });
  // Must come after the table and the select button exist, since redraw uses both.
  redraw();
}

QString FlagPickerDialog::displayValue() const { return FlagFieldController::formatFlagValue(currentValue_); }

// Counts items, not bits, by the same test as the check marks. With items 0x1 and 0x3, a value of
// 0x1 counts two.
int FlagPickerDialog::selectedCount() const {
  int count = 0;
  for (const FlagItem& item : items_) {
    if ((item.value & currentValue_) != 0) ++count;
  }
  return count;
}

QString FlagPickerDialog::descriptionText() const {
  return QStringLiteral("当前值: ") + displayValue() + QStringLiteral("  |  已选: ") + QString::number(selectedCount()) +
         QStringLiteral(" 项");
}

void FlagPickerDialog::toggleFlag(qint64 mask) {
  // Any shared bit clears the whole mask; otherwise the whole mask is set.
  if ((currentValue_ & mask) != 0) {
    // With value 0x5 and mask 0x6, the shared bit 0x4 leads here and leaves 0x1. A second toggle
    // then gives 0x7, so two toggles need not restore the value.
    currentValue_ &= ~mask;
  } else {
    currentValue_ |= mask;
  }
  redraw();
}

void FlagPickerDialog::selectAll() {
  // Bits that no item lists are kept.
  for (const FlagItem& item : items_) currentValue_ |= item.value;
  redraw();
}

void FlagPickerDialog::selectNone() {
  // Drops bits that no item lists as well, unlike clearing the items one by one.
  currentValue_ = 0;
  redraw();
}

void FlagPickerDialog::redraw() {
  setDescription(descriptionText());
  selectButton_->setText(selectedCount() == int(items_.size()) ? QStringLiteral("清空") : QStringLiteral("全选"));
  // The rows themselves have not changed, so a repaint is enough and the table keeps its rows.
  table_->view()->viewport()->update();
}

ZelkFlagPicker::ZelkFlagPicker(FlagFieldController& controller, std::vector<FlagItem> items, const QString& title,
                               const QString& placeholder, QWidget* parent)
    : QLineEdit(parent), controller_(controller), items_(std::move(items)), title_(title) {
  setPlaceholderText(placeholder);
  bindLineEdit(this, controller.editingController());
  setReadOnly(true);
  setCursor(Qt::PointingHandCursor);
  guardWheel(this);
  button_ = addTrailingButton(this, ZelkIcons::kFlags);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { openDialog(); });
}

// The early return keeps a repeated call with the same value from connecting twice. The connection
// outlives switching off, which is why its handler checks fitsText_ again.
void ZelkFlagPicker::setFitsText(bool fits) {
  if (fits == fitsText_) return;
  fitsText_ = fits;
  if (fits) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
      if (fitsText_) updateGeometry();
    });
  }
  updateGeometry();
}

// The width the line edit needs for its text: the text, the margins kept
// for the button, the edit's own 2 px a side and the cursor, within the
// style's frame and padding.
int ZelkFlagPicker::textWidth() const {
  // An empty field is measured by its placeholder, so that is not cut off either.
  const QString shown = text().isEmpty() ? placeholderText() : text();
  const QMargins margins = textMargins();
  // For a text 80 px wide and the 24 px right margin set by addTrailingButton, the inner width is
  // 80 + 24 + 4 + 1 = 109 px before the style adds its share.
  const QSize inner(fontMetrics().horizontalAdvance(shown) + margins.left() + margins.right() + 2 * 2 + 1,
                    fontMetrics().height());
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, this).width();
}

QSize ZelkFlagPicker::sizeHint() const {
  QSize size = QLineEdit::sizeHint();
  // The text can only widen the usual hint, never narrow it.
  if (fitsText_) size.setWidth(std::max(size.width(), textWidth()));
  return size;
}

QSize ZelkFlagPicker::minimumSizeHint() const {
  QSize size = QLineEdit::minimumSizeHint();
  // The same floor on the minimum keeps a layout from squeezing the field below its text.
  if (fitsText_) size.setWidth(std::max(size.width(), textWidth()));
  return size;
}

void ZelkFlagPicker::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // A press dragged out of the field before release opens nothing. Clicks on the button go to the
  // button itself and arrive through its clicked signal.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openDialog();
}

void ZelkFlagPicker::openDialog() {
  // One dialog at a time: dialog_ is set on opening and cleared when the result arrives.
  if (dialog_) return;
  qint64 value = 0;
  try {
    value = currentValue();
  } catch (...) {
    // The field is read-only, so only a programmatic write can leave bad text.
    DialogUtil::instance().error(kit::errorText(std::current_exception()));
    return;
  }
  // The picker may be destroyed while the dialog is open; self is then null and the continuation
  // stops before touching it.
  QPointer<ZelkFlagPicker> self(this);
  showZelkDialog<qint64>(this, [&] {
    dialog_ = new FlagPickerDialog(this, title_, items_, value);
    return dialog_;
  }).then(QCoreApplication::instance(), guardedBy(this, [self](std::optional<qint64> picked) {
            if (!self) return;
            self->dialog_ = nullptr;
            // An empty result leaves the field alone, while a confirmed 0 is still a result and is
            // written.
            if (picked) self->controller_.init(*picked);
          }));
}

}  // namespace zelk
