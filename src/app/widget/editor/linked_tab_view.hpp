// The view of every one-to-many tab, written once over LinkedListViewModel:
// an inline error line (unless the tab has none), the toolbar with "新增" and
// the pager, and the rows shrink-wrapped in a table; a double click edits a
// row, a right click opens its menu ("编辑", "复制" when the table offers a
// copy, "删除"). The create and edit dialogs come from the row-dialog builder,
// the confirmations, toasts and error dialogs from DialogUtil, every error
// after its prefix ("创建失败：", "加载失败：", "保存失败：", "复制失败：",
// "删除失败："). A tab is then a declaration: its columns, its two dialog
// texts and its form rows.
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
  // The create or edit dialog this tab has open, if any.
  ZelkDialog* rowDialog() const { return dialog_; }

  // The failure of a finished future, none when it succeeded.
  static std::exception_ptr failureOf(const QFuture<void>& done);
  // The error dialog with prefix and user text; a create or edit overtaken by
  // a newer operation shows nothing.
  static void reportFailure(const QString& prefix, const std::exception_ptr& failure);

 protected:
  LinkedTabViewBase(int parentKey, bool showsInlineError, QWidget* parent);

  // Links the view model to the parent key (first show, another key).
  virtual void linkTo(int parentKey) = 0;
  void changeParentKey(int parentKey);
  void placeTable(ZelkDataTableBase* table);
  void showRowDialog(RowDialogSpec spec);
  // Closes the open dialog before the view model it is bound to goes.
  void closeRowDialog();
  void showEvent(QShowEvent* event) override;

 private:
  int parentKey_;
  bool linked_ = false;
  QVBoxLayout* content_ = nullptr;
  ZelkInlineError* inlineError_ = nullptr;
  QPushButton* createButton_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  ZelkDataTableBase* table_ = nullptr;
  QPointer<ZelkDialog> dialog_;

 protected:
  // Wires the toolbar; called by the template once its view model exists.
  void connectToolbar(std::function<void()> onCreate, std::function<void(int)> onPage);
  void showError(const std::optional<QString>& message);
  void showPage(int page, std::int64_t total);
  void setCreateEnabled(bool enabled);
  // "确认删除" with the destructive "删除"; runs `confirmed` only on the confirmation.
  void confirmDelete(std::function<void()> confirmed);
  static void toast(const QString& message);
};

template <class VM>
class LinkedTabView : public LinkedTabViewBase {
 public:
  using Brief = typename VM::Brief;
  using Key = typename VM::Key;

  LinkedTabView(int link, LinkedTabDeclaration<VM> declaration, QWidget* parent = nullptr,
                std::unique_ptr<VM> viewModel = nullptr)
      : LinkedTabViewBase(link, declaration.inlineError, parent),
        declaration_(std::move(declaration)),
        viewModel_(viewModel ? std::move(viewModel) : ServiceLocator::instance().create<VM>()) {
    typedTable_ = new ZelkDataTable<Brief>(this);
    typedTable_->setShrinkWrap(true);
    typedTable_->setLoading(false);
    typedTable_->setColumns(declaration_.columns);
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
    closeRowDialog();
    notifiers_.clear();
  }

  VM& viewModel() { return *viewModel_; }
  ZelkDataTable<Brief>* table() const { return typedTable_; }

  // The view is given another parent key.
  void setParentKey(int link) { changeParentKey(link); }

  // "新增": the default row of the link, then the create dialog.
  void showCreateDialog() {
    viewModel_->create().then(this, [this](QFuture<void> done) {
      if (auto failure = failureOf(done)) return reportFailure(QStringLiteral("创建失败："), failure);
      openDialog(declaration_.createDialog);
    });
  }

  // "编辑" and the double click: load the row, then the edit dialog.
  void editRow(const Key& key) {
    viewModel_->selectedKey = key;
    viewModel_->edit(key).then(this, [this](QFuture<void> done) {
      if (auto failure = failureOf(done)) return reportFailure(QStringLiteral("加载失败："), failure);
      openDialog(declaration_.editDialog);
    });
  }

  void copyRow(const Key& key)
    requires VM::kHasCopy
  {
    viewModel_->selectedKey = key;
    viewModel_->copy(key).then(this, [](QFuture<void> done) {
      if (auto failure = failureOf(done)) return reportFailure(QStringLiteral("复制失败："), failure);
      toast(QStringLiteral("复制成功"));
    });
  }

  void destroyRow(const Key& key) {
    viewModel_->selectedKey = key;
    confirmDelete([this, key] {
      viewModel_->destroy(key).then(this, [](QFuture<void> done) {
        if (auto failure = failureOf(done)) return reportFailure(QStringLiteral("删除失败："), failure);
        toast(QStringLiteral("删除成功"));
      });
    });
  }

  void openRowMenu(const Brief& row, const QPoint& globalPosition) {
    const Key key = row.key();
    viewModel_->selectedKey = key;
    std::vector<ZelkContextMenuItem> items;
    items.push_back({QStringLiteral("编辑"), std::nullopt, true, [this, key] { editRow(key); }});
    if constexpr (VM::kHasCopy) {
      items.push_back({QStringLiteral("复制"), std::nullopt, true, [this, key] { copyRow(key); }});
    }
    items.push_back({QStringLiteral("删除"), std::nullopt, true, [this, key] { destroyRow(key); }});
    showZelkContextMenu(this, items, globalPosition);
  }

 protected:
  // A tab whose link is not a plain parent key links itself (it overrides this).
  void linkTo(int link) override {
    if constexpr (std::is_convertible_v<int, typename VM::Link>) viewModel_->setLinkKey(link);
  }

 private:
  // The form was filled by create or edit; the button says "更新" exactly when
  // the view model holds the key of a stored row to update, taken now.
  void openDialog(const RowDialogTexts& texts) {
    VM& vm = *viewModel_;
    RowDialogSpec spec;
    spec.texts = texts;
    spec.rows = declaration_.form ? declaration_.form(vm) : std::vector<RowDialogRow>{};
    spec.updates = vm.formKey().has_value();
    spec.busy = &vm.busy;
    spec.save = [this] { return viewModel_->persist(); };
    showRowDialog(std::move(spec));
  }

  LinkedTabDeclaration<VM> declaration_;
  std::unique_ptr<VM> viewModel_;
  ZelkDataTable<Brief>* typedTable_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
