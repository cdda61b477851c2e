#include "page/text/text_detail_pages.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/text/gossip_menu_option_view.hpp"
#include "page/text/npc_text_view.hpp"
#include "page/text/page_text_locale_view.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

// The heading and the tab bar of a detail page.
ZelkTab* placeTabs(QWidget* page, const QString& heading, const QStringList& labels,
                   std::vector<ZelkPageFactory> factories, bool stored) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(heading, page));
  std::set<int> disabled;
  if (!stored) {
    for (int i = 1; i < labels.size(); ++i) disabled.insert(i);
  }
  auto* tabs = new ZelkTab(labels, std::move(factories), disabled, page);
  column->addWidget(tabs, 1);
  return tabs;
}

void setStored(ZelkTab* tabs, int count, bool stored) {
  std::set<int> disabled;
  if (!stored) {
    for (int i = 1; i < count; ++i) disabled.insert(i);
  }
  tabs->setDisabledTabs(disabled);
}

// Starts the load; a failure shows "加载失败：" while the page is still shown.
void loadShowingFailure(QWidget* page, QFuture<void> load) {
  load.then(page, [self = QPointer<QWidget>(page)](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

}  // namespace

DetailFormView::DetailFormView(std::vector<FormSectionSpec> sections, const RecordFormFields& form,
                               QProperty<bool>& busy, std::function<QFuture<void>()> persist, QString savedText,
                               QWidget* toastContext, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)), fields_(form) {
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  QWidget* content = formColumn.content;
  QVBoxLayout* column = formColumn.column;
  form_ = FormBuilder::build(sections_, fields_, std::nullopt, content);
  column->addWidget(form_.widget);
  QPointer<QWidget> context(toastContext ? toastContext : this);
  buttons_ = addFormButtons(formColumn, busy, [this, persist = std::move(persist), savedText, context] {
    toastSaveOutcome(
        context, persist(), [savedText] { return savedText; },
        [this](std::exception_ptr failure) { return saveFailureText(failure, sections_, fields_); });
  });
}

std::vector<FormSectionSpec> GossipMenuDetailPage::sections() {
  return {{t("基本信息"),
           {{form::input(t("编号"), "menuId", QStringLiteral("MenuID")),
             form::picker(t("文本编号"), "textId", QStringLiteral("TextID"),
                          entityPickerOf(ZelkEntityPickerDelegates::npcText()))}}}};
}

GossipMenuDetailPage::GossipMenuDetailPage(std::optional<GossipMenuKey> key, QWidget* parent)
    : GossipMenuDetailPage(key, ServiceLocator::instance().create<GossipMenuDetailViewModel>(), parent) {}

GossipMenuDetailPage::GossipMenuDetailPage(std::optional<GossipMenuKey> key,
                                           std::unique_ptr<GossipMenuDetailViewModel> viewModel, QWidget* parent)
    : QWidget(parent), key_(key), viewModel_(std::move(viewModel)) {
  std::vector<ZelkPageFactory> factories;
  for (int i = 0; i < 3; ++i) {
    factories.push_back([this, i] {
      auto* page = new KeyedTabPage(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
      pages_[std::size_t(i)] = page;
      return page;
    });
  }
  tabs_ = placeTabs(this, t("对话详情"), {t("对话"), t("文本"), t("选项")}, std::move(factories),
                    viewModel_->storedKey.value().has_value());
  keyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
  loadShowingFailure(this, viewModel_->initSignals(key_));
}

GossipMenuDetailPage::~GossipMenuDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

QWidget* GossipMenuDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QString GossipMenuDetailPage::pageKey(int index) const {
  const auto stored = viewModel_->storedKey.value();
  if (index == 0) return QStringLiteral("menu");
  if (!stored) return QString();
  return QString::number(index == 1 ? stored->textId : stored->menuId);
}

QWidget* GossipMenuDetailPage::buildTab(int index, QWidget* parent) {
  const auto stored = viewModel_->storedKey.value();
  if (index == 1) return new NpcTextView(int(stored ? stored->textId : 0), parent);
  if (index == 2) return new GossipMenuOptionView(int(stored ? stored->menuId : 0), parent);
  auto& vm = *viewModel_;
  return new DetailFormView(
      sections(), vm.form(), vm.busy, [&vm] { return vm.persist(); }, t("对话菜单数据已保存"), this, parent);
}

void GossipMenuDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 1; i < 3; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  setStored(tabs_, 3, viewModel_->storedKey.value().has_value());
}

std::vector<FormSectionSpec> PageTextDetailPage::sections() {
  return {{t("基本信息"),
           {{form::input(t("编号"), "id", QStringLiteral("ID")), form::input(t("文本"), "text", QStringLiteral("Text")),
             form::picker(t("下一页文本"), "nextPageId", QStringLiteral("NextPageID"),
                          entityPickerOf(ZelkEntityPickerDelegates::pageText())),
             form::input(t("验证版本"), "verifiedBuild", QStringLiteral("VerifiedBuild"))}}}};
}

PageTextDetailPage::PageTextDetailPage(std::optional<std::int64_t> pageTextKey, QWidget* parent)
    : PageTextDetailPage(pageTextKey, ServiceLocator::instance().create<PageTextDetailViewModel>(), parent) {}

PageTextDetailPage::PageTextDetailPage(std::optional<std::int64_t> pageTextKey,
                                       std::unique_ptr<PageTextDetailViewModel> viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)) {
  auto& vm = *viewModel_;
  std::vector<ZelkPageFactory> factories{
      [this, &vm]() -> QWidget* {
        formView_ = new DetailFormView(
            sections(), vm.form(), vm.busy, [&vm] { return vm.persist(); }, t("保存成功"), this);
        return formView_;
      },
      [this, &vm]() -> QWidget* {
        localeView_ = new PageTextLocaleView(vm.storedKey.value());
        return localeView_;
      }};
  tabs_ = placeTabs(this, t("页面文本详情"), {t("页面文本"), t("本地化")}, std::move(factories),
                    vm.storedKey.value().has_value());
  keyNotifier_ = vm.storedKey.addNotifier([this] {
    if (localeView_) localeView_->setPageTextId(viewModel_->storedKey.value());
    setStored(tabs_, 2, viewModel_->storedKey.value().has_value());
  });
  loadShowingFailure(this, vm.initSignals(pageTextKey));
}

PageTextDetailPage::~PageTextDetailPage() {
  delete tabs_;
  tabs_ = nullptr;
}

}  // namespace zelk
