// The pages of every DBC editor, written once: the list page over a table's
// DbcListViewModel, the detail page (heading and one tab, re-made when the
// stored key changes, the load-failure dialog) and the form view under it
// ("保存" with its toast, "取消"). A table's pages declare only their texts,
// list columns and form sections; the route arguments are DbcDetailRouteArgs.
// UI thread only.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "router/route.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/keyed_tab_page.hpp"
#include "widget/editor/list_page.hpp"

class QPushButton;

namespace zelk {

class ZelkTab;

// The arguments of a DBC detail route: the page's identity key and the
// record's ID (none: a new record). Equal when they name the same record.
struct DbcDetailRouteArgs {
  RouteName route = RouteName::GemPropertyDetailRoute;
  std::optional<QString> key;
  std::optional<std::int64_t> recordKey;

  bool operator==(const DbcDetailRouteArgs& other) const {
    return route == other.route && recordKey == other.recordKey;
  }
  // "GemPropertyDetailRouteArgs{key: null, gemPropertyKey: 12}".
  QString toString() const;
  Route toRoute() const;
  // A route without arguments opens a new record.
  static DbcDetailRouteArgs fromRoute(const Route& route);
};

template <class ListVM>
class DbcListPage : public ListPage<DbcListTraits<typename ListVM::EditorDecl>> {
  using Base = ListPage<DbcListTraits<typename ListVM::EditorDecl>>;

 public:
  using Decl = ListPageDecl<DbcListTraits<typename ListVM::EditorDecl>>;

  DbcListPage(Decl decl, std::unique_ptr<ListVM> viewModel, QWidget* parent = nullptr)
      : Base(std::move(decl), std::move(viewModel), parent) {}
  // The view model from the service locator.
  explicit DbcListPage(Decl decl, QWidget* parent = nullptr)
      : DbcListPage(std::move(decl), ServiceLocator::instance().create<ListVM>(), parent) {}
};

// The form of one DBC record over its detail view model's controllers, then
// "保存" (disabled while saving; the toast of the outcome: the saved text,
// or the failure's text alone) and "取消" (back along the trail).
class DbcFormView final : public QWidget {
 public:
  struct Binding {
    const RecordFormFields* form = nullptr;
    QProperty<bool>* busy = nullptr;
    std::function<QFuture<void>()> persist;
    QString savedText;
  };

  // `body`: the built sections (taken over); `sections` name the fields in a
  // refused value's message.
  DbcFormView(QWidget* body, std::vector<FormSectionSpec> sections, Binding binding, QWidget* parent = nullptr);

  // The widget whose window shows the toast and whose closing drops it: the
  // page, which outlives this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;
  void persist();

 private:
  std::vector<FormSectionSpec> sections_;
  Binding binding_;
  ZelkFormButtons* buttons_ = nullptr;
  QPointer<QWidget> toastContext_;
};

// The shell of a DBC detail page: the heading, one tab whose page is keyed
// by the stored key, and the load-failure dialog.
class DbcDetailPageBase : public QWidget {
 public:
  ZelkTab* tabs() const { return tabs_; }
  // The key of the tab's page as it stands now ("main-12", "main-null").
  QString pageKey() const;
  // The tab's view, or null while it was never shown.
  QWidget* tabPage() const;

 protected:
  DbcDetailPageBase(const QString& title, const QString& tabLabel, QWidget* parent);
  ~DbcDetailPageBase() override;

  virtual std::optional<std::int64_t> currentKey() const = 0;
  virtual QWidget* buildView(QWidget* parent) = 0;
  // Call once the view model is in place: the tab, then the load.
  void start(QFuture<void> load);
  void rekey();
  void dropTabs();

 private:
  QString tabLabel_;
  ZelkTab* tabs_ = nullptr;
  QPointer<KeyedTabPage> page_;
};

// DetailVM: a DbcDetailViewModel. makeView builds the tab's form view for the
// view model and its stored key.
template <class DetailVM>
class DbcDetailPage : public DbcDetailPageBase {
 public:
  struct Texts {
    QString title;
    QString tabLabel;
  };
  using MakeView = std::function<DbcFormView*(DetailVM&, std::optional<std::int64_t> storedKey, QWidget* parent)>;

  DbcDetailPage(Texts texts, MakeView makeView, std::optional<std::int64_t> recordKey,
                std::unique_ptr<DetailVM> viewModel, QWidget* parent = nullptr)
      : DbcDetailPageBase(texts.title, texts.tabLabel, parent),
        recordKey_(recordKey),
        viewModel_(std::move(viewModel)),
        makeView_(std::move(makeView)) {
    storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
    start(viewModel_->initSignals(recordKey_));
  }
  // The view model from the service locator.
  DbcDetailPage(Texts texts, MakeView makeView, std::optional<std::int64_t> recordKey, QWidget* parent = nullptr)
      : DbcDetailPage(std::move(texts), std::move(makeView), recordKey, ServiceLocator::instance().create<DetailVM>(),
                      parent) {}
  ~DbcDetailPage() override {
    storedKeyNotifier_ = {};
    // The view holds references into the view model: it goes first.
    dropTabs();
  }

  std::optional<std::int64_t> recordKey() const { return recordKey_; }
  DetailVM& viewModel() const { return *viewModel_; }

 protected:
  std::optional<std::int64_t> currentKey() const override { return viewModel_->storedKey.value(); }
  QWidget* buildView(QWidget* parent) override {
    DbcFormView* view = makeView_(*viewModel_, viewModel_->storedKey.value(), parent);
    view->setToastContext(this);
    return view;
  }

 private:
  std::optional<std::int64_t> recordKey_;
  std::unique_ptr<DetailVM> viewModel_;
  MakeView makeView_;
  QPropertyNotifier storedKeyNotifier_;
};

// The form view of a DBC detail view model over a body built by hand;
// `sections` name the fields in a refused value's message.
template <class DetailVM>
DbcFormView* dbcFormView(DetailVM& viewModel, QWidget* body, std::vector<FormSectionSpec> sections,
                         QString savedText, QWidget* parent) {
  return new DbcFormView(body, std::move(sections),
                         {.form = &viewModel.form(),
                          .busy = &viewModel.busy,
                          .persist = [&viewModel] { return viewModel.persist(); },
                          .savedText = std::move(savedText)},
                         parent);
}

// The form view of a DBC detail view model from its sections.
template <class DetailVM>
DbcFormView* dbcFormView(DetailVM& viewModel, std::optional<std::int64_t> storedKey,
                         const std::vector<FormSectionSpec>& sections, QString savedText, QWidget* parent) {
  return dbcFormView(viewModel, FormBuilder::build(sections, viewModel.form(), storedKey).widget, sections,
                     std::move(savedText), parent);
}

}  // namespace zelk
