/*
 * Binds a line edit to a field controller's text and filters what is typed into it. Both
 * constructors end in setUp(), which gives the input its own CharacterFilter. The filter remembers
 * the text after each change, and validate() compares the next edit with it to find what was
 * inserted. It judges single characters, not number syntax, so "1-2" passes.
 */
#include "widget/zelk_number_input.hpp"

#include "widget/zelk_readonly_input.hpp"
#include "widget/zelk_wheel_guard.hpp"

#include <algorithm>

namespace zelk {

bool CharacterFilter::allowed(QChar c) const {
  // isDigit() also accepts digits of other scripts; the limit of 128 leaves 0 to 9.
  if (c.isDigit()) return c.unicode() < 128;
  if (c == QLatin1Char('-')) return true;
  return allowReal_ && (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E') ||
                        c == QLatin1Char('+'));
}

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
  if (std::all_of(input.cbegin(), input.cend(), [this](QChar c) { return allowed(c); })) return Acceptable;
  // What the edit put in: the text between the parts it shares with the text before.
  const qsizetype common = std::min(previous_.size(), input.size());
  qsizetype head = 0;
  while (head < common && previous_.at(head) == input.at(head)) ++head;
  // Bounded by what the head left over, so that the two shared parts never overlap.
  qsizetype tail = 0;
  while (tail < common - head && previous_.at(previous_.size() - 1 - tail) == input.at(input.size() - 1 - tail)) {
    ++tail;
  }
  const QStringView inserted = QStringView(input).mid(head, input.size() - head - tail);
  // Replacing the 2 of "12" with "x" inserts just "x" and is refused. A pasted "1,000" contains
  // digits and goes on to be stripped.
  if (!inserted.isEmpty() && std::none_of(inserted.begin(), inserted.end(), [this](QChar c) { return allowed(c); })) {
    return Invalid;
  }
  QString kept;
  kept.reserve(input.size());
  int newPos = pos;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input.at(i);
    if (allowed(c)) {
      kept += c;
    } else if (i < pos) {
      // Each character dropped left of the cursor pulls it back by one: "1,000" with the cursor at
      // 5 becomes "1000" with it at 4.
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

void ZelkNumberInput::setUp(TextEditingController& text, bool allowReal, const QString& placeholder,
                            bool readOnly) {
  auto* filter = new CharacterFilter(allowReal, this);
  setValidator(filter);
  setPlaceholderText(placeholder);
  setInputMethodHints(allowReal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
  bindLineEdit(this, text);
  // The connection below reports later changes only, so the filter is handed the text the input
  // starts with.
  filter->setPrevious(this->text());
  connect(this, &QLineEdit::textChanged, filter, &CharacterFilter::setPrevious);
  guardWheel(this);
  ZelkReadonlyInput::resolve(readOnly).apply(this);
}

}  // namespace zelk
