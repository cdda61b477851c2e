// How one integer parameter of a typed form (script actions, conditions,
// game-object data fields) is edited. R is the form's enumeration of
// reference tables. A form switches its IntFieldControllerGroup to the
// editor kind of the spec it shows.
#pragma once

#include "constant/flag_item.hpp"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <variant>
#include <vector>

namespace zelk {

enum class IntegerFieldEditor { number, reference, select, flags };

inline QString toString(IntegerFieldEditor editor) {
  switch (editor) {
    case IntegerFieldEditor::number: return QStringLiteral("IntegerFieldEditor.number");
    case IntegerFieldEditor::reference: return QStringLiteral("IntegerFieldEditor.reference");
    case IntegerFieldEditor::select: return QStringLiteral("IntegerFieldEditor.select");
    case IntegerFieldEditor::flags: return QStringLiteral("IntegerFieldEditor.flags");
  }
  return {};
}

struct IntegerNumberFieldSpec {
  QString label;
  bool used = true;
};

struct IntegerSelectFieldSpec {
  QString label;
  bool used = true;
  std::vector<std::pair<qint64, QString>> options;  // in display order
};

template <class R>
struct IntegerReferenceFieldSpec {
  QString label;
  bool used = true;
  R reference;
};

struct IntegerFlagsFieldSpec {
  QString label;
  bool used = true;
  std::vector<FlagItem> items;
};

template <class R>
using IntegerFieldSpec =
    std::variant<IntegerNumberFieldSpec, IntegerSelectFieldSpec, IntegerReferenceFieldSpec<R>, IntegerFlagsFieldSpec>;

// A parameter the current type does not use.
inline IntegerNumberFieldSpec unusedIntegerFieldSpec() { return {QStringLiteral("未使用"), false}; }

template <class R>
const QString& integerFieldSpecLabel(const IntegerFieldSpec<R>& spec) {
  return std::visit([](const auto& s) -> const QString& { return s.label; }, spec);
}

template <class R>
bool integerFieldSpecUsed(const IntegerFieldSpec<R>& spec) {
  return std::visit([](const auto& s) { return s.used; }, spec);
}

template <class R>
IntegerFieldEditor integerFieldEditorOf(const IntegerFieldSpec<R>& spec) {
  if (std::holds_alternative<IntegerSelectFieldSpec>(spec)) return IntegerFieldEditor::select;
  if (std::holds_alternative<IntegerReferenceFieldSpec<R>>(spec)) return IntegerFieldEditor::reference;
  if (std::holds_alternative<IntegerNumberFieldSpec>(spec)) return IntegerFieldEditor::number;
  return IntegerFieldEditor::flags;
}

}  // namespace zelk
