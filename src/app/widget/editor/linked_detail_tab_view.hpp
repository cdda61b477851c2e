// The view of every one-to-one tab, written once over LinkedDetailViewModel:
// the error line, the form built from its sections over the view model's
// record form, and "保存" / "取消". A tab is then a declaration: its sections
// and the toast of a successful save.
//
// The view owns its view model (a new one from the service locator unless one
// is handed in) and links it to the parent key when it is first shown, and
// again when given another key; a failed link shows its user text in a toast.
// A save's outcome shows in a toast, nothing when the view has gone meanwhile.
// UI thread only.
#pragma once

#include <QFuture>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/save_failure_banner.hpp"

class QShowEvent;

namespace zelk {

class ZelkInlineError;

struct LinkedDetailTabDeclaration {
  std::vector<FormSectionSpec> sections;
  QString savedText;  // the toast of a successful save
};

// The widgets and the user-facing steps that do not depend on the table.
class LinkedDetailTabViewBase : public QWidget {
 public:
  std::int64_t parentKey() const { return parentKey_; }
  ZelkInlineError* inlineError() const { return inlineError_; }
  const BuiltForm& builtForm() const { return form_; }
  // Finishes the form's staged build first.
  ZelkFormButtons* buttons() const;

 protected:
  LinkedDetailTabViewBase(std::int64_t parentKey, QWidget* parent);

  // Builds the column: error line, the form, the buttons.
  void place(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form, QProperty<bool>& busy);
  void showError(const std::optional<QString>& message);
  void changeParentKey(std::int64_t parentKey);
  // The failure of a link, as a toast with its user text alone.
  void reportLinkFailure(QFuture<void> done);
  void showEvent(QShowEvent* event) override;

  virtual void linkTo(std::int64_t parentKey) = 0;
  virtual void save() = 0;

 private:
  std::int64_t parentKey_;
  bool linked_ = false;
  ZelkInlineError* inlineError_ = nullptr;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  StagedBuild* staging_ = nullptr;
};

template <class VM>
class LinkedDetailTabView : public LinkedDetailTabViewBase {
 public:
  LinkedDetailTabView(std::int64_t link, LinkedDetailTabDeclaration declaration, QWidget* parent = nullptr,
                      std::unique_ptr<VM> viewModel = nullptr)
      : LinkedDetailTabViewBase(link, parent),
        declaration_(std::move(declaration)),
        viewModel_(viewModel ? std::move(viewModel) : ServiceLocator::instance().create<VM>()) {
    place(declaration_.sections, viewModel_->form(), viewModel_->busy);
    banner_.setShow([this](const std::optional<QString>& message) { showError(message); });
    banner_.setLine(&viewModel_->error);
    errorNotifier_ = viewModel_->error.addNotifier([this] { banner_.errorChanged(viewModel_->error); });
    banner_.errorChanged(viewModel_->error);
  }

  VM& viewModel() { return *viewModel_; }

  // The view is given another parent key.
  void setParentKey(std::int64_t link) { changeParentKey(link); }

 protected:
  void linkTo(std::int64_t link) override { reportLinkFailure(viewModel_->setLinkKey(link)); }
  void save() override {
    banner_.saveStarted();
    // A save of unknown outcome is told on the tab's line, its decision in its place.
    toastWriteOutcome(
        this, viewModel_->persist(),
        {viewModel_.get(), &viewModel_->error, true, [this] { return banner_.showsOutcome(); }},
        [this, text = declaration_.savedText] {
          banner_.saveEnded(nullptr, QString());
          return text;
        },
        [this](std::exception_ptr failure) {
          const QString text = saveFailureText(failure, declaration_.sections, viewModel_->form());
          banner_.saveEnded(failure, text);
          return text;
        });
  }

 private:
  LinkedDetailTabDeclaration declaration_;
  std::unique_ptr<VM> viewModel_;
  SaveFailureBanner banner_;
  QPropertyNotifier errorNotifier_;
};

}  // namespace zelk
