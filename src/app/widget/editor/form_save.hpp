// The "保存" of a detail form view, written once: the view model's save and a
// toast of its outcome, a refused value named by its field's label; a save of
// unknown outcome says so in a toast that its decision takes the place of.
// Nothing of the view model is read once it has gone. UI thread only.
#pragma once

#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/kit_support.hpp"

namespace zelk {

// Saves through viewModel and toasts the outcome over context. successText
// gets the view model, null when it has gone. The sections must outlive the
// save (a form's static list).
template <class VM, class SuccessText>
void toastFormSave(QWidget* context, VM& viewModel, const std::vector<FormSectionSpec>& sections,
                   SuccessText successText) {
  QPointer<VM> guard(&viewModel);
  toastWriteOutcome(
      context, viewModel.persist(), {&viewModel, &viewModel.error, false},
      [guard, successText = std::move(successText)] { return successText(guard.data()); },
      [guard, &sections](std::exception_ptr failure) {
        if (!guard) return kit::errorText(failure);
        return saveFailureText(failure, sections, guard->form());
      });
}

// The save of a template whose key is typed in the form: "模板数据已保存",
// and "（编号 N）" when the row was stored under another key than the one typed;
// a key another record holds is named with the value typed, its field marked.
template <class VM>
void toastTemplateSave(QWidget* context, VM& viewModel, IntFieldController& key,
                       const std::vector<FormSectionSpec>& sections) {
  std::optional<qint64> typed;
  try {
    typed = key.collect();
  } catch (...) {
  }
  QPointer<VM> guard(&viewModel);
  toastWriteOutcome(
      context, viewModel.persist(), {&viewModel, &viewModel.error, false},
      [guard, typed] {
        const QString saved = QStringLiteral("模板数据已保存");
        VM* vm = guard.data();
        if (!vm || !vm->storedKey.value() || *vm->storedKey.value() == typed) return saved;
        return saved + QStringLiteral("（编号 %1）").arg(*vm->storedKey.value());
      },
      [guard, &key, &sections, typed](std::exception_ptr failure) {
        // The key controller is the view model's: read only while it lives.
        if (!guard) return kit::errorText(failure);
        return keySaveFailureText(failure, sections, guard->form(), key, typed);
      });
}

}  // namespace zelk
