#include "widget/editor/form_builder.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/kit_support.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_enter_press.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_text_area.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace form {

FormField input(QString label, std::string field, QString placeholder) {
  FormField f;
  f.label = std::move(label);
  f.field = std::move(field);
  f.placeholder = std::move(placeholder);
  return f;
}

FormField select(QString label, std::string field, QString placeholder, SelectOptionsPtr options) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::select;
  f.options = std::move(options);
  return f;
}

FormField flags(QString label, std::string field, QString placeholder, std::vector<FlagItem> items,
                QString dialogTitle) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::flags;
  f.flags = std::move(items);
  f.dialogTitle = std::move(dialogTitle);
  return f;
}

FormField picker(QString label, std::string field, QString placeholder, EntityPickerFactory factory) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::entityPicker;
  f.picker = std::move(factory);
  return f;
}

FormField locale(QString label, std::string field, QString placeholder, ZelkLocaleEditorDelegate delegate,
                 QString dialogTitle) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::localePicker;
  f.locale = std::move(delegate);
  f.dialogTitle = std::move(dialogTitle);
  return f;
}

FormField custom(QString label, std::string field, std::function<QWidget*()> control) {
  FormField f;
  f.label = std::move(label);
  f.field = std::move(field);
  f.custom = std::move(control);
  return f;
}

FormField readOnly(FormField field) {
  field.readOnly = true;
  return field;
}

FormField multiLine(FormField field, int lines) {
  field.lines = std::max(2, lines);
  if (field.span == 1) field.span = 0;
  return field;
}

FormField spanning(FormField field, int cells) {
  field.span = std::max(0, cells);
  return field;
}

}  // namespace form

QWidget* BuiltForm::control(std::string_view field) const {
  auto it = parts_->controls.find(field);
  // Still to come, or made in a card whose rows are not shown yet (they show with its last): either way the
  // caller is given the control as the finished form holds it.
  if (!complete() && (it == parts_->controls.end() || !it->second->isVisibleTo(widget))) {
    finish();
    it = parts_->controls.find(field);
  }
  return it == parts_->controls.end() ? nullptr : it->second;
}

void BuiltForm::setLocaleOwner(std::optional<qint64> owner) const {
  parts_->localeOwner = owner;
  for (ZelkLocaleControl* picker : parts_->localePickers) picker->setOwner(owner);
}

const std::vector<ZelkLocaleControl*>& BuiltForm::localePickers() const {
  finish();
  return parts_->localePickers;
}

bool BuiltForm::complete() const { return !staging_ || staging_->complete(); }

void BuiltForm::finish() const {
  if (staging_ && !staging_->complete()) staging_->finish();
}

namespace {

template <class C>
C& controllerOf(const FormField& field, const RecordFormFields& form) {
  auto* c = dynamic_cast<C*>(&form.controller(field.field));
  if (!c) throw std::logic_error("form field " + field.field + " is bound to another kind of controller");
  return *c;
}

QString titleOf(const FormField& field) { return field.dialogTitle.isEmpty() ? field.label : field.dialogTitle; }

// The control a field gets, once its declaration passed every check a built
// control relies on; a fault throws std::logic_error.
FieldControl checkedControl(const FormField& field, const RecordFormFields& form) {
  const FieldControl made = form.control(field.field);
  const FieldControl control = field.control == FieldControl::byKind ? made : field.control;
  if (controllerControl(control) != controllerControl(made)) {
    throw std::logic_error("form field " + field.field + " asks for a control its controller cannot back");
  }
  if (field.lines > 0 && control != FieldControl::textInput && control != FieldControl::nullableTextInput &&
      control != FieldControl::localePicker) {
    throw std::logic_error("form field " + field.field + " is multi-line but not a text");
  }
  switch (control) {
    case FieldControl::intInput:
      controllerOf<IntFieldController>(field, form);
      return control;
    case FieldControl::doubleInput:
      controllerOf<DoubleFieldController>(field, form);
      return control;
    case FieldControl::textInput:
      controllerOf<StringFieldController>(field, form);
      return control;
    case FieldControl::nullableTextInput:
      controllerOf<NullableStringFieldController>(field, form);
      return control;
    case FieldControl::select:
      if (!field.options) throw std::logic_error("select field " + field.field + " has no options");
      controllerOf<SelectFieldController<qint64>>(field, form);
      return control;
    case FieldControl::flags:
      controllerOf<FlagFieldController>(field, form);
      return control;
    case FieldControl::entityPicker:
      if (!field.picker) throw std::logic_error("picker field " + field.field + " has no picker");
      controllerOf<IntFieldController>(field, form);
      return control;
    case FieldControl::localePicker:
      if (!field.locale) throw std::logic_error("locale field " + field.field + " has no locale editor");
      controllerOf<StringFieldController>(field, form);
      return control;
    case FieldControl::intGroup:  // built by `custom`: its editor follows a type
    case FieldControl::byKind:
    case FieldControl::none:
      break;
  }
  throw std::logic_error("form field " + field.field + " has no control");
}

}  // namespace

namespace {

QWidget* makeControl(const FormField& field, const RecordFormFields& form, std::optional<qint64> localeOwner,
                     QWidget* parent) {
  if (field.custom) return field.custom();
  const FieldControl control = checkedControl(field, form);
  switch (control) {
    case FieldControl::intInput:
      return new ZelkNumberInput(controllerOf<IntFieldController>(field, form), field.placeholder, field.readOnly,
                                 parent);
    case FieldControl::doubleInput:
      return new ZelkNumberInput(controllerOf<DoubleFieldController>(field, form), field.placeholder,
                                 field.readOnly, parent);
    case FieldControl::textInput:
      if (field.lines > 0) {
        return new ZelkTextArea(controllerOf<StringFieldController>(field, form).editingController(),
                                field.placeholder, field.lines, parent);
      }
      return new ZelkStringInput(controllerOf<StringFieldController>(field, form), field.placeholder, false, parent);
    case FieldControl::nullableTextInput:
      if (field.lines > 0) {
        return new ZelkNullableTextArea(controllerOf<NullableStringFieldController>(field, form), field.placeholder,
                                        field.lines, parent);
      }
      return new ZelkNullableStringInput(controllerOf<NullableStringFieldController>(field, form),
                                         field.placeholder, parent);
    case FieldControl::select:
      return new ZelkShadSelect<qint64>(controllerOf<SelectFieldController<qint64>>(field, form), field.options,
                                        field.placeholder, !field.readOnly, std::nullopt, parent);
    case FieldControl::flags:
      return new ZelkFlagPicker(controllerOf<FlagFieldController>(field, form), field.flags, titleOf(field),
                                field.placeholder, parent);
    case FieldControl::entityPicker:
      return field.picker(controllerOf<IntFieldController>(field, form), field.placeholder, parent);
    case FieldControl::localePicker:
      if (field.lines > 0) {
        return new ZelkLocaleTextArea(controllerOf<StringFieldController>(field, form), *field.locale, localeOwner,
                                      field.placeholder, titleOf(field), field.lines, field.localeSaved, std::nullopt,
                                      parent);
      }
      return new ZelkLocalePicker(controllerOf<StringFieldController>(field, form), *field.locale, localeOwner,
                                  field.placeholder, titleOf(field), field.localeSaved, std::nullopt, parent);
    default:
      break;
  }
  throw std::logic_error("form field " + field.field + " has no control");
}

}  // namespace

// Each control carries its controller's identity, so a refused value can be found and marked.
QWidget* FormBuilder::buildControl(const FormField& field, const RecordFormFields& form,
                                   std::optional<qint64> localeOwner, QWidget* parent) {
  QWidget* control = makeControl(field, form, localeOwner, parent);
  try {
    tagFieldControl(control, form.controller(field.field));
  } catch (...) {
    // A custom control over no controller of the record form: nothing to mark.
  }
  return control;
}

namespace {

QWidget* formColumnWidget(QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  return widget;
}

}  // namespace

// Top-down: every widget is made inside its final parent, never moved there
// with its children (a move restyles the whole subtree).
QWidget* FormBuilder::buildRow(const std::vector<FormField>& fields, const RecordFormFields& form,
                               BuiltForm::Parts& parts, int columns, ZelkFormSection* section) {
  QWidget* grid = section->gridBody(columns);
  QList<QWidget*> items;
  QList<int> spans;
  for (const FormField& field : fields) {
    QWidget* control = nullptr;
    if (field.custom && field.label.isEmpty()) {
      // A control that brings its own label (a typed parameter) fills the
      // cell itself, so it lines up with the labelled cells beside it.
      control = buildControl(field, form, parts.localeOwner, grid);
      control->setParent(grid);
      items.push_back(control);
    } else {
      auto* item = ZelkFormItem::labelled(field.label, grid);
      control = buildControl(field, form, parts.localeOwner, item);
      item->setChild(control);
      if (field.lines > 0) item->alignLabelToFirstLine();
      items.push_back(item);
    }
    parts.controls[field.field] = control;
    if (auto* locale = dynamic_cast<ZelkLocaleControl*>(control)) parts.localePickers.push_back(locale);
    spans.push_back(field.span);
  }
  section->addGridRow(items, spans);
  return grid;
}

namespace {

// Leaving the page that shows the form asks while it holds unsaved changes.
void watchFormChanges(QWidget* widget, const RecordFormFields& form) {
  watchUnsavedChanges(widget, [&form, alive = form.liveness()] { return !alive.expired() && form.hasChanges(); });
}

}  // namespace

BuiltForm FormBuilder::build(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                             std::optional<qint64> localeOwner, QWidget* parent, int columns) {
  BuiltForm built;
  built.parts_->localeOwner = localeOwner;
  built.widget = formColumnWidget(parent);
  watchFormChanges(built.widget, form);
  for (const FormSectionSpec& section : sections) {
    auto* card = new ZelkFormSection(section.title, {}, built.widget);
    built.widget->layout()->addWidget(card);
    for (const auto& fields : section.rows) buildRow(fields, form, *built.parts_, columns, card);
  }
  return built;
}

namespace {

// The height of the kit's one-line input as the application's style draws
// it, measured on a sample once for each style sheet and font.
int oneLineInputHeight() {
  static QString measuredFor;
  static int height = 0;
  const QString look = qApp->styleSheet() + QApplication::font().toString();
  if (height == 0 || look != measuredFor) {
    IntFieldController controller;
    ZelkNumberInput sample(controller, QString(), false);
    sample.ensurePolished();
    height = sample.sizeHint().height();
    measuredFor = look;
  }
  return height;
}

}  // namespace

int FormBuilder::estimatedCardHeight(const std::vector<std::vector<FormField>>& rows) {
  if (rows.empty()) return 0;
  const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
  int height = 2 * 16 + 2 + 8 * int(rows.size() - 1);  // the card's padding and border, the rows' spacing
  for (const auto& row : rows) {
    int tallest = oneLineInputHeight();
    for (const FormField& field : row) {
      if (field.lines > 0) tallest = std::max(tallest, field.lines * lineSpacing + 24);
      if (field.control == FieldControl::select) tallest = std::max(tallest, 36);  // a select's least height
    }
    height += tallest;
  }
  return height;
}

int FormBuilder::estimatedCardHeight(int oneLineRows) {
  return estimatedCardHeight(std::vector<std::vector<FormField>>(std::size_t(std::max(0, oneLineRows))));
}

BuiltForm FormBuilder::buildStaged(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                                   std::optional<qint64> localeOwner, StagedBuild& staging, QWidget* parent,
                                   int columns) {
  for (const FormSectionSpec& section : sections) {
    for (const auto& fields : section.rows) {
      for (const FormField& field : fields) {
        if (!field.custom) checkedControl(field, form);
      }
    }
  }
  BuiltForm built;
  built.parts_->localeOwner = localeOwner;
  built.widget = formColumnWidget(parent);
  watchFormChanges(built.widget, form);
  built.staging_ = &staging;
  // Every section's title and card at once, each card held at about the
  // height its rows will take: the rows below the visible part are then
  // built out of sight, and the visible part (its scroll bar included) stays
  // as first drawn. The rows come one a step, top-down, so the focus order
  // is the order of the fields; a card's rows come into view together, with
  // its last (a row shown on its own lays every layout above it out again),
  // each styled in its own step all the same.
  for (const FormSectionSpec& section : sections) {
    auto* card = new ZelkFormSection(section.title, {}, built.widget);
    built.widget->layout()->addWidget(card);
    if (section.rows.empty()) continue;
    card->reserveCardHeight(estimatedCardHeight(section.rows));
    const QPointer<ZelkFormSection> guard(card);
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
      staging.add([guard, fields = section.rows[r], &form, parts = built.parts_, columns,
                   last = r + 1 == section.rows.size()] {
        if (!guard) return;
        QWidget* grid = buildRow(fields, form, *parts, columns, guard);
        if (!last) {
          // Hidden by hand: made in a shown card, Qt would show it from the event loop.
          grid->hide();
          grid->ensurePolished();
          return;
        }
        guard->reserveCardHeight(0);
        grid->show();
      });
    }
  }
  return built;
}

ZelkFormButtons::ZelkFormButtons(QProperty<bool>& busy, std::function<void()> onSave,
                                 std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  save_ = new QPushButton(QStringLiteral("保存"), this);
  save_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  row->addWidget(save_);
  row->addWidget(cancel_);
  row->addStretch();
  pressOnEnter(save_);
  pressOnEnter(cancel_);
  save_->setEnabled(!busy.value());
  busyNotifier_ = busy.addNotifier([this, &busy] { setSaveEnabled(!busy.value()); });
  connect(save_, &QPushButton::clicked, this, [onSave = std::move(onSave)] { onSave(); });
  connect(cancel_, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] { onCancel(); });
}

void ZelkFormButtons::setSaveEnabled(bool enabled) {
  QWidget* window = this->window();
  if (!enabled && window->focusWidget() == save_) {
    // Disabled with the focus, 保存 would pass it on to 取消, where the next Enter or Space would leave the form:
    // the row holds it meanwhile and gives it back.
    setFocus(Qt::OtherFocusReason);
    focusHeld_ = true;
  }
  save_->setEnabled(enabled);
  if (enabled && focusHeld_) {
    focusHeld_ = false;
    if (window->focusWidget() == this) save_->setFocus(Qt::OtherFocusReason);
  }
}

namespace {

// Every staged build of every window, finished: before a refused field is
// marked, as its control may be in a row still to come.
void finishStagedBuilds() {
  std::vector<QPointer<StagedBuild>> open;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QObject* child : window->findChildren<QObject*>()) {
      if (auto* build = dynamic_cast<StagedBuild*>(child); build && !build->complete()) open.emplace_back(build);
    }
  }
  for (const auto& build : open) {
    if (build) build->finish();
  }
}

QString labelOfField(const std::vector<FormSectionSpec>& sections, std::string_view field) {
  for (const auto& section : sections) {
    for (const auto& row : section.rows) {
      for (const auto& f : row) {
        if (f.field == field) return f.label;
      }
    }
  }
  return {};
}

}  // namespace

namespace {

// The application's failure under any number of driver wrappers.
std::exception_ptr applicationFailure(std::exception_ptr failure) {
  const std::exception_ptr innermost = errorInChain(failure, [](const std::exception& link) {
    const auto* wrapper = dynamic_cast<const quib::QuibException*>(&link);
    return !wrapper || !wrapper->cause();
  });
  return innermost ? innermost : failure;
}

struct SaveFailure {
  QString text;
  std::optional<std::string> field;  // the field whose value was refused
  // All fields refused together (the shown parts of a taken key); else `field` alone.
  std::vector<std::string> fields = {};

  std::vector<std::string> marked() const {
    if (!fields.empty()) return fields;
    if (field) return {*field};
    return {};
  }
};

using FieldLabel = std::function<QString(std::string_view field)>;
using FieldOfColumn = std::function<std::optional<std::string>(const std::string& column)>;

// The sentence of a failed write, its refused columns named by `labelOf` (empty: no label) and
// marked as `fieldOf` says (none: nothing to mark).
SaveFailure describeFailure(const std::exception_ptr& failure, const ColumnLabel& labelOf,
                            const FieldOfColumn& fieldOf) {
  const auto rangeText = [](const QString& label, std::int64_t min, const std::optional<std::int64_t>& max) {
    return QStringLiteral("「%1」的值%2，请检查后重试").arg(label, QString::fromStdString(valueRangeRule(min, max)));
  };
  // A value checked before the write: named by its label where the form has one.
  try {
    if (failure) std::rethrow_exception(applicationFailure(failure));
  } catch (const ValueOutOfRangeException& range) {
    if (const QString label = labelOf(range.column()); !label.isEmpty()) {
      return {rangeText(label, range.min(), range.max()), fieldOf(range.column())};
    }
  } catch (const RequiredValueException& required) {
    if (const QString label = labelOf(required.column()); !label.isEmpty()) {
      return {QStringLiteral("「%1」不能为空，请检查后重试").arg(label), fieldOf(required.column())};
    }
  } catch (const UnreadableValueException& unreadable) {
    if (const QString label = labelOf(unreadable.column()); !label.isEmpty()) {
      return {QStringLiteral("「%1」的值格式不正确，请检查后重试").arg(label), fieldOf(unreadable.column())};
    }
  } catch (const RefusedColumnValue& refused) {
    return {QString::fromStdString(refused.userText()), fieldOf(refused.column())};
  } catch (const TakenKeyException& taken) {
    // The key's fields the form shows, all marked: it is their values together that are taken.
    QStringList labels;
    std::vector<std::string> typed;
    for (const std::string& column : taken.columns()) {
      if (const QString label = labelOf(column); !label.isEmpty()) {
        labels << QStringLiteral("「%1」").arg(label);
        if (auto field = fieldOf(column)) typed.push_back(std::move(*field));
      }
    }
    const std::optional<std::string> last =
        typed.empty() ? std::nullopt : std::optional<std::string>(typed.back());
    if (labels.size() == 1) {
      return {QStringLiteral("相同主键的记录已存在：%1已被占用，请换一个值后重试").arg(labels.front()), last, typed};
    }
    if (labels.size() > 1) {
      const QString lastLabel = labels.takeLast();
      const QString named = labels.join(QStringLiteral("、")) + QStringLiteral("与") + lastLabel;
      return {QStringLiteral("相同主键的记录已存在：%1的这组值已被占用，请换一个值后重试").arg(named), last, typed};
    }
  } catch (const InvalidPrimaryKeyException&) {
    // The one key column of the tables that require a key: the form's field of it.
    for (const char* column : {"ID", "entry", "spell_id"}) {
      if (const QString label = labelOf(column); !label.isEmpty()) {
        return {QStringLiteral("主键必须在新建时显式分配：请在「%1」中填写大于 0 的值").arg(label), fieldOf(column)};
      }
    }
  } catch (...) {
  }
  const auto refusal = MysqlErrorUtil::refusedValue(failure);
  if (refusal && !refusal->column.empty()) {
    QString label = labelOf(refusal->column);
    const std::optional<std::string> field = fieldOf(refusal->column);
    if (label.isEmpty()) label = QString::fromStdString(refusal->column);
    if (refusal->constraint) return {rangeText(label, refusal->constraint->min, refusal->constraint->max), field};
    switch (refusal->code) {
      case 1264:
        return {QStringLiteral("「%1」的值超出允许范围，请检查后重试").arg(label), field};
      case 1406:
        return {QStringLiteral("「%1」的内容过长，请检查后重试").arg(label), field};
      case 1048:
        return {QStringLiteral("「%1」不能为空，请检查后重试").arg(label), field};
      case 1265:
      case 1366:
        return {QStringLiteral("「%1」的值不合法，请检查后重试").arg(label), field};
      default:
        break;
    }
  }
  return {kit::errorText(failure), std::nullopt};
}

SaveFailure describeSaveFailure(const std::exception_ptr& failure, const FieldLabel& labelOfField,
                                const RecordFormFields& form) {
  return describeFailure(
      failure,
      [&](const std::string& column) {
        if (const auto field = form.fieldOfColumn(column)) return labelOfField(*field);
        return QString();
      },
      [&](const std::string& column) -> std::optional<std::string> {
        if (const auto field = form.fieldOfColumn(column)) return std::string(*field);
        return std::nullopt;
      });
}

}  // namespace

QString refusalText(std::exception_ptr failure, const ColumnLabel& labelOf) {
  return describeFailure(failure, labelOf, [](const std::string&) { return std::nullopt; }).text;
}

// The text names the refused field; the field's control, when a window shows
// it, is also scrolled to, focused and outlined, so the user sees what to correct.
QString saveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                        const RecordFormFields& form) {
  // A field outside the sections (a typed cell, a data column) is named by the label its control carries.
  SaveFailure described = describeSaveFailure(
      failure,
      [&sections, &form](std::string_view field) {
        QString label = labelOfField(sections, field);
        if (label.isEmpty()) {
          if (const QWidget* control = findFieldControl(form, field)) label = fieldControlLabel(control);
        }
        return label;
      },
      form);
  if (const auto fields = described.marked(); !fields.empty()) {
    finishStagedBuilds();
    markRefusedFields(form, fields);
  }
  return described.text;
}

QString saveFailureText(std::exception_ptr failure, const QWidget* scope, const RecordFormFields* form) {
  SaveFailure described = describeFailure(
      failure, [&](const std::string& column) { return columnLabel(scope, form, column); },
      [&](const std::string& column) -> std::optional<std::string> {
        if (!findColumnControl(scope, form, column)) return std::nullopt;
        return column;
      });
  std::vector<QWidget*> controls;
  for (const std::string& column : described.marked()) controls.push_back(findColumnControl(scope, form, column));
  markRefusedControls(controls);
  return described.text;
}

QString saveFailureText(std::exception_ptr failure, const RecordFormFields& form) {
  SaveFailure described = describeSaveFailure(
      failure,
      [&form](std::string_view field) {
        const QWidget* control = findFieldControl(form, field);
        return control ? fieldControlLabel(control) : QString();
      },
      form);
  if (const auto fields = described.marked(); !fields.empty()) {
    finishStagedBuilds();
    markRefusedFields(form, fields);
  }
  return described.text;
}

namespace {

// A key another record holds, refused as such and without a text of its own.
bool isPlainDuplicateKey(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(applicationFailure(failure));
  } catch (const RefusedColumnValue&) {
    return false;
  } catch (const DuplicateKeyException&) {
    return kit::errorText(failure) == QStringLiteral("相同主键的记录已存在");
  } catch (...) {
  }
  return false;
}

}  // namespace

QString keySaveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                           const RecordFormFields& form, const FieldControllerBase& key, std::optional<qint64> typed) {
  if (isPlainDuplicateKey(failure)) {
    for (const auto& section : sections) {
      for (const auto& row : section.rows) {
        for (const auto& f : row) {
          try {
            if (&form.controller(f.field) != &key) continue;
          } catch (const std::logic_error&) {
            continue;  // a field without a controller
          }
          finishStagedBuilds();
          markRefusedField(form, f.field);
          const QString value = typed ? QStringLiteral("%1 ").arg(*typed) : QString();
          return QStringLiteral("相同主键的记录已存在：「%1」%2已被占用，请换一个值后重试").arg(f.label, value);
        }
      }
    }
  }
  return saveFailureText(std::move(failure), sections, form);
}

void toastSaveOutcome(QWidget* context, QFuture<void> save, std::function<QString()> successText,
                      std::function<QString(std::exception_ptr)> failureText) {
  save.then(QCoreApplication::instance(),
            guardedBy(context, [guard = QPointer<QWidget>(context), successText = std::move(successText),
                                failureText = std::move(failureText)](QFuture<void> done) mutable {
              if (!guard) return;
              if (const std::exception_ptr failure = futureError(done)) {
                ZelkToaster::show(guard, failureText ? failureText(failure) : kit::errorText(failure),
                                  ZelkToastStyle::destructive);
              } else {
                ZelkToaster::show(guard, successText());
              }
            }));
}

}  // namespace zelk
