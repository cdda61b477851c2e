// The view of every one-to-many tab, written once over LinkedListViewModel:
// an inline error line (unless the tab has none), the toolbar with "新增" and
// the pager, and the rows shrink-wrapped in a table; a double click edits a
// row, a right click opens its menu ("编辑", "复制" when the table offers a
// copy, "删除"); the row steps and dialogs are LinkedRowActions. A tab is then
// a declaration: its columns, its two dialog texts and its form rows.
//
//   class CreatureTemplateResistanceView : public LinkedTabView<CreatureTemplateResistanceLinkedListViewModel> {
//    public:
//     explicit CreatureTemplateResistanceView(int link, QWidget* parent = nullptr);
//   };
//
// The view owns its view model (a new one from the service locator unless one
// is handed in) and links it to the parent key when it is first shown, and
// again when given another key. Results that arrive after the view is gone
// show nothing. UI thread only.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/editor/linked_row_actions.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "widget/zelk_data_table.hpp"

class QPushButton;
class QVBoxLayout;

namespace zelk {

class ZelkDialog;
class ZelkInlineError;
class ZelkPagination;

template <class VM>
struct LinkedTabDeclaration {
  using Brief = typename VM::Brief;
  std::vector<ZelkTableColumn<Brief>> columns;
  RowDialogTexts createDialog;
  RowDialogTexts editDialog;
  // The form rows over the view model's controllers; built each time a dialog opens.
  std::function<std::vector<RowDialogRow>(VM&)> form;
  bool inlineError = true;
  std::optional<RowConfirmTexts> copyConfirm = std::nullopt;
  RowConfirmTexts deleteConfirm = defaultDeleteConfirm();
};

// The widgets and the user-facing steps that do not depend on the table.
class LinkedTabViewBase : public QWidget {
 public:
  ~LinkedTabViewBase() override;

  int parentKey() const { return parentKey_; }
  ZelkInlineError* inlineError() const { return inlineError_; }
  QPushButton* createButton() const { return createButton_; }
  ZelkPagination* pagination() const { return pagination_; }
  ZelkDataTableBase* tableWidget() const { return table_; }

  // The failure of a finished future, none when it succeeded.
  static std::exception_ptr failureOf(const QFuture<void>& done) { return linked_rows::failureOf(done); }

 protected:
  LinkedTabViewBase(int parentKey, bool showsInlineError, QWidget* parent);

  // Links the view model to the parent key (first show, another key).
  virtual void linkTo(int parentKey) = 0;
  void changeParentKey(int parentKey);
  void placeTable(ZelkDataTableBase* table);
  void showEvent(QShowEvent* event) override;

 private:
  int parentKey_;
  bool linked_ = false;
  QVBoxLayout* content_ = nullptr;
  ZelkInlineError* inlineError_ = nullptr;
  QPushButton* createButton_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  ZelkDataTableBase* table_ = nullptr;

 protected:
  // Wires the toolbar; called by the template once its view model exists.
  void connectToolbar(std::function<void()> onCreate, std::function<void(int)> onPage);
  void showError(const std::optional<QString>& message);
  void showPage(int page, std::int64_t total);
  void setCreateEnabled(bool enabled);
};

template <class VM>
class LinkedTabView : public LinkedTabViewBase {
 public:
  using Brief = typename VM::Brief;
  using Key = typename VM::Key;

  LinkedTabView(int link, LinkedTabDeclaration<VM> declaration, QWidget* parent = nullptr,
                std::unique_ptr<VM> viewModel = nullptr)
      : LinkedTabViewBase(link, declaration.inlineError, parent),
        viewModel_(viewModel ? std::move(viewModel) : ServiceLocator::instance().create<VM>()),
        actions_(*this, *viewModel_,
                 {declaration.createDialog, declaration.editDialog, std::move(declaration.form), {},
                  declaration.copyConfirm, declaration.deleteConfirm}) {
    typedTable_ = new ZelkDataTable<Brief>(this);
    typedTable_->setShrinkWrap(true);
    typedTable_->setLoading(false);
    typedTable_->setColumns(declaration.columns);
    typedTable_->setOnRowDoubleTap([this](const Brief& row) { editRow(row.key()); });
    typedTable_->setOnRowSecondaryTap(
        [this](const Brief& row, const ZelkTapDetails& tap) { openRowMenu(row, tap.globalPosition.toPoint()); });
    placeTable(typedTable_);
    connectToolbar([this] { showCreateDialog(); }, [this](int page) { viewModel_->paginate(page); });

    VM& vm = *viewModel_;
    notifiers_.push_back(vm.items.addNotifier([this] { typedTable_->setRows(viewModel_->items.value()); }));
    auto pager = [this] { showPage(viewModel_->page.value(), viewModel_->total.value()); };
    notifiers_.push_back(vm.page.addNotifier(pager));
    notifiers_.push_back(vm.total.addNotifier(pager));
    notifiers_.push_back(vm.error.addNotifier([this] { showError(viewModel_->error.value()); }));
    // Disabled only while linked to a parent that can have no rows (a link of 0).
    auto creatable = [this] { setCreateEnabled(!viewModel_->linkKey.value() || viewModel_->canCreate.value()); };
    notifiers_.push_back(vm.linkKey.addNotifier(creatable));
    notifiers_.push_back(vm.canCreate.addNotifier(creatable));
    typedTable_->setRows(vm.items.value());
    pager();
    creatable();
  }

  ~LinkedTabView() override {
    actions_.closeDialog();
    notifiers_.clear();
  }

  VM& viewModel() { return *viewModel_; }
  ZelkDataTable<Brief>* table() const { return typedTable_; }
  // The create or edit dialog this tab has open, if any.
  ZelkDialog* rowDialog() const { return actions_.dialog(); }

  // The view is given another parent key.
  void setParentKey(int link) { changeParentKey(link); }

  void showCreateDialog() { actions_.create(); }
  void editRow(const Key& key) { actions_.edit(key); }
  void copyRow(const Key& key)
    requires VM::kHasCopy
  {
    actions_.copy(key);
  }
  void destroyRow(const Key& key) { actions_.destroy(key); }
  void openRowMenu(const Brief& row, const QPoint& globalPosition) { actions_.openMenu(row.key(), globalPosition); }

 protected:
  // A tab whose link is not a plain parent key links itself (it overrides this).
  void linkTo(int link) override {
    if constexpr (std::is_convertible_v<int, typename VM::Link>) viewModel_->setLinkKey(link);
  }

 private:
  std::unique_ptr<VM> viewModel_;
  LinkedRowActions<VM> actions_;
  ZelkDataTable<Brief>* typedTable_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
