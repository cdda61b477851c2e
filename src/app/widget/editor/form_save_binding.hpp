// What a form view's "保存" reaches: the record form (whose fields name a
// refused value), the busy flag that disables the button, the save itself
// and the toast text of its success.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>

#include <functional>

namespace zelk {

class RecordFormFields;

struct FormSaveBinding {
  const RecordFormFields* form = nullptr;
  QProperty<bool>* busy = nullptr;
  std::function<QFuture<void>()> persist;
  QString savedText;
};

}  // namespace zelk
