// What a form view's "保存" reaches: the record form (whose fields name a
// refused value), the busy flag that disables the button, the save itself,
// the toast text of its success, and the view model that saves with its
// error line (a save of unknown outcome is told in a toast that its decision
// takes the place of).
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <QString>

#include <functional>
#include <optional>

#include "view_model/generic/write_line.hpp"

namespace zelk {

class RecordFormFields;

struct FormSaveBinding {
  const RecordFormFields* form = nullptr;
  QProperty<bool>* busy = nullptr;
  std::function<QFuture<void>()> persist;
  QString savedText;
  QObject* machine = nullptr;
  WriteLine* line = nullptr;
};

}  // namespace zelk
