// One-line input of an int or double field. Only digits and "-" get through
// while typing, for doubles also "." and an exponent ("e", "E", "+"): the
// forms show 3.4028235e+38 and 1e-45 so, and the input must keep the text it
// is given. The controller's collect rejects what is still not a number.
#pragma once

#include "form_model/field_controller.hpp"

#include <QLineEdit>
#include <QValidator>

namespace zelk {

// Drops every character outside the allowed set instead of refusing the edit,
// so a pasted "1,000" keeps its digits; an edit that inserts nothing allowed
// (a letter typed over a selection) is refused whole and the text stays.
// One per input: it compares each edit with the text before it.
class CharacterFilter final : public QValidator {
 public:
  CharacterFilter(bool allowReal, QObject* parent) : QValidator(parent), allowReal_(allowReal) {}
  State validate(QString& input, int& pos) const override;
  // The text the next edit starts from.
  void setPrevious(const QString& text) { previous_ = text; }

 private:
  bool allowed(QChar c) const;

  bool allowReal_;
  QString previous_;
};

class ZelkNumberInput : public QLineEdit {
 public:
  ZelkNumberInput(IntFieldController& controller, const QString& placeholder = {}, bool readOnly = false,
                  QWidget* parent = nullptr);
  ZelkNumberInput(DoubleFieldController& controller, const QString& placeholder = {}, bool readOnly = false,
                  QWidget* parent = nullptr);

 private:
  void setUp(TextEditingController& text, bool allowReal, const QString& placeholder, bool readOnly);
};

}  // namespace zelk
