/*
 * Turns column values into editor text and back, and keeps the editors of one integer in step. A
 * real remembers the value filled in together with its text, so an untouched input returns that
 * value without parsing. In the group, a change in one editor runs its handler, which passes a
 * readable value to syncFromValue; setAll then refills all three editors while syncing_ mutes the
 * handlers, and the group's listeners are called last.
 */
#include "form_model/field_controller.hpp"

#include "form_model/int_field_group_rules.hpp"

#include <bit>
#include <cstdint>
#include <exception>
#include <limits>

#include "infrastructure/util/field_value_util.hpp"

namespace zelk {

namespace {

// The integer the text stands for, or nothing for half-typed text.
std::optional<qint64> tryParseInt(const QString& text) {
  const QString trimmed = text.trimmed();
  // Blank reads as 0, which only the flag input can reach: typedNumber turns blank text away
  // before calling this.
  if (trimmed.isEmpty()) return 0;
  try {
    return parseIntField(trimmed.toStdString());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The number typed; an emptied one is no value either (a 0 the user never
// typed would be saved without a word).
std::optional<qint64> typedNumber(const QString& text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  return tryParseInt(text);
}

}  // namespace

QString IntFieldController::format(const qint64& value) const { return QString::fromStdString(formatNum(value)); }
qint64 IntFieldController::parse(const QString& text) const { return parseIntField(text.toStdString()); }

// A FLOAT column's value reaches the form widened to double: it shows as the
// float's shortest text (33.3, not 33.29999923706055), which the column reads
// back as the same float.
QString DoubleFieldController::format(const double& value) const { return QString::fromStdString(formatReal(value)); }
double DoubleFieldController::parse(const QString& text) const {
  return precision_ == RealPrecision::singlePrecision ? parseFloatField(text.toStdString())
                                                      : parseDoubleField(text.toStdString());
}

void DoubleFieldController::init(const double& value) {
  // Both remembered values are set before the text, because setText runs listeners synchronously:
  // one that calls edited() or collect() must not compare the new text with the old filling.
  filled_ = value;
  filledText_ = format(value);
  editingController().setText(filledText_);
}

void DoubleFieldController::clear() {
  filled_.reset();
  filledText_.clear();
  editingController().setText(QString());
}

// Another spelling of the value shown ("3.4028235e38" for "3.4028235e+38",
// "1e3" for "1000") is no edit either: the value filled in is kept, bit for bit,
// rather than the nearest double of the text (above the largest float there).
bool DoubleFieldController::edited() const {
  if (!filled_) return true;
  const QString text = editingController().text();
  if (text == filledText_) return false;
  try {
    // Compared by bits, since == calls 0 and -0 equal and a change of sign alone would be lost.
    return std::bit_cast<std::uint64_t>(parse(text)) != std::bit_cast<std::uint64_t>(parse(filledText_));
  } catch (const std::exception&) {
    // Unreadable text counts as an edit, so collect goes on to parse it and the caller gets the
    // error.
    return true;
  }
}

double DoubleFieldController::collect() const {
  // With nothing filled in, edited() is true, so filled_ holds a value here.
  if (!edited()) return *filled_;
  return parse(editingController().text());
}

QString FlagFieldController::hexDigits(qint64 value) {
  // A negative mask (-1: every race) shows its bit pattern: 32 bits when it
  // fits a 32-bit column, all 64 otherwise.
  const quint64 bits = value < 0 && value >= std::numeric_limits<qint32>::min() ? quint64(quint32(qint32(value)))
                                                                                : quint64(value);
  // Padding never shortens: 7 gives 00000007, -1 gives FFFFFFFF, and -2147483649, one below the
  // 32-bit range, gives all sixteen digits, FFFFFFFF7FFFFFFF.
  return QString::number(bits, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString FlagFieldController::formatFlagValue(qint64 value) {
  return QString::number(value) + QStringLiteral(" (0x") + hexDigits(value) + QStringLiteral(")");
}

qint64 FlagFieldController::parseFlagValue(const QString& text) {
  return parseIntField(text.section(QLatin1Char(' '), 0, 0).toStdString());
}

void NullableStringFieldController::init(const std::optional<QString>& value) {
  // Flag and text notify separately: a listener may run twice for one init, the first time with
  // the new flag and still the old text.
  isNull_.setValue(!value.has_value());
  editingController().setText(value.value_or(QString()));
}

std::optional<QString> NullableStringFieldController::collect() const {
  if (isNull_.value()) return std::nullopt;
  return editingController().text();
}

ListenerId NullableStringFieldController::addListener(std::function<void()> callback) {
  const ListenerId id = nextId_++;
  // One outer id stands for two inner ones, as the text and the flag each number their listeners
  // themselves.
  pairs_.emplace_back(id, Pair{editingController().addListener(callback), isNull_.addListener(callback)});
  return id;
}

void NullableStringFieldController::removeListener(ListenerId id) {
  // The predicate also unsubscribes the pair; the outer id alone would mean nothing to the two
  // notifiers.
  std::erase_if(pairs_, [&](const auto& entry) {
    if (entry.first != id) return false;
    editingController().removeListener(entry.second.text);
    isNull_.removeListener(entry.second.flag);
    return true;
  });
}

void NullableStringFieldController::dispose() {
  isNull_.dispose();
  editingController().dispose();
  pairs_.clear();
}

IntFieldControllerGroup::IntFieldControllerGroup() {
  // Registered first, so the group's handler runs before any callback added to the same controller
  // later, which then finds the other editors already refilled.
  numberController_.addListener([this] { onNumberChanged(); });
  selectController_.addListener([this] { onSelectChanged(); });
  flagController_.addListener([this] { onFlagChanged(); });
}

void IntFieldControllerGroup::init(const qint64& value) {
  // Read before setAll overwrites it. The editors are refilled even for an equal value, which is
  // what lets revertHalfTyped restore a text.
  const qint64 previous = lastValue_;
  setAll(value);
  if (value != previous) notify();
}

qint64 IntFieldControllerGroup::collect() const {
  // Reads the active editor, not lastValue_, so half-typed text in it throws instead of giving the
  // last good value.
  switch (editor_) {
    case IntegerFieldEditor::number:
    case IntegerFieldEditor::reference: return numberController_.collect();
    case IntegerFieldEditor::select: return selectController_.collect();
    case IntegerFieldEditor::flags: return flagController_.collect();
  }
  return numberController_.collect();
}

ListenerId IntFieldControllerGroup::addListener(std::function<void()> callback) {
  const ListenerId id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(callback));
  return id;
}

void IntFieldControllerGroup::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void IntFieldControllerGroup::dispose() {
  // Drops the group's own handlers too: later edits no longer pass from one editor to the others.
  numberController_.dispose();
  selectController_.dispose();
  flagController_.dispose();
  listeners_.clear();
}

void IntFieldControllerGroup::configure(IntegerFieldEditor editor) {
  if (editor == editor_) return;
  if (editor_ == IntegerFieldEditor::number || editor_ == IntegerFieldEditor::reference) revertHalfTyped(*this);
  editor_ = editor;
}

// Blank text is put back as well, since typedNumber gives nothing for it: with a last value of 5,
// an emptied input shows 5 again.
void revertHalfTyped(IntFieldControllerGroup& group) {
  // The same value again: init notifies nobody.
  if (!typedNumber(group.numberController().editingController().text())) group.init(group.lastValue());
}

void IntFieldControllerGroup::setAll(qint64 value) {
  lastValue_ = value;
  syncing_ = true;
  // Clears the flag on every way out; if a callback threw during a refill and it stayed set, the
  // editors would stop following each other.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{syncing_};
  numberController_.init(value);
  selectController_.init(value);
  flagController_.init(value);
}

void IntFieldControllerGroup::onNumberChanged() {
  if (syncing_) return;
  if (const auto value = typedNumber(numberController_.editingController().text())) syncFromValue(*value);
}

void IntFieldControllerGroup::onSelectChanged() {
  if (syncing_) return;
  // An empty selection collects the select's default, 0 here, so it sets the group to 0.
  syncFromValue(selectController_.collect());
}

void IntFieldControllerGroup::onFlagChanged() {
  if (syncing_) return;
  const QString text = flagController_.editingController().text().trimmed();
  // Just the decimal piece counts: "12 (0x00000007)" reads as 12, and the refill turns the text
  // into "12 (0x0000000C)".
  if (const auto value = tryParseInt(text.section(QLatin1Char(' '), 0, 0))) syncFromValue(*value);
}

void IntFieldControllerGroup::syncFromValue(qint64 value) {
  // Choosing the same option again or respelling the same number ends here, so the typed text is
  // not rewritten and no listener runs.
  if (value == lastValue_) return;
  setAll(value);
  notify();
}

void IntFieldControllerGroup::notify() {
  // A callback may add or remove listeners, which could reallocate the vector under the loop; such
  // changes count from the next round on.
  const auto snapshot = listeners_;
  for (const auto& entry : snapshot) entry.second();
}

}  // namespace zelk
