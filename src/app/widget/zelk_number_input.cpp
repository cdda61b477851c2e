#include "widget/zelk_number_input.hpp"

#include "widget/zelk_readonly_input.hpp"

namespace zelk {

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
  QString kept;
  kept.reserve(input.size());
  int newPos = pos;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input.at(i);
    const bool ok = c.isDigit() ? c.unicode() < 128 : (c == QLatin1Char('-') || (allowPoint_ && c == QLatin1Char('.')));
    if (ok) {
      kept += c;
    } else if (i < pos) {
      --newPos;
    }
  }
  input = kept;
  pos = newPos;
  return Acceptable;
}

ZelkNumberInput::ZelkNumberInput(IntFieldController& controller, const QString& placeholder, bool readOnly,
                                 QWidget* parent)
    : QLineEdit(parent) {
  setUp(controller.editingController(), false, placeholder, readOnly);
}

ZelkNumberInput::ZelkNumberInput(DoubleFieldController& controller, const QString& placeholder, bool readOnly,
                                 QWidget* parent)
    : QLineEdit(parent) {
  setUp(controller.editingController(), true, placeholder, readOnly);
}

void ZelkNumberInput::setUp(TextEditingController& text, bool allowPoint, const QString& placeholder,
                            bool readOnly) {
  // One filter per kind, shared by every input of that kind.
  static CharacterFilter* const intFilter = new CharacterFilter(false, nullptr);
  static CharacterFilter* const doubleFilter = new CharacterFilter(true, nullptr);
  setValidator(allowPoint ? doubleFilter : intFilter);
  setPlaceholderText(placeholder);
  setInputMethodHints(allowPoint ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
  bindLineEdit(this, text);
  ZelkReadonlyInput::resolve(readOnly).apply(this);
}

}  // namespace zelk
