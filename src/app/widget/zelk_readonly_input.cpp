#include "widget/zelk_readonly_input.hpp"

#include "widget/form/change_notifier.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QStyle>

namespace zelk {

namespace {

// Styled by the application's sheet (its zelkInput rules), unless the input
// brings a sheet of its own.
void markInput(QLineEdit* input) {
  if (input->styleSheet().isEmpty()) input->setProperty("zelkInput", true);
}

}  // namespace

ZelkReadonlyInput ZelkReadonlyInput::resolve(bool readOnly) {
  if (!readOnly) return {};
  return {true, Qt::ForbiddenCursor, false};
}

void ZelkReadonlyInput::apply(QLineEdit* input) const {
  input->setReadOnly(readOnly);
  input->setProperty("zelkReadOnly", readOnly);
  markInput(input);
  // An input not polished yet takes the property when it is.
  if (input->testAttribute(Qt::WA_WState_Polished)) {
    input->style()->unpolish(input);
    input->style()->polish(input);
  }
  if (readOnly && cursor) {
    input->setCursor(*cursor);
  } else {
    input->setCursor(Qt::IBeamCursor);
  }
  input->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void bindLineEdit(QLineEdit* input, TextEditingController& controller) {
  markInput(input);
  input->setText(controller.text());
  QPointer<TextEditingController> source(&controller);
  QObject::connect(input, &QLineEdit::textChanged, &controller, [source](const QString& text) {
    if (source && source->text() != text) source->setText(text);
  });
  QObject::connect(&controller, &ChangeNotifier::changed, input, [input, source] {
    if (source && input->text() != source->text()) input->setText(source->text());
  });
}

}  // namespace zelk
