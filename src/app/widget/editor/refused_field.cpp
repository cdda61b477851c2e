/*
 * Finds the controls of form fields and table columns through properties set on the widgets, and
 * outlines those whose values were refused. A control must be tagged, by controller or by column,
 * before the searches can return it. The marking functions all end in markRefusedControls, which
 * clears old outlines, scrolls to the controls, draws new outlines and sets the focus. Each
 * outline then follows its control until the user presses a key or clicks in it, or input method
 * text arrives.
 */
#include "widget/editor/refused_field.hpp"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>

#include "form_model/record_form.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

const char* const kControllerProperty = "zelkFieldController";
const char* const kLabelProperty = "zelkFieldLabel";
const char* const kColumnProperty = "zelkFieldColumn";
constexpr int kOutset = 3;

// The address serves only as a number to compare and is never turned back into a pointer.
quintptr identity(const FieldControllerBase& controller) { return reinterpret_cast<quintptr>(&controller); }

}  // namespace

void tagFieldControl(QWidget* control, const FieldControllerBase& controller) {
  if (control) control->setProperty(kControllerProperty, QVariant::fromValue(identity(controller)));
}

void tagFieldLabel(QWidget* control, const QString& label) {
  if (control) control->setProperty(kLabelProperty, label);
}

QString fieldControlLabel(const QWidget* control) {
  if (!control) return {};
  // A label tagged on the control wins over that of the form item around it.
  if (const QString tagged = control->property(kLabelProperty).toString(); !tagged.isEmpty()) return tagged;
  // A form builds each control into a form item under its label.
  for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
    if (const auto* item = dynamic_cast<const ZelkFormItem*>(w)) return item->labelText();
  }
  return {};
}

void tagFieldColumn(QWidget* control, const QString& column) {
  if (control) control->setProperty(kColumnProperty, column);
}

// The form's own mapping goes first. The column tags under scope are the fallback, both for a
// column the form does not know and for a field with no control.
QWidget* findColumnControl(const QWidget* scope, const RecordFormFields* form, std::string_view column) {
  if (form) {
    if (const auto field = form->fieldOfColumn(column)) {
      if (QWidget* control = findFieldControl(*form, *field)) return control;
    }
  }
  if (!scope) return nullptr;
  // A string_view need not end in a null character, so its size is passed along.
  const QString wanted = QString::fromUtf8(column.data(), qsizetype(column.size()));
  QWidget* hidden = nullptr;
  for (QWidget* w : scope->findChildren<QWidget*>()) {
    if (w->property(kColumnProperty).toString() != wanted) continue;
    // A visible match wins at once; otherwise the first hidden one is returned.
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

QString columnLabel(const QWidget* scope, const RecordFormFields* form, std::string_view column) {
  return fieldControlLabel(findColumnControl(scope, form, column));
}

QWidget* findFieldControl(const RecordFormFields& form, std::string_view field) {
  quintptr wanted = 0;
  try {
    wanted = identity(form.controller(field));
  } catch (...) {
    return nullptr;  // a field the record form makes no controller for
  }
  // The controller belongs to one view model, so its controls are that form's, in a page or a dialog.
  QWidget* hidden = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      const QVariant tag = w->property(kControllerProperty);
      // Untagged widgets have an invalid property and are skipped before the comparison.
      if (!tag.isValid() || tag.value<quintptr>() != wanted) continue;
      if (w->isVisible()) return w;
      if (!hidden) hidden = w;
    }
  }
  return hidden;
}

void markRefusedField(const RecordFormFields& form, std::string_view field) {
  markRefusedFields(form, {std::string(field)});
}

void markRefusedFields(const RecordFormFields& form, const std::vector<std::string>& fields) {
  std::vector<QWidget*> controls;
  // A field without a control adds a null here, which markRefusedControls drops.
  for (const std::string& field : fields) controls.push_back(findFieldControl(form, field));
  markRefusedControls(controls);
}

void markRefusedControls(const std::vector<QWidget*>& found) {
  std::vector<QWidget*> controls;
  for (QWidget* control : found) {
    if (control) controls.push_back(control);
  }
  // With nothing to mark, the earlier outlines stay as they are.
  if (controls.empty()) return;
  // At once, not later: only this refusal's outlines, even before the loop runs again.
  for (QWidget* control : controls) {
    for (RefusedFieldMark* old : control->window()->findChildren<RefusedFieldMark*>()) delete old;
  }
  for (QWidget* control : controls) {
    // The walk goes on past the first scroll area, so nested ones all bring the control into view.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
      // The viewport's parent is the scroll area.
      if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(control, 24, 48);
    }
    new RefusedFieldMark(control);
  }
  // The last control in the list gets the focus: for fields a, b and c that is c.
  controls.back()->setFocus(Qt::OtherFocusReason);
}

// The outline is a sibling of the control, so both use the same coordinates and it can reach
// beyond the control's edges.
RefusedFieldMark::RefusedFieldMark(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
  setObjectName(QStringLiteral("refusedFieldMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  control_->installEventFilter(this);
  // Keys and clicks go to the inner widget that has them, such as the editor within a compound
  // control, so the children are watched too. Children added later are not.
  for (QWidget* child : control_->findChildren<QWidget*>()) child->installEventFilter(this);
  follow();
}

bool RefusedFieldMark::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // The outline is running its own filter here, so its deletion is put off to the event loop.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
      // The user is correcting the value: the outline has done its job.
      deleteLater();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // A child's move or resize says nothing about the outer geometry.
      if (watched == control_) follow();
      break;
    default:
      break;
  }
  // The event goes on to its target, so the first key typed is not lost.
  return false;
}

void RefusedFieldMark::follow() {
  // A control of 100 by 30 gets an outline widget of 106 by 36.
  setGeometry(control_->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
  setVisible(control_->isVisible());
  raise();
}

void RefusedFieldMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(theme::destructive(), 2));
  p.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole stroke inside the
  // widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

}  // namespace zelk
