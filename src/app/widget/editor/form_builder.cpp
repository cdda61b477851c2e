#include "widget/editor/form_builder.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "widget/dialog/unsaved_changes.hpp"
#include "widget/editor/form_control.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_number_input.hpp"

namespace zelk {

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


// Each control carries its controller's identity, so a refused value can be found and marked.
QWidget* FormBuilder::buildControl(const FormField& field, const RecordFormFields& form,
                                   std::optional<qint64> localeOwner, QWidget* parent) {
  QWidget* control = makeFieldControl(field, form, localeOwner, parent);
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
        if (!field.custom) checkedFieldControl(field, form);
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

}  // namespace zelk
