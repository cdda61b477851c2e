// The shared read-only look of inputs: muted text on a muted background, the
// "forbidden" cursor and no caret. An editable input keeps its normal look.
#pragma once

#include <Qt>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace zelk {

struct ZelkReadonlyInput {
  bool readOnly = false;
  std::optional<Qt::CursorShape> cursor;
  std::optional<bool> showCursor;

  static ZelkReadonlyInput resolve(bool readOnly);
  // Applies the look and behaviour to an input.
  void apply(QLineEdit* input) const;
  void apply(QPlainTextEdit* area) const;
};

// Binds an input to a text holder both ways; the binding ends with either.
class TextEditingController;
void bindLineEdit(QLineEdit* input, TextEditingController& controller);

}  // namespace zelk
