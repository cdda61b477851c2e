#include "page/item/item_template_detail_page.hpp"

#include "di/service_locator.hpp"
#include "router/int_detail_route.hpp"
#include "page/item/item_enchantment_template_view.hpp"
#include "page/item/item_template_view.hpp"
#include "page/loot/loot_template_views.hpp"

namespace zelk {

namespace {

enum Tab { kForm = 0, kEnchantment = 1, kItemLoot = 2, kDisenchantLoot = 3, kProspectingLoot = 4, kMillingLoot = 5 };

}  // namespace

QString ItemTemplateDetailRouteArgs::toString() const {
  return intDetailRouteArgsText(RouteName::ItemTemplateDetailRoute, itemTemplateKey, key);
}

Route ItemTemplateDetailRouteArgs::route() const {
  return intDetailRoute(RouteName::ItemTemplateDetailRoute, itemTemplateKey, key);
}

ItemTemplateDetailRouteArgs ItemTemplateDetailRouteArgs::fromRoute(const Route& route) {
  ItemTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.itemTemplateKey = intRecordKey(route);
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
    : DetailPage(QStringLiteral("物品详情"), itemTemplateKey, std::move(viewModel), parent) {
  const auto lootTab = [this](int index, const char* prefix, auto make) {
    return DetailTab{tabLabels()[std::size_t(index)],
                     [this, index, prefix] { return QString::fromLatin1(prefix) + QString::number(lootLinkOf(index)); },
                     [this, index, make](QWidget* parent) -> QWidget* { return make(lootLinkOf(index), parent); }};
  };
  std::vector<DetailTab> tabs;
  tabs.push_back({tabLabels()[kForm],
                  [this] { return mainPageKey(formKey()); },
                  [this](QWidget* parent) -> QWidget* {
                    auto* view = new ItemTemplateView(this->viewModel(), parent);
                    view->setToastContext(this);
                    return view;
                  },
                  false});
  tabs.push_back({tabLabels()[kEnchantment],
                  [this] {
                    return itemEnchantmentLinkOf(this->viewModel().record.value()) ? QStringLiteral("enchantment-linked")
                                                                             : QStringLiteral("enchantment-null");
                  },
                  [this](QWidget* parent) -> QWidget* {
                    return new ItemEnchantmentTemplateView(itemEnchantmentLinkOf(this->viewModel().record.value()), parent);
                  }});
  tabs.push_back(lootTab(kItemLoot, "loot-", [](std::int64_t link, QWidget* p) { return new ItemLootTemplateView(link, p); }));
  tabs.push_back(lootTab(kDisenchantLoot, "disenchant-",
                         [](std::int64_t link, QWidget* p) { return new DisenchantLootTemplateView(link, p); }));
  tabs.push_back(lootTab(kProspectingLoot, "prospecting-",
                         [](std::int64_t link, QWidget* p) { return new ProspectingLootTemplateView(link, p); }));
  tabs.push_back(
      lootTab(kMillingLoot, "milling-", [](std::int64_t link, QWidget* p) { return new MillingLootTemplateView(link, p); }));
  start(std::move(tabs));
}

std::int64_t ItemTemplateDetailPage::lootLinkOf(int index) const {
  if (index == kDisenchantLoot) {
    const auto& record = viewModel().record.value();
    return record ? record->disenchantId : 0;
  }
  return viewModel().storedKey.value().value_or(0);
}

void ItemTemplateDetailPage::rekeyed() {
  // The same enchantment page follows a change from one group to another.
  if (auto* enchantment = dynamic_cast<ItemEnchantmentTemplateView*>(tabPage(kEnchantment))) {
    enchantment->setLink(itemEnchantmentLinkOf(viewModel().record.value()));
  }
}

}  // namespace zelk
