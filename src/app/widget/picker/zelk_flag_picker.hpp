// Bit-mask columns: a read-only field showing the mask as "5 (0x00000005)"
// that opens a table of the named bits with a checkbox each. The dialog
// works on all 64 bits and returns the new mask, or nothing.
#pragma once

#include "constant/flag_item.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "form_model/field_controller.hpp"
#include "widget/zelk_data_table.hpp"

#include <QLineEdit>
#include <QPointer>

#include <optional>
#include <vector>

class QPushButton;
class QToolButton;

namespace zelk {

class FlagPickerDialog final : public ZelkDialog {
 public:
  FlagPickerDialog(QWidget* context, const QString& title, std::vector<FlagItem> items, qint64 initialValue);

  qint64 currentValue() const { return currentValue_; }
  QString displayValue() const;
  int selectedCount() const;
  QString descriptionText() const;
  void toggleFlag(qint64 mask);
  void selectAll();
  void selectNone();

  ZelkDataTable<FlagItem>* table() const { return table_; }
  QPushButton* selectButton() const { return selectButton_; }
  QPushButton* confirmButton() const { return confirmButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

 private:
  void redraw();

  std::vector<FlagItem> items_;
  qint64 currentValue_;
  ZelkDataTable<FlagItem>* table_ = nullptr;
  QPushButton* selectButton_ = nullptr;
  QPushButton* confirmButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

class ZelkFlagPicker final : public QLineEdit {
 public:
  ZelkFlagPicker(FlagFieldController& controller, std::vector<FlagItem> items, const QString& title,
                 const QString& placeholder = {}, QWidget* parent = nullptr);

  // The mask in the field: its first space-separated piece.
  qint64 currentValue() const { return controller_.collect(); }
  void openDialog();
  QToolButton* button() const { return button_; }
  FlagPickerDialog* openDialogWidget() const { return dialog_; }
  // Never narrower than its whole text (or placeholder) beside the button,
  // following each new value; off by default, where a column sets the width.
  void setFitsText(bool fits);
  bool fitsText() const { return fitsText_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  FlagFieldController& controller_;
  std::vector<FlagItem> items_;
  QString title_;
  QToolButton* button_ = nullptr;
  QPointer<FlagPickerDialog> dialog_;
  bool fitsText_ = false;

  int textWidth() const;
};

}  // namespace zelk
