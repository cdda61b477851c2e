// One-line text inputs bound to string controllers: a plain one (optionally
// obscured for secrets) and one with a "NULL" box for nullable columns.
#pragma once

#include "form_model/field_controller.hpp"

#include <QLineEdit>
#include <QWidget>

class QCheckBox;

namespace zelk {

class ZelkStringInput : public QLineEdit {
 public:
  ZelkStringInput(StringFieldController& controller, const QString& placeholder, bool obscureText = false,
                  QWidget* parent = nullptr);
};

class ZelkNullableStringInput : public QWidget {
 public:
  ZelkNullableStringInput(NullableStringFieldController& controller, const QString& placeholder,
                          QWidget* parent = nullptr);
  QLineEdit* input() const { return input_; }
  QCheckBox* nullBox() const { return nullBox_; }

 private:
  void sync();

  NullableStringFieldController& controller_;
  QLineEdit* input_;
  QCheckBox* nullBox_;
};

}  // namespace zelk
