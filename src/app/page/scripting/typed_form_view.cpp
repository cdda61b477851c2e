/*
 * Creates the typed cells, builds the form around them and reruns the subclass's refresh when a
 * driver value changes. Saving goes through the binding, and its outcome is shown as a toast.
 */
#include "page/scripting/typed_form_view.hpp"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "page/scripting/typed_slot.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/kit_support.hpp"

namespace zelk {

// The same cell goes into slots_ and into the form, so filling the slot later changes what the
// form shows.
FormField TypedFormView::slotField(const std::string& field) {
  auto* cell = new TypedSlot;
  slots_.emplace_back(field, cell);
  return form::custom(QString(), field, [cell] { return cell; });
}

void TypedFormView::build(std::vector<FormSectionSpec> sections, FormSaveBinding binding,
                          std::initializer_list<QProperty<qint64>*> drivers) {
  // Stored before building, because the save button's callback and the failure text use them long
  // after this call returns.
  sections_ = std::move(sections);
  binding_ = std::move(binding);
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  form_ = FormBuilder::build(sections_, *binding_.form, std::nullopt, formColumn.content);
  formColumn.column->addWidget(form_.widget);
  buttons_ = addFormButtons(formColumn, *binding_.busy, [this] { persist(); });
  for (QProperty<qint64>* driver : drivers) notifiers_.push_back(driver->addNotifier([this] { refresh(); }));
  refresh();
}

TypedSlot* TypedFormView::slot(std::string_view field) const {
  for (const auto& [name, cell] : slots_) {
    if (name == field) return cell;
  }
  return nullptr;
}

QPushButton* TypedFormView::saveButton() const { return buttons_->saveButton(); }

void TypedFormView::persist() {
  QPointer<TypedFormView> self(this);
  toastWriteOutcome(
      toastContext_, binding_.persist(), {binding_.machine, binding_.line, false},
      [text = binding_.savedText] { return text; },
      [self](std::exception_ptr failure) {
        // The view may be gone when the save fails; without its sections and form, only the plain
        // error text can be given.
        if (!self) return kit::errorText(failure);
        return saveFailureText(failure, self->sections_, *self->binding_.form);
      });
}

}  // namespace zelk
