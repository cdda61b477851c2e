// Keeps a DBC form's "保存" off while no record is loaded: after a failed
// load the page offers no save at all (the view model refuses one anyway).
#pragma once

#include <QObject>
#include <QProperty>
#include <QPushButton>

#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

template <class DetailVM>
DbcFormView* withSaveGate(DbcFormView* view, DetailVM& vm) {
  // Owned by the view, which goes before the view model.
  struct Gate : QObject {
    using QObject::QObject;
    QPropertyNotifier loading;
    QPropertyNotifier record;
    QPropertyNotifier busy;
  };
  auto* gate = new Gate(view);
  const auto update = [view, &vm] {
    view->saveButton()->setEnabled(!vm.busy.value() && (vm.loading.value() || vm.record.value().has_value()));
  };
  gate->loading = vm.loading.addNotifier(update);
  gate->record = vm.record.addNotifier(update);
  gate->busy = vm.busy.addNotifier(update);
  update();
  return view;
}

}  // namespace zelk
