#include "widget/zelk_readonly_input.hpp"

#include "widget/form/change_notifier.hpp"
#include "widget/zelk_theme.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QStyle>

namespace zelk {

ZelkReadonlyInput ZelkReadonlyInput::resolve(bool readOnly) {
  if (!readOnly) return {};
  return {true, Qt::ForbiddenCursor, false};
}

void ZelkReadonlyInput::apply(QLineEdit* input) const {
  input->setReadOnly(readOnly);
  input->setProperty("zelkReadOnly", readOnly);
  if (input->styleSheet().isEmpty()) input->setStyleSheet(theme::inputStyle());
  input->style()->unpolish(input);
  input->style()->polish(input);
  if (readOnly && cursor) {
    input->setCursor(*cursor);
  } else {
    input->setCursor(Qt::IBeamCursor);
  }
  input->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void bindLineEdit(QLineEdit* input, TextEditingController& controller) {
  if (input->styleSheet().isEmpty()) input->setStyleSheet(theme::inputStyle());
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
