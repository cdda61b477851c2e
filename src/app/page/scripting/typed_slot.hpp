// One form cell whose label and control follow a type chosen elsewhere in the
// form (a script parameter, a condition value, a source column). The cell is
// rebuilt only when its description changes, so typing into it or into a
// neighbour never takes the focus away. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "constant/integer_field_spec.hpp"
#include "widget/zelk_integer_field_row.hpp"

class QVBoxLayout;

namespace zelk {

class TypedSlot final : public QWidget {
 public:
  explicit TypedSlot(QWidget* parent = nullptr);

  // Shows what `build` makes, unless the shown content has that signature.
  void present(const QString& signature, const std::function<QWidget*()>& build);
  QWidget* content() const { return content_; }
  const QString& signature() const { return signature_; }

 private:
  QVBoxLayout* layout_ = nullptr;
  QWidget* content_ = nullptr;
  QString signature_;
  bool shown_ = false;
};

// What tells two descriptions apart on screen: kind, label, use, options,
// flag items and the referenced table.
template <class R>
QString integerFieldSpecSignature(const IntegerFieldSpec<R>& spec) {
  QString out = QString::number(int(integerFieldEditorOf(spec))) + u'|' + integerFieldSpecLabel(spec) + u'|' +
                (integerFieldSpecUsed(spec) ? u'1' : u'0');
  if (const auto* select = std::get_if<IntegerSelectFieldSpec>(&spec)) {
    for (const auto& [value, text] : select->options) out += u'|' + QString::number(value) + u'=' + text;
  } else if (const auto* flags = std::get_if<IntegerFlagsFieldSpec>(&spec)) {
    for (const auto& item : flags->items) out += u'|' + QString::number(item.value) + u'=' + item.name;
  } else if (const auto* reference = std::get_if<IntegerReferenceFieldSpec<R>>(&spec)) {
    out += u'|' + QString::number(int(reference->reference));
  }
  return out;
}

// Presents the labelled editor of a typed integer column in `slot`.
template <class R>
void presentIntegerField(TypedSlot& slot, const IntegerFieldSpec<R>& spec, IntFieldControllerGroup& group,
                         const ReferencePickerFactory<R>& pickers, const QString& placeholder) {
  group.configure(integerFieldEditorOf(spec));
  slot.present(integerFieldSpecSignature(spec), [&] {
    return new ZelkFormItem(integerFieldSpecLabel(spec), makeIntegerFieldControl(spec, group, pickers, placeholder));
  });
}

}  // namespace zelk
