/*
 * Binds line edits to string controllers through bindLineEdit, which carries text both ways. The
 * nullable input adds a check box whose state travels separately: a toggle calls setNull on the
 * controller, and the controller's change signal calls sync, which updates the box and locks or
 * unlocks the text.
 */
#include "widget/zelk_string_input.hpp"

#include "widget/zelk_readonly_input.hpp"
#include "widget/zelk_theme.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace zelk {

ZelkStringInput::ZelkStringInput(StringFieldController& controller, const QString& placeholder, bool obscureText,
                                 QWidget* parent)
    : QLineEdit(parent) {
  setPlaceholderText(placeholder);
  if (obscureText) {
    setEchoMode(QLineEdit::Password);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
  }
  bindLineEdit(this, controller.editingController());
}

ZelkNullableStringInput::ZelkNullableStringInput(NullableStringFieldController& controller,
                                                 const QString& placeholder, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  input_ = new QLineEdit(this);
  input_->setPlaceholderText(placeholder);
  bindLineEdit(input_, controller.editingController());
  nullBox_ = new QCheckBox(this);
  nullBox_->setCursor(Qt::PointingHandCursor);
  row->addWidget(input_, 1);
  row->addWidget(nullBox_);
  row->addWidget(new QLabel(QStringLiteral("NULL"), this));
  // The controller is held by reference and used on every toggle, so it must outlive this widget.
  connect(nullBox_, &QCheckBox::toggled, this, [this](bool checked) { controller_.setNull(checked); });
  connect(&controller.isNull(), &ChangeNotifier::changed, this, [this] { sync(); });
  sync();
}

void ZelkNullableStringInput::sync() {
  const bool isNull = controller_.isNull().value();
  // Setting the box emits toggled, which calls setNull again; the comparison keeps a box that
  // already agrees from being touched.
  if (nullBox_->isChecked() != isNull) nullBox_->setChecked(isNull);
  // The text stays visible but locked while the value is NULL.
  ZelkReadonlyInput::resolve(isNull).apply(input_);
}

}  // namespace zelk
