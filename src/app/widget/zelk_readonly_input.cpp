#include "widget/zelk_readonly_input.hpp"

#include "form_model/change_notifier.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>

namespace zelk {

namespace {

// Styled by the application's sheet (its zelkInput rules), unless the input
// brings a sheet of its own.
void markInput(QLineEdit* input) {
  if (input->styleSheet().isEmpty()) input->setProperty("zelkInput", true);
}

// A value that comes from the record shows from its start, as it is read; QLineEdit would scroll a long one to its
// end. Typing keeps its cursor.
void showText(QLineEdit* input, const QString& text) {
  input->setText(text);
  if (!input->hasFocus()) input->setCursorPosition(0);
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

void ZelkReadonlyInput::apply(QPlainTextEdit* area) const {
  area->setReadOnly(readOnly);
  area->setProperty("zelkReadOnly", readOnly);
  if (area->styleSheet().isEmpty()) area->setProperty("zelkInput", true);
  if (area->testAttribute(Qt::WA_WState_Polished)) {
    area->style()->unpolish(area);
    area->style()->polish(area);
  }
  // The text stays selectable; the caret goes with the edit.
  area->setTextInteractionFlags(readOnly ? Qt::TextSelectableByMouse : Qt::TextEditorInteraction);
  area->viewport()->setCursor(readOnly && cursor ? *cursor : Qt::IBeamCursor);
  area->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void bindLineEdit(QLineEdit* input, TextEditingController& controller) {
  markInput(input);
  showText(input, controller.text());
  QPointer<TextEditingController> source(&controller);
  QObject::connect(input, &QLineEdit::textChanged, &controller, [source](const QString& text) {
    if (source && source->text() != text) source->setText(text);
  });
  QObject::connect(&controller, &ChangeNotifier::changed, input, [input, source] {
    if (source && input->text() != source->text()) showText(input, source->text());
  });
}

}  // namespace zelk
