#include "page/text/text_detail_pages.hpp"

#include <QPointer>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/text/gossip_menu_option_view.hpp"
#include "page/text/npc_text_view.hpp"
#include "page/text/page_text_locale_view.hpp"
#include "widget/editor/detail_tabs.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

}  // namespace

DetailFormView::DetailFormView(std::vector<FormSectionSpec> sections, const RecordFormFields& form,
                               QProperty<bool>& busy, std::function<QFuture<void>()> persist, SaveLine line,
                               QString savedText,
                               QWidget* toastContext, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)), fields_(form) {
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  QWidget* content = formColumn.content;
  QVBoxLayout* column = formColumn.column;
  form_ = FormBuilder::build(sections_, fields_, std::nullopt, content);
  column->addWidget(form_.widget);
  QPointer<QWidget> context(toastContext ? toastContext : this);
  buttons_ = addFormButtons(formColumn, busy, [this, persist = std::move(persist), line, savedText, context] {
    toastWriteOutcome(
        context, persist(), line, [savedText] { return savedText; },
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
    : DetailPage(t("对话详情"), key, std::move(viewModel), parent) {
  auto& vm = this->viewModel();
  // The text and the options are keyed by the bare stored TextID and MenuID.
  const auto partTab = [&vm](QString label, std::int64_t (*part)(const GossipMenuKey&),
                             QWidget* (*make)(std::int64_t link, QWidget* parent)) -> DetailTab {
    const auto link = [&vm, part] {
      const auto stored = vm.storedKey.value();
      return stored ? std::optional(part(*stored)) : std::nullopt;
    };
    return {std::move(label), [link] { return link() ? QString::number(*link()) : QString(); },
            [link, make](QWidget* parent) { return make(link().value_or(0), parent); }};
  };
  start({{t("对话"), [] { return QStringLiteral("menu"); },
          [this, &vm](QWidget* parent) -> QWidget* {
            return new DetailFormView(
                sections(), vm.form(), vm.busy, [&vm] { return vm.persist(); }, {&vm, &vm.error, false},
                t("对话菜单数据已保存"), this, parent);
          },
          false},
         partTab(t("文本"), [](const GossipMenuKey& k) -> std::int64_t { return k.textId; },
                 &makeLinkedView<NpcTextView>),
         partTab(t("选项"), [](const GossipMenuKey& k) -> std::int64_t { return k.menuId; },
                 &makeLinkedView<GossipMenuOptionView>)});
}

std::vector<FormSectionSpec> PageTextDetailPage::sections() {
  return {{t("基本信息"),
           {{form::input(t("编号"), "id", QStringLiteral("ID")),
             form::picker(t("下一页文本"), "nextPageId", QStringLiteral("NextPageID"),
                          entityPickerOf(ZelkEntityPickerDelegates::pageText())),
             form::input(t("验证版本"), "verifiedBuild", QStringLiteral("VerifiedBuild"))},
            {form::multiLine(form::input(t("文本"), "text", QStringLiteral("Text")), 10)}}}};
}

PageTextDetailPage::PageTextDetailPage(std::optional<std::int64_t> pageTextKey, QWidget* parent)
    : PageTextDetailPage(pageTextKey, ServiceLocator::instance().create<PageTextDetailViewModel>(), parent) {}

PageTextDetailPage::PageTextDetailPage(std::optional<std::int64_t> pageTextKey,
                                       std::unique_ptr<PageTextDetailViewModel> viewModel, QWidget* parent)
    : DetailPage(t("页面文本详情"), pageTextKey, std::move(viewModel), parent) {
  auto& vm = this->viewModel();
  start({fixedFormTab(t("页面文本"),
                      [this, &vm](QWidget* parent) -> QWidget* {
                        return new DetailFormView(
                            sections(), vm.form(), vm.busy, [&vm] { return vm.persist(); },
                            {&vm, &vm.error, false}, t("保存成功"), this, parent);
                      }),
         {t("本地化"), [] { return QStringLiteral("locale"); },
          [&vm](QWidget* parent) -> QWidget* { return new PageTextLocaleView(vm.storedKey.value(), parent); }}});
}

void PageTextDetailPage::rekeyed() {
  if (PageTextLocaleView* locales = localeView()) locales->setPageTextId(viewModel().storedKey.value());
}

}  // namespace zelk
