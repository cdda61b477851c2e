/*
 * Lays out a linked record's form under an inline error line and puts off linkTo until the view is
 * first shown. From then on a changed parent key links again at once.
 */
#include "widget/editor/linked_detail_tab_view.hpp"

#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/zelk_header.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

LinkedDetailTabViewBase::LinkedDetailTabViewBase(std::int64_t parentKey, QWidget* parent)
    : QWidget(parent), parentKey_(parentKey) {}

void LinkedDetailTabViewBase::place(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                                    QProperty<bool>& busy) {
  const FormColumn column = scrollingFormColumn(this, {0, 16, 0, 16});
  inlineError_ = new ZelkInlineError(std::nullopt, column.content);
  column.column->addWidget(inlineError_);
  // The rows come in the next turns, the top first, so opening the tab never holds the window for the whole form.
  staging_ = new StagedBuild(this);
  form_ = FormBuilder::buildStaged(sections, form, std::nullopt, *staging_, column.content);
  column.column->addWidget(form_.widget);
  buttons_ = addHeldFormButtons(column, busy, [this] { save(); });
  staging_->add([this, column] { revealFormButtons(column, buttons_); });
}

// Finishing the build first means the caller gets buttons that are already revealed and in their
// final focus order.
ZelkFormButtons* LinkedDetailTabViewBase::buttons() const {
  if (staging_) staging_->finish();
  return buttons_;
}

void LinkedDetailTabViewBase::showError(const std::optional<QString>& message) { inlineError_->setMessage(message); }

void LinkedDetailTabViewBase::changeParentKey(std::int64_t parentKey) {
  if (parentKey == parentKey_) return;
  parentKey_ = parentKey;
  // Before the first show the key is only stored: a change from 5 to 7 on an unopened tab leads to
  // a single linkTo(7).
  if (linked_) linkTo(parentKey_);
}

void LinkedDetailTabViewBase::reportLinkFailure(QFuture<void> done) {
  // The continuation takes the future itself, so it also runs after a failure, and waitForFinished
  // rethrows the stored exception here. Success shows nothing, and neither does a view that has
  // gone.
  done.then(QCoreApplication::instance(), guardedBy(this, [guard = QPointer<QWidget>(this)](QFuture<void> finished) {
              if (!guard) return;
              try {
                finished.waitForFinished();
              } catch (...) {
                ZelkToaster::show(guard, QString::fromStdString(zelkErrorMessage(std::current_exception())),
                                  ZelkToastStyle::destructive);
              }
            }));
}

void LinkedDetailTabViewBase::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A tab is shown again on each return to it; only the first show links.
  if (linked_) return;
  linked_ = true;
  linkTo(parentKey_);
}

}  // namespace zelk
