#include "page/item/item_template_detail_page.hpp"

#include "page/loot/loot_template_views.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "page/item/item_enchantment_template_view.hpp"
#include "page/item/item_template_view.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

enum Tab { kForm = 0, kEnchantment = 1, kItemLoot = 2, kDisenchantLoot = 3, kProspectingLoot = 4, kMillingLoot = 5 };

std::set<int> disabledTabs(const std::optional<std::int64_t>& storedKey) {
  if (storedKey) return {};
  return {kEnchantment, kItemLoot, kDisenchantLoot, kProspectingLoot, kMillingLoot};
}

}  // namespace

QString ItemTemplateDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (itemTemplateKey) args.recordKey = QVariant::fromValue(qlonglong(*itemTemplateKey));
  return detailRouteArgsText(RouteName::ItemTemplateDetailRoute, args);
}

Route ItemTemplateDetailRouteArgs::route() const {
  QVariant recordKey;
  if (itemTemplateKey) recordKey = QVariant::fromValue(qlonglong(*itemTemplateKey));
  return Route::detail(RouteName::ItemTemplateDetailRoute, recordKey, key);
}

ItemTemplateDetailRouteArgs ItemTemplateDetailRouteArgs::fromRoute(const Route& route) {
  ItemTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong entry = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.itemTemplateKey = entry;
  }
  return out;
}

std::optional<ItemEnchantmentTemplateLinkKey> itemEnchantmentLinkOf(const std::optional<ItemTemplateEntity>& item) {
  if (!item) return std::nullopt;
  if (item->randomProperty != 0) return ItemEnchantmentTemplateLinkKey{item->randomProperty, ItemEnchantmentKind::randomProperty};
  if (item->randomSuffix != 0) return ItemEnchantmentTemplateLinkKey{item->randomSuffix, ItemEnchantmentKind::randomSuffix};
  return std::nullopt;
}

const std::array<QString, ItemTemplateDetailPage::kTabCount>& ItemTemplateDetailPage::tabLabels() {
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("物品模板"), QStringLiteral("随机附魔组"), QStringLiteral("物品掉落"),
      QStringLiteral("分解掉落"), QStringLiteral("选矿掉落"),   QStringLiteral("研磨掉落"),
  };
  return labels;
}

ItemTemplateDetailPage::ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey, QWidget* parent)
    : ItemTemplateDetailPage(itemTemplateKey, ServiceLocator::instance().create<ItemTemplateDetailViewModel>(),
                             parent) {}

ItemTemplateDetailPage::ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey,
                                               std::unique_ptr<ItemTemplateDetailViewModel> viewModel,
                                               QWidget* parent)
    : QWidget(parent), itemTemplateKey_(itemTemplateKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("物品详情"), this));

  QStringList labels;
  for (const QString& label : tabLabels()) labels << label;
  std::vector<ZelkPageFactory> factories;
  for (int i = 0; i < kTabCount; ++i) {
    factories.push_back([this, i] {
      auto* page = new KeyedTabPage(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
      pages_[std::size_t(i)] = page;
      return page;
    });
  }
  tabs_ = new ZelkTab(labels, std::move(factories), disabledTabs(viewModel_->storedKey.value()), this);
  column->addWidget(tabs_, 1);

  storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
  recordNotifier_ = viewModel_->record.addNotifier([this] { rekey(); });
  initialize();
}

ItemTemplateDetailPage::~ItemTemplateDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void ItemTemplateDetailPage::initialize() {
  QPointer<ItemTemplateDetailPage> self(this);
  viewModel_->initSignals(itemTemplateKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

std::int64_t ItemTemplateDetailPage::lootLinkOf(int index) const {
  if (index == kDisenchantLoot) {
    const auto& record = viewModel_->record.value();
    return record ? record->disenchantId : 0;
  }
  return viewModel_->storedKey.value().value_or(0);
}

QString ItemTemplateDetailPage::pageKey(int index) const {
  switch (index) {
    case kForm: {
      const auto stored = viewModel_->storedKey.value();
      return QStringLiteral("main-") + (stored ? QString::number(*stored) : QStringLiteral("null"));
    }
    case kEnchantment:
      return itemEnchantmentLinkOf(viewModel_->record.value()) ? QStringLiteral("enchantment-linked")
                                                               : QStringLiteral("enchantment-null");
    case kItemLoot:
      return QStringLiteral("loot-") + QString::number(lootLinkOf(index));
    case kDisenchantLoot:
      return QStringLiteral("disenchant-") + QString::number(lootLinkOf(index));
    case kProspectingLoot:
      return QStringLiteral("prospecting-") + QString::number(lootLinkOf(index));
    default:
      return QStringLiteral("milling-") + QString::number(lootLinkOf(index));
  }
}

QWidget* ItemTemplateDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QWidget* ItemTemplateDetailPage::buildTab(int index, QWidget* parent) {
  switch (index) {
    case kForm: {
      auto* view = new ItemTemplateView(*viewModel_, parent);
      view->setToastContext(this);
      return view;
    }
    case kEnchantment:
      return new ItemEnchantmentTemplateView(itemEnchantmentLinkOf(viewModel_->record.value()), parent);
    case kItemLoot:
      return new ItemLootTemplateView(int(lootLinkOf(index)), parent);
    case kDisenchantLoot:
      return new DisenchantLootTemplateView(int(lootLinkOf(index)), parent);
    case kProspectingLoot:
      return new ProspectingLootTemplateView(int(lootLinkOf(index)), parent);
    default:
      return new MillingLootTemplateView(int(lootLinkOf(index)), parent);
  }
}

void ItemTemplateDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 0; i < kTabCount; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  // The same enchantment page follows a change from one group to another.
  if (auto* enchantment = dynamic_cast<ItemEnchantmentTemplateView*>(tabPage(kEnchantment))) {
    enchantment->setLink(itemEnchantmentLinkOf(viewModel_->record.value()));
  }
  tabs_->setDisabledTabs(disabledTabs(viewModel_->storedKey.value()));
}

}  // namespace zelk
