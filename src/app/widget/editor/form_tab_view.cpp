#include "widget/editor/form_tab_view.hpp"

#include <QVBoxLayout>

#include "widget/editor/form_column.hpp"

namespace zelk {

void FormTabView::place(QMargins margins, const std::vector<FormSectionSpec>& sections, const RecordFormFields& fields,
                        std::optional<qint64> storedKey, QProperty<bool>& busy) {
  const FormColumn formColumn = scrollingFormColumn(this, margins);
  form_ = FormBuilder::build(sections, fields, storedKey, formColumn.content);
  formColumn.column->addWidget(form_.widget);
  buttons_ = addFormButtons(formColumn, busy, [this] { persist(); });
}

QPushButton* FormTabView::saveButton() const { return buttons_->saveButton(); }
QPushButton* FormTabView::cancelButton() const { return buttons_->cancelButton(); }

}  // namespace zelk
