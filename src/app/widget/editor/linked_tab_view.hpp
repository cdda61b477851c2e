// The view of every one-to-many tab, written once over LinkedListViewModel:
// an inline error line (unless the tab has none), the note on missing client
// tables, the toolbar with "新增" and
// the pager, and the rows shrink-wrapped in a table; a double click edits a
// row, a right click opens its menu ("编辑", "复制" when the table offers a
// copy, "删除"); the row steps and dialogs are LinkedRowActions. A tab that
// acts from its toolbar instead selects a row with a click and offers "编辑",
// "复制" and "删除" for the selected row beside the pager, with no menu. A tab
// is then a declaration: its columns, its two dialog texts and its form rows.
//
//   class CreatureTemplateResistanceView : public LinkedTabView<CreatureTemplateResistanceLinkedListViewModel> {
//    public:
//     explicit CreatureTemplateResistanceView(std::int64_t link, QWidget* parent = nullptr);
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
class ZelkInlineNotice;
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
  // Rows are selected with a click and acted on from the toolbar.
  bool selectionToolbar = false;
  std::optional<RowConfirmTexts> copyConfirm = std::nullopt;
  RowConfirmTexts deleteConfirm = defaultDeleteConfirm();
  // The edit dialog's button reads "更新"; false: "保存" in both dialogs.
  bool updateLabel = true;
  // A failed save shows on the open dialog's error line, not in the error dialog.
  bool dialogErrorLine = false;
};

// The widgets and the user-facing steps that do not depend on the table.
class LinkedTabViewBase : public QWidget {
 public:
  ~LinkedTabViewBase() override;

  std::int64_t parentKey() const { return parentKey_; }
  ZelkInlineError* inlineError() const { return inlineError_; }
  // The note on client tables the rows go without.
  ZelkInlineNotice* notice() const { return notice_; }
  QPushButton* createButton() const { return createButton_; }
  // The selected row's toolbar buttons; null unless the tab acts from its toolbar
  // (and no copy button when the table offers no copy).
  QPushButton* editButton() const { return editButton_; }
  QPushButton* copyButton() const { return copyButton_; }
  QPushButton* deleteButton() const { return deleteButton_; }
  ZelkPagination* pagination() const { return pagination_; }
  ZelkDataTableBase* tableWidget() const { return table_; }

  // The failure of a finished future, none when it succeeded.
  static std::exception_ptr failureOf(const QFuture<void>& done) { return linked_rows::failureOf(done); }

 protected:
  struct Toolbar {
    bool inlineError = true;
    bool selection = false;
    bool copy = false;
  };
  LinkedTabViewBase(std::int64_t parentKey, Toolbar toolbar, QWidget* parent);

  // Links the view model to the parent key (first show, another key).
  virtual void linkTo(std::int64_t parentKey) = 0;
  void changeParentKey(std::int64_t parentKey);
  void placeTable(ZelkDataTableBase* table);
  void showEvent(QShowEvent* event) override;

 private:
  std::int64_t parentKey_;
  bool linked_ = false;
  QVBoxLayout* content_ = nullptr;
  ZelkInlineError* inlineError_ = nullptr;
  ZelkInlineNotice* notice_ = nullptr;
  QPushButton* createButton_ = nullptr;
  QPushButton* editButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  ZelkDataTableBase* table_ = nullptr;

 protected:
  // What the toolbar's buttons run; the selection ones only in a toolbar tab.
  struct ToolbarActions {
    std::function<void()> create;
    std::function<void(int)> page;
    std::function<void()> editSelected;
    std::function<void()> copySelected;
    std::function<void()> destroySelected;
  };
  // Wires the toolbar; called by the template once its view model exists.
  void connectToolbar(ToolbarActions actions);
  void setSelectionEnabled(bool enabled);
  void showError(const std::optional<QString>& message);
  void showNotice(const std::optional<QString>& message);
  void showPage(int page, std::int64_t total);
  void setCreateEnabled(bool enabled);
};

template <class VM>
class LinkedTabView : public LinkedTabViewBase {
 public:
  using Brief = typename VM::Brief;
  using Key = typename VM::Key;

  LinkedTabView(std::int64_t link, LinkedTabDeclaration<VM> declaration, QWidget* parent = nullptr,
                std::unique_ptr<VM> viewModel = nullptr)
      : LinkedTabViewBase(link, {declaration.inlineError, declaration.selectionToolbar, VM::kHasCopy}, parent),
        viewModel_(viewModel ? std::move(viewModel) : ServiceLocator::instance().create<VM>()),
        actions_(*this, *viewModel_,
                 {declaration.createDialog, declaration.editDialog, std::move(declaration.form), {},
                  declaration.copyConfirm, declaration.deleteConfirm, declaration.updateLabel,
                  declaration.dialogErrorLine}) {
    typedTable_ = new ZelkDataTable<Brief>(this);
    typedTable_->setShrinkWrap(true);
    typedTable_->setLoading(false);
    typedTable_->setColumns(declaration.columns);
    typedTable_->setOnRowDoubleTap([this](const Brief& row) { editRow(row.key()); });
    const bool selection = declaration.selectionToolbar;
    if (selection) {
      typedTable_->setRowKey([](const Brief& row) { return QVariant(QString::fromStdString(row.key().toString())); });
      typedTable_->setOnRowTap([this](const Brief& row) { viewModel_->selectedKey = row.key(); });
    } else {
      typedTable_->setOnRowSecondaryTap(
          [this](const Brief& row, const ZelkTapDetails& tap) { openRowMenu(row, tap.globalPosition.toPoint()); });
    }
    placeTable(typedTable_);
    ToolbarActions actions;
    actions.create = [this] { showCreateDialog(); };
    actions.page = [this](int page) { viewModel_->paginate(page); };
    if (selection) {
      actions.editSelected = [this] { onSelected([this](const Key& key) { editRow(key); }); };
      actions.destroySelected = [this] { onSelected([this](const Key& key) { destroyRow(key); }); };
      if constexpr (VM::kHasCopy) actions.copySelected = [this] { onSelected([this](const Key& key) { copyRow(key); }); };
    }
    connectToolbar(std::move(actions));

    VM& vm = *viewModel_;
    notifiers_.push_back(vm.items.addNotifier([this] { typedTable_->setRows(viewModel_->items.value()); }));
    auto pager = [this] { showPage(viewModel_->page.value(), viewModel_->total.value()); };
    notifiers_.push_back(vm.page.addNotifier(pager));
    notifiers_.push_back(vm.total.addNotifier(pager));
    actions_.banner().setShow([this](const std::optional<QString>& message) { showError(message); });
    notifiers_.push_back(vm.error.addNotifier([this] { actions_.banner().errorChanged(viewModel_->error); }));
    actions_.banner().errorChanged(vm.error);
    notifiers_.push_back(vm.clientTableNote.addNotifier([this] { showNotice(viewModel_->clientTableNote.value()); }));
    // Disabled only while linked to a parent that can have no rows (a link of 0).
    auto creatable = [this] { setCreateEnabled(!viewModel_->linkKey.value() || viewModel_->canCreate.value()); };
    notifiers_.push_back(vm.linkKey.addNotifier(creatable));
    notifiers_.push_back(vm.canCreate.addNotifier(creatable));
    typedTable_->setRows(vm.items.value());
    pager();
    creatable();
    if (selection) {
      auto selected = [this] {
        const auto& key = viewModel_->selectedKey.value();
        typedTable_->setSelectedKey(key ? std::optional<QVariant>(QString::fromStdString(key->toString()))
                                        : std::nullopt);
        setSelectionEnabled(key.has_value());
      };
      notifiers_.push_back(vm.selectedKey.addNotifier(selected));
      selected();
    }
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
  void setParentKey(std::int64_t link) { changeParentKey(link); }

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
  void linkTo(std::int64_t link) override {
    if constexpr (std::is_convertible_v<int, typename VM::Link>) viewModel_->setLinkKey(link);
  }

 private:
  template <class Act>
  void onSelected(Act act) {
    if (const std::optional<Key> key = viewModel_->selectedKey.value()) act(*key);
  }

  std::unique_ptr<VM> viewModel_;
  LinkedRowActions<VM> actions_;
  ZelkDataTable<Brief>* typedTable_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
