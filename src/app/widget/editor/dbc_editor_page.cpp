#include "widget/editor/dbc_editor_page.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_column.hpp"

namespace zelk {

QString DbcDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (recordKey) args.recordKey = QVariant::fromValue(qlonglong(*recordKey));
  return detailRouteArgsText(route, args);
}

Route DbcDetailRouteArgs::toRoute() const {
  QVariant value;
  if (recordKey) value = QVariant::fromValue(qlonglong(*recordKey));
  return Route::detail(route, value, key);
}

DbcDetailRouteArgs DbcDetailRouteArgs::fromRoute(const Route& route) {
  DbcDetailRouteArgs out;
  out.route = route.name();
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong id = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.recordKey = id;
  }
  return out;
}

DbcFormView::DbcFormView(QWidget* body, std::vector<FormSectionSpec> sections, Binding binding, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)), binding_(std::move(binding)), toastContext_(this) {
  // The first section title keeps its distance from the tab bar above, as in every detail form.
  const FormColumn column = scrollingFormColumn(this, {0, 16, 0, 16});
  body->setParent(column.content);
  column.column->addWidget(body);
  buttons_ = addFormButtons(column, *binding_.busy, [this] { persist(); });
}

QPushButton* DbcFormView::saveButton() const { return buttons_->saveButton(); }
QPushButton* DbcFormView::cancelButton() const { return buttons_->cancelButton(); }

void DbcFormView::persist() {
  QWidget* context = toastContext_ ? toastContext_.data() : this;
  // The view may be gone (re-made for a new key) when the outcome arrives; the
  // form and its sections live as long as the page that shows the toast.
  const RecordFormFields* form = binding_.form;
  auto sections = std::make_shared<const std::vector<FormSectionSpec>>(sections_);
  toastWriteOutcome(
      context, binding_.persist(), {binding_.machine, binding_.line, false},
      [text = binding_.savedText, now = savedTextNow_] { return now ? now() : text; },
      [form, sections](std::exception_ptr failure) { return saveFailureText(failure, *sections, *form); });
}

}  // namespace zelk
