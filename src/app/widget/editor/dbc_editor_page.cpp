#include "widget/editor/dbc_editor_page.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

QString DbcDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (recordKey) args.recordKey = QVariant::fromValue(qlonglong(*recordKey));
  return detailRouteArgsText(route, args);
}

Route DbcDetailRouteArgs::toRoute() const {
  QVariant value;
  if (recordKey) value = QVariant::fromValue(qlonglong(*recordKey));
  return Route::detail(route, value, key);
}

DbcDetailRouteArgs DbcDetailRouteArgs::fromRoute(const Route& route) {
  DbcDetailRouteArgs out;
  out.route = route.name();
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong id = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.recordKey = id;
  }
  return out;
}

DbcFormView::DbcFormView(QWidget* body, std::vector<FormSectionSpec> sections, Binding binding, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)), binding_(std::move(binding)), toastContext_(this) {
  const FormColumn column = scrollingFormColumn(this, {0, 0, 0, 0});
  body->setParent(column.content);
  column.column->addWidget(body);
  buttons_ = addFormButtons(column, *binding_.busy, [this] { persist(); });
}

QPushButton* DbcFormView::saveButton() const { return buttons_->saveButton(); }
QPushButton* DbcFormView::cancelButton() const { return buttons_->cancelButton(); }

void DbcFormView::persist() {
  QWidget* context = toastContext_ ? toastContext_.data() : this;
  // The view may be gone (re-made for a new key) when the outcome arrives; the
  // form and its sections live as long as the page that shows the toast.
  const RecordFormFields* form = binding_.form;
  auto sections = std::make_shared<const std::vector<FormSectionSpec>>(sections_);
  toastSaveOutcome(
      context, binding_.persist(), [text = binding_.savedText] { return text; },
      [form, sections](std::exception_ptr failure) { return saveFailureText(failure, *sections, *form); });
}

DbcDetailPageBase::DbcDetailPageBase(const QString& title, const QString& tabLabel, QWidget* parent)
    : QWidget(parent), tabLabel_(tabLabel) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(title, this));
}

DbcDetailPageBase::~DbcDetailPageBase() = default;

void DbcDetailPageBase::start(QFuture<void> load) {
  std::vector<ZelkPageFactory> factories;
  factories.push_back([this] {
    auto* page = new KeyedTabPage(pageKey(), [this](QWidget* parent) { return buildView(parent); });
    page_ = page;
    return page;
  });
  tabs_ = new ZelkTab(QStringList{tabLabel_}, std::move(factories), {}, this);
  layout()->addWidget(tabs_);
  static_cast<QVBoxLayout*>(layout())->setStretchFactor(tabs_, 1);
  QPointer<DbcDetailPageBase> self(this);
  load.then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

void DbcDetailPageBase::dropTabs() {
  delete tabs_;
  tabs_ = nullptr;
}

QString DbcDetailPageBase::pageKey() const {
  const auto key = currentKey();
  return QStringLiteral("main-") + (key ? QString::number(*key) : QStringLiteral("null"));
}

QWidget* DbcDetailPageBase::tabPage() const { return page_ ? page_->content() : nullptr; }

void DbcDetailPageBase::rekey() {
  if (page_) page_->setKey(pageKey(), [this](QWidget* parent) { return buildView(parent); });
}

}  // namespace zelk
