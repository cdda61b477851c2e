// The button row below a detail form. UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>

#include <functional>

class QPushButton;

namespace zelk {

// "保存" (primary, disabled while busy) and "取消" below a detail form. Enter
// presses the focused one; a save started from 保存 keeps the focus there.
class ZelkFormButtons final : public QWidget {
 public:
  ZelkFormButtons(QProperty<bool>& busy, std::function<void()> onSave, std::function<void()> onCancel,
                  QWidget* parent = nullptr);
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void setSaveEnabled(bool enabled);

  QPushButton* save_;
  QPushButton* cancel_;
  bool focusHeld_ = false;  // the row holds the focus 保存 had when it was disabled
  QPropertyNotifier busyNotifier_;
};

}  // namespace zelk
