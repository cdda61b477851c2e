// The list page of a table editor, built from a declaration over that table's
// ListViewModel: the heading, the filter card (inputs bound to the view
// model's filter controllers, "查询" and "重置"), the table card (error line,
// "新增", the pager, the table) and the row menu with its confirm dialogs,
// toasts and error dialogs. A table's list page only declares its texts,
// filters, columns and how a row opens.
//
// The page owns its view model; asks it to load once when built. UI thread only.
#pragma once

#include <QFuture>
#include <QPointF>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "constant/page_size.hpp"
#include "router/route.hpp"
#include "router/router_menu.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "widget/editor/write_toast.hpp"
#include "widget/zelk_data_table.hpp"

class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace zelk {

class StringFieldController;
class ZelkDialog;
class ZelkInlineError;
class ZelkInlineNotice;
class ZelkPagination;
class ZelkStringInput;

struct ListPageFilter {
  QString placeholder;
  std::string_view field;  // the text field of the table's filter record
};

template <class Traits>
struct ListPageDecl {
  using Brief = typename Traits::Brief;
  using Key = typename Traits::Key;

  QString heading;
  std::vector<ListPageFilter> filters;
  std::vector<ZelkTableColumn<Brief>> columns;
  std::function<Key(const Brief&)> keyOf;
  // Opens the detail page of a stored row, or of a new record for nothing.
  std::function<void(std::optional<Key>)> openDetail;
};

// Opens a detail route under a list's menu entry through the router facade,
// with the row's number as the record key or none for a new record.
std::function<void(std::optional<std::int64_t>)> openDetailRoute(RouterMenu menu, RouteName detail);

// The texts of one confirmed write (copy or delete).
struct ListWriteTexts {
  QString title;
  QString message;
  QString confirmLabel;
  bool destructive = false;
  QString success;
  QString failurePrefix;

  static ListWriteTexts copy();
  static ListWriteTexts destroy();
};

// The widgets and flows shared by every list page; ListPage binds them to a view model.
class ListPageBase : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPageSize = kListPageSize;

  const std::vector<ZelkStringInput*>& filterInputs() const { return filterInputs_; }
  QPushButton* searchButton() const { return searchButton_; }
  QPushButton* resetButton() const { return resetButton_; }
  QPushButton* addButton() const { return addButton_; }
  ZelkPagination* pagination() const { return pagination_; }
  ZelkInlineError* errorLine() const { return errorLine_; }
  // The note on client tables the rows go without.
  ZelkInlineNotice* noticeLine() const { return noticeLine_; }
  virtual ZelkDataTableBase* tableWidget() const = 0;

 protected:
  ListPageBase(const QString& heading, QWidget* parent);

  void addFilterInput(StringFieldController& controller, const QString& placeholder);
  // Call once the inputs are in: the buttons' column, then the table card.
  void finishLayout(ZelkDataTableBase* table);
  void connectActions(std::function<void()> search, std::function<void()> reset, std::function<void()> add,
                      std::function<void(int)> paginate);

  struct RowActions {
    std::function<void()> edit;
    std::function<QFuture<void>()> copy;
    std::function<QFuture<void>()> destroy;
    // The copy's toast, read once it succeeded while the page lives.
    std::function<QString()> copiedText = nullptr;
    // The delete's toast, likewise.
    std::function<QString()> deletedText = nullptr;
  };
  // The row menu at the pointer; copy and delete are offered only while no
  // write runs, copy only when given.
  QMenu* openRowMenu(const QPointF& globalPosition, bool busy, RowActions actions);
  // Asks first; a confirmed write ends in a toast or, with the prefix, an error dialog.
  // Nothing shows once the page is gone.
  void confirmWrite(const ListWriteTexts& texts, std::function<QFuture<void>()> write,
                    std::function<QString()> successText = nullptr);

  void showState(const std::optional<QString>& error, int page, std::int64_t total);
  void showNotice(const std::optional<QString>& note);
  // The view model's error line, which the page shows (on its line, or in
  // the message of a write of unknown outcome while that is open).
  void showsLine(WriteLine* line);
  // "新增" is live while the page offers it and the rows' table exists.
  void setAddOffered(bool offered);
  void setClientTableAbsent(bool absent);

 private:
  QVBoxLayout* column_ = nullptr;
  QHBoxLayout* filterRow_ = nullptr;
  QWidget* filterCard_ = nullptr;
  std::vector<ZelkStringInput*> filterInputs_;
  QPushButton* searchButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QPushButton* addButton_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  // A write's failure in the error dialog; one of unknown outcome is decided
  // there while it is open. `saidBefore`: what the line said when it began.
  void reportWriteFailure(const QString& text, const std::exception_ptr& failure,
                          std::optional<std::uint64_t> saidBefore);
  void showError();

  ZelkInlineError* errorLine_ = nullptr;
  ZelkInlineNotice* noticeLine_ = nullptr;
  bool addOffered_ = true;
  bool clientTableAbsent_ = false;
  WriteLine* line_ = nullptr;
  std::unique_ptr<ShownLine> shownLine_;
  std::optional<QString> error_;
  int writing_ = 0;  // copies and deletes the page started that have not ended
  // The message that says a write of unknown outcome is being looked for.
  QPointer<ZelkDialog> telling_;
  std::optional<std::uint64_t> toldSaid_;  // what the line says that a message told: not on the line too
};

template <class Traits>
class ListPage : public ListPageBase {
 public:
  using ViewModel = ListViewModel<Traits>;
  using Brief = typename Traits::Brief;
  using Key = typename Traits::Key;

  ListPage(ListPageDecl<Traits> decl, std::unique_ptr<ViewModel> viewModel, QWidget* parent = nullptr)
      : ListPageBase(decl.heading, parent), decl_(std::move(decl)), viewModel_(std::move(viewModel)) {
    ViewModel& vm = *viewModel_;
    for (const auto& filter : decl_.filters) addFilterInput(vm.filterController(filter.field), filter.placeholder);
    table_ = new ZelkDataTable<Brief>(this);
    table_->setColumns(decl_.columns);
    table_->setOnRowDoubleTap([this](const Brief& row) { decl_.openDetail(decl_.keyOf(row)); });
    table_->setOnRowSecondaryTap([this](const Brief& row, const ZelkTapDetails& tap) { openMenuFor(row, tap); });
    finishLayout(table_);
    connectActions([this] { viewModel_->search(); }, [this] { viewModel_->reset(); },
                   [this] { decl_.openDetail(std::nullopt); }, [this](int page) { viewModel_->paginate(page); });

    notifiers_.push_back(vm.items.addNotifier([this] { table_->setRows(viewModel_->items.value()); }));
    notifiers_.push_back(vm.loading.addNotifier([this] { table_->setLoading(viewModel_->loading.value()); }));
    notifiers_.push_back(vm.queryVersion.addNotifier([this] { table_->setResetKey(viewModel_->queryVersion.value()); }));
    const auto state = [this] { showState(viewModel_->error.value(), viewModel_->page.value(), viewModel_->total.value()); };
    notifiers_.push_back(vm.error.addNotifier(state));
    notifiers_.push_back(vm.page.addNotifier(state));
    notifiers_.push_back(vm.total.addNotifier(state));
    if constexpr (requires { vm.clientTableNote; }) {
      notifiers_.push_back(
          vm.clientTableNote.addNotifier([this] { showNotice(viewModel_->clientTableNote.value()); }));
      notifiers_.push_back(
          vm.clientTableAbsent.addNotifier([this] { setClientTableAbsent(viewModel_->clientTableAbsent.value()); }));
    }
    table_->setResetKey(vm.queryVersion.value());
    showsLine(&vm.error);
    state();
    vm.initSignals();
  }

  ViewModel& viewModel() const { return *viewModel_; }
  ZelkDataTable<Brief>* table() const { return table_; }
  ZelkDataTableBase* tableWidget() const override { return table_; }

 private:
  void openMenuFor(const Brief& row, const ZelkTapDetails& tap) {
    const Key key = decl_.keyOf(row);
    std::function<QFuture<void>()> copy;
    if (copyable()) copy = [this, key] { return viewModel_->copy(key); };
    openRowMenu(tap.globalPosition, viewModel_->busy.value(),
                {.edit = [this, key] { decl_.openDetail(key); },
                 .copy = std::move(copy),
                 .destroy = [this, key] { return viewModel_->destroy(key); },
                 .copiedText =
                     [this] {
                       // A retry of a copy of unknown outcome that landed names the copy it made.
                       const auto& copied = viewModel_->lastCopiedTo();
                       return viewModel_->lastWriteLanded() ? QString::fromStdString(writeLandedText("复制", copied))
                                                            : numberedToast(QStringLiteral("复制成功"), copied);
                     },
                 .deletedText = [this] {
                   return viewModel_->lastWriteLanded() ? QString::fromStdString(writeLandedText("删除"))
                                                        : QStringLiteral("删除成功");
                 }});
  }

  // A table whose Traits say kCopyable = false offers no "复制".
  static constexpr bool copyable() {
    if constexpr (requires { Traits::kCopyable; }) {
      return Traits::kCopyable;
    } else {
      return true;
    }
  }

  ListPageDecl<Traits> decl_;
  std::unique_ptr<ViewModel> viewModel_;
  ZelkDataTable<Brief>* table_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
