// Checks of built forms for ui tests. Header-only: the support library does
// not link Qt, so only tests that do include this.
#pragma once

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "widget/editor/form_builder.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_form_item.hpp"

namespace zelk::test {

// The fields of `sections` whose input shows another text than its
// controller holds, or that have no control at all; empty when the form shows
// the record throughout. Selects and other controls without text are skipped.
inline std::vector<std::string> fieldsNotShowingTheirController(
    const std::vector<FormSectionSpec>& sections, const std::function<QWidget*(std::string_view)>& control,
    const RecordFormFields& form) {
  std::vector<std::string> wrong;
  for (const auto& section : sections) {
    for (const auto& row : section.rows) {
      for (const FormField& field : row) {
        QWidget* widget = control(field.field);
        if (!widget) {
          wrong.push_back(field.field + " (no control)");
          continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit) continue;
        const FieldControllerBase& c = form.controller(field.field);
        QString held;
        if (const auto* i = dynamic_cast<const TextBackedFieldController<qint64>*>(&c)) {
          held = i->editingController().text();
        } else if (const auto* d = dynamic_cast<const TextBackedFieldController<double>*>(&c)) {
          held = d->editingController().text();
        } else if (const auto* s = dynamic_cast<const TextBackedFieldController<QString>*>(&c)) {
          held = s->editingController().text();
        } else {
          continue;
        }
        if (edit->text() != held) wrong.push_back(field.field);
      }
    }
  }
  return wrong;
}

// The form item (label and input) that holds `control`, or null.
inline QWidget* formItemOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget()) {
    if (dynamic_cast<ZelkFormItem*>(w)) return w;
  }
  return nullptr;
}

// How many selects below `root` have built their option list (a popup Qt builds when first asked for it): a form
// of dozens of selects builds none until one is opened. A control moved into its row after it was made builds its
// list there (the move restyles it), as would a held value outside the options.
inline int builtSelectLists(const QWidget& root) {
  int lists = 0;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    lists += std::string_view(w->metaObject()->className()) == "QComboBoxPrivateContainer" ? 1 : 0;
  }
  return lists;
}

// Every languages control below `root`, one-line or multi-line. They have no
// meta-object of their own, so they are told by their type.
inline std::vector<ZelkLocaleControl*> localeControlsOf(QWidget* root) {
  std::vector<ZelkLocaleControl*> out;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (auto* control = dynamic_cast<ZelkLocaleControl*>(widget)) out.push_back(control);
  }
  return out;
}

// Whether the whole text of a line edit fits in the room it has for text.
inline bool showsWholeText(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  return edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right() + 2 * 2 <=
         contents.width();
}

}  // namespace zelk::test
