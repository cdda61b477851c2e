#include "widget/editor/form_tab_view.hpp"

#include <QVBoxLayout>

#include "widget/editor/form_column.hpp"
#include "widget/editor/staged_build.hpp"

namespace zelk {

void FormTabView::place(QMargins margins, const std::vector<FormSectionSpec>& sections, const RecordFormFields& fields,
                        std::optional<qint64> storedKey, QProperty<bool>& busy) {
  const FormColumn formColumn = scrollingFormColumn(this, margins);
  // The rows come in the next turns, visible ones first (the form's top):
  // building them all here would hold the window for the whole form.
  staging_ = new StagedBuild(this);
  form_ = FormBuilder::buildStaged(sections, fields, storedKey, *staging_, formColumn.content);
  formColumn.column->addWidget(form_.widget);
  buttons_ = addHeldFormButtons(formColumn, busy, [this] { persist(); });
  staging_->add([this, formColumn] { revealFormButtons(formColumn, buttons_); });
}

QPushButton* FormTabView::saveButton() const {
  if (staging_) staging_->finish();
  return buttons_->saveButton();
}

QPushButton* FormTabView::cancelButton() const {
  if (staging_) staging_->finish();
  return buttons_->cancelButton();
}

}  // namespace zelk
