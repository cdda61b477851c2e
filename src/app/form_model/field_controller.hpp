// Field controllers: the form state of every list filter and detail form.
// A view model owns one controller per column; the input widgets bind to the
// controller, never to the record. `init` pushes a column value in, `collect`
// parses the typed text back out (and is where bad input is rejected).
// Plain objects for the UI thread; no widget is needed to use or test them.
#pragma once

#include "constant/integer_field_spec.hpp"
#include "form_model/change_notifier.hpp"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace zelk {

class FieldControllerBase {
 public:
  virtual ~FieldControllerBase() = default;
  virtual ListenerId addListener(std::function<void()> callback) = 0;
  virtual void removeListener(ListenerId id) = 0;
  virtual void dispose() = 0;
};

template <class T>
class FieldController : public FieldControllerBase {
 public:
  using ValueType = T;
  virtual void init(const T& value) = 0;
  virtual T collect() const = 0;
};

template <class T>
class TextBackedFieldController : public FieldController<T> {
 public:
  void init(const T& value) override { editingController_.setText(format(value)); }
  // The text goes to `parse` as typed (not trimmed here).
  T collect() const override { return parse(editingController_.text()); }
  ListenerId addListener(std::function<void()> callback) override {
    return editingController_.addListener(std::move(callback));
  }
  void removeListener(ListenerId id) override { editingController_.removeListener(id); }
  void dispose() override { editingController_.dispose(); }

  TextEditingController& editingController() { return editingController_; }
  const TextEditingController& editingController() const { return editingController_; }

  virtual QString format(const T& value) const = 0;
  virtual T parse(const QString& text) const = 0;

 private:
  TextEditingController editingController_;
};

// The controller kind that ZelkNumberInput accepts.
template <class T>
class NumberFieldController : public TextBackedFieldController<T> {};

class IntFieldController final : public NumberFieldController<qint64> {
 public:
  QString format(const qint64& value) const override;
  qint64 parse(const QString& text) const override;
};

// How a real's column keeps it: a FLOAT column keeps the float a text rounds
// to, so its field reads a text as a float (the double nearest the text may
// round to another float, or lie above the largest one, 3.4028235e+38).
enum class RealPrecision { doublePrecision, singlePrecision };

// A real that reads back what was filled in, bit for bit, while its text is
// as shown (formatReal's): the text of a FLOAT widened to double reads as
// another double, so a value the user did not edit would otherwise count as
// changed and be written.
class DoubleFieldController final : public NumberFieldController<double> {
 public:
  explicit DoubleFieldController(RealPrecision precision = RealPrecision::doublePrecision) : precision_(precision) {}

  void init(const double& value) override;
  // Empty text for a NULL; collect reads what is typed there.
  void clear();
  double collect() const override;
  // Nothing filled in, or the text changed since.
  bool edited() const;

  QString format(const double& value) const override;
  // A FLOAT column's text as the float it rounds to (widened), a DOUBLE's as
  // the nearest double.
  double parse(const QString& text) const override;
  RealPrecision precision() const { return precision_; }

 private:
  RealPrecision precision_;
  std::optional<double> filled_;
  QString filledText_;
};

class FlagFieldController final : public TextBackedFieldController<qint64> {
 public:
  QString format(const qint64& value) const override { return formatFlagValue(value); }
  qint64 parse(const QString& text) const override { return parseFlagValue(text); }

  // "7 (0x00000007)": decimal, then at least eight upper-case hex digits.
  static QString formatFlagValue(qint64 value);
  // The first piece before a single space, read as an integer.
  static qint64 parseFlagValue(const QString& text);
  // "0x" form of a mask as the flag picker's value column shows it.
  static QString hexDigits(qint64 value);
};

class StringFieldController final : public TextBackedFieldController<QString> {
 public:
  QString format(const QString& value) const override { return value; }
  QString parse(const QString& text) const override { return text; }
};

class NullableStringFieldController final : public TextBackedFieldController<std::optional<QString>> {
 public:
  void init(const std::optional<QString>& value) override;
  std::optional<QString> collect() const override;
  // The text stays, so clearing the flag brings the old text back.
  void setNull(bool isNull) { isNull_.setValue(isNull); }
  ValueNotifier<bool>& isNull() { return isNull_; }
  const ValueNotifier<bool>& isNull() const { return isNull_; }

  ListenerId addListener(std::function<void()> callback) override;
  void removeListener(ListenerId id) override;
  void dispose() override;

  QString format(const std::optional<QString>& value) const override { return value.value_or(QString()); }
  std::optional<QString> parse(const QString& text) const override { return text; }

 private:
  struct Pair {
    ListenerId text;
    ListenerId flag;
  };
  ValueNotifier<bool> isNull_{false};
  std::vector<std::pair<ListenerId, Pair>> pairs_;
  ListenerId nextId_ = 1;
};

template <class T>
class SelectFieldController final : public FieldController<T> {
 public:
  explicit SelectFieldController(T defaultValue) : defaultValue_(std::move(defaultValue)) {}

  void init(const T& value) override { selection_.setValues(QList<T>{value}); }
  T collect() const override {
    return selection_.values().isEmpty() ? defaultValue_ : selection_.values().first();
  }
  ListenerId addListener(std::function<void()> callback) override {
    return selection_.addListener(std::move(callback));
  }
  void removeListener(ListenerId id) override { selection_.removeListener(id); }
  void dispose() override { selection_.dispose(); }

  SelectionController<T>& selection() { return selection_; }
  const SelectionController<T>& selection() const { return selection_; }
  const T& defaultValue() const { return defaultValue_; }

 private:
  T defaultValue_;
  SelectionController<T> selection_;
};

// One integer shown by a number, reference, select or flag editor. The
// editors are kept in step: a good value typed in one shows in the others;
// half-typed text changes nothing until it reads as an integer.
class IntFieldControllerGroup final : public FieldController<qint64> {
 public:
  IntFieldControllerGroup();

  void init(const qint64& value) override;
  qint64 collect() const override;
  ListenerId addListener(std::function<void()> callback) override;
  void removeListener(ListenerId id) override;
  void dispose() override;

  void configure(IntegerFieldEditor editor);

  IntFieldController& numberController() { return numberController_; }
  SelectFieldController<qint64>& selectController() { return selectController_; }
  FlagFieldController& flagController() { return flagController_; }
  IntegerFieldEditor editor() const { return editor_; }
  qint64 lastValue() const { return lastValue_; }

 private:
  void setAll(qint64 value);
  void onNumberChanged();
  void onSelectChanged();
  void onFlagChanged();
  void syncFromValue(qint64 value);
  void notify();

  IntFieldController numberController_;
  SelectFieldController<qint64> selectController_{0};
  FlagFieldController flagController_;
  IntegerFieldEditor editor_ = IntegerFieldEditor::number;
  qint64 lastValue_ = 0;
  bool syncing_ = false;
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace zelk
