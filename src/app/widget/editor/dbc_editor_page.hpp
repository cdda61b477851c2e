// The pages of every DBC editor, written once: the list page over a table's
// DbcListViewModel, the detail page (on the detail shell: heading and one
// tab, re-made when the stored key changes) and the form view under it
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
#include "widget/editor/detail_page.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_save_binding.hpp"
#include "widget/editor/list_page.hpp"
#include "widget/editor/write_toast.hpp"

class QPushButton;

namespace zelk {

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
  using Binding = FormSaveBinding;

  // `body`: the built sections (taken over); `sections` name the fields in a
  // refused value's message.
  DbcFormView(QWidget* body, std::vector<FormSectionSpec> sections, Binding binding, QWidget* parent = nullptr);

  // The widget whose window shows the toast and whose closing drops it: the
  // page, which outlives this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;
  // The toast text of a success, read once the save ended, instead of the
  // binding's fixed one (it may name the number the row went under).
  void setSavedTextNow(std::function<QString()> text) { savedTextNow_ = std::move(text); }
  void persist();

 private:
  std::vector<FormSectionSpec> sections_;
  Binding binding_;
  std::function<QString()> savedTextNow_;
  ZelkFormButtons* buttons_ = nullptr;
  QPointer<QWidget> toastContext_;
};

// DetailVM: a DbcDetailViewModel, on the detail shell: the heading and one
// tab whose page is keyed by the stored key ("main-12", "main-null").
// makeView builds the tab's form view for the view model and its stored key.
template <class DetailVM>
class DbcDetailPage : public DetailPage<DetailVM> {
 public:
  struct Texts {
    QString title;
    QString tabLabel;
  };
  using MakeView = std::function<DbcFormView*(DetailVM&, std::optional<std::int64_t> storedKey, QWidget* parent)>;

  DbcDetailPage(Texts texts, MakeView makeView, std::optional<std::int64_t> recordKey,
                std::unique_ptr<DetailVM> viewModel, QWidget* parent = nullptr)
      : DetailPage<DetailVM>(texts.title, recordKey, std::move(viewModel), parent), makeView_(std::move(makeView)) {
    this->start({{texts.tabLabel, [this] { return mainPageKey(this->formKey()); },
                  [this](QWidget* parent) -> QWidget* {
                    DbcFormView* view = makeView_(this->viewModel(), this->formKey(), parent);
                    view->setToastContext(this);
                    return view;
                  },
                  false}});
  }
  // The view model from the service locator.
  DbcDetailPage(Texts texts, MakeView makeView, std::optional<std::int64_t> recordKey, QWidget* parent = nullptr)
      : DbcDetailPage(std::move(texts), std::move(makeView), recordKey, ServiceLocator::instance().create<DetailVM>(),
                      parent) {}

  std::optional<std::int64_t> recordKey() const { return this->initialKey(); }
  using DetailPageBase::pageKey;
  using DetailPageBase::tabPage;
  // The key of the tab's page as it stands now.
  QString pageKey() const { return pageKey(0); }
  // The tab's view, or null while it was never shown.
  QWidget* tabPage() const { return tabPage(0); }

 private:
  MakeView makeView_;
};

// The form view of a DBC detail view model over a body built by hand;
// `sections` name the fields in a refused value's message. The toast names
// the number the row went under when it is not the one typed (a taken number
// on a new record moves on to the next free one): "货币数据已保存（编号 4）".
template <class DetailVM>
DbcFormView* dbcFormView(DetailVM& viewModel, QWidget* body, std::vector<FormSectionSpec> sections,
                         QString savedText, QWidget* parent) {
  auto typed = std::make_shared<std::optional<std::int64_t>>();
  auto* view = new DbcFormView(body, std::move(sections),
                               {.form = &viewModel.form(),
                                .busy = &viewModel.busy,
                                .persist =
                                    [&viewModel, typed] {
                                      typed->reset();
                                      try {
                                        *typed = viewModel.form().collect().id;
                                      } catch (...) {
                                        // the save refuses the form and says why
                                      }
                                      return viewModel.persist();
                                    },
                                .savedText = savedText,
                                .machine = &viewModel,
                                .line = &viewModel.error},
                               parent);
  view->setSavedTextNow([guard = QPointer<DetailVM>(&viewModel), typed, savedText] {
    const auto stored = guard ? guard->storedKey.value() : std::nullopt;
    if (!stored || stored == *typed) return savedText;
    return numberedToast(savedText, std::to_string(*stored));
  });
  return view;
}

// The form view of a DBC detail view model from its sections.
template <class DetailVM>
DbcFormView* dbcFormView(DetailVM& viewModel, std::optional<std::int64_t> storedKey,
                         const std::vector<FormSectionSpec>& sections, QString savedText, QWidget* parent) {
  return dbcFormView(viewModel, FormBuilder::build(sections, viewModel.form(), storedKey).widget, sections,
                     std::move(savedText), parent);
}

}  // namespace zelk
