/*
 * Implements creating, checking and saving gossip menus, and the construction of both text detail
 * view models. Creating a menu also picks an NPC text ID and remembers it in the shared services
 * as reserved, with no row behind it. A later store accepts that ID without a lookup and hands it
 * to the creation use case, whereas an update writes through the menu repository. The reservation
 * is atomic, since workers and the view model both reach it.
 */
#include "view_model/text/text_detail_view_models.hpp"

namespace zelk {

namespace {

// A chosen text other than the one reserved for the new menu must be stored.
void requireNpcText(const GossipMenuDetailServices& s, const GossipMenuEntity& e) {
  // The reserved text has no row before the first save, so a lookup would refuse the new menu.
  // With 518 reserved, choosing 518 passes here and choosing 600 must be found.
  if (e.textId == s.reservedNpcTextId.load()) return;
  if (!s.texts->getNpcText(e.textId)) {
    throw RefusedInputException("NPC text does not exist: " + std::to_string(e.textId),
                         "NPC 文本 " + std::to_string(e.textId) + " 不存在，请选择已有的文本");
  }
}

std::shared_ptr<GossipMenuDetailServices> locatedGossipMenuServices() {
  auto& locator = ServiceLocator::instance();
  auto services = std::make_shared<GossipMenuDetailServices>();
  services->menus = locator.getShared<GossipMenuRepository>();
  services->texts = locator.getShared<NpcTextRepository>();
  services->create = std::shared_ptr<CreateGossipMenuUseCase>(locator.create<CreateGossipMenuUseCase>());
  return services;
}

}  // namespace

GossipMenuEntity GossipMenuDetailTraits::create(Repository& s) {
  const NpcTextEntity blank = s.texts->createMenuNpcText();
  GossipMenuEntity menu = s.menus->createGossipMenu();
  menu.textId = blank.id;
  // Written last, so if either repository call throws, the earlier reservation stays.
  s.reservedNpcTextId = blank.id;
  return menu;
}

GossipMenuKey GossipMenuDetailTraits::store(const Repository& s, const Entity& e, WriteContext& write) {
  requireNpcText(s, e);
  const std::int64_t reserved = s.reservedNpcTextId.load();
  // A reservation of 0 means none and is passed as nullopt, never as an ID.
  s.create->execute(
      {.menu = e, .reservedNpcTextId = reserved > 0 ? std::optional<std::int64_t>(reserved) : std::nullopt}, write);
  return keyOf(e);
}

void GossipMenuDetailTraits::update(const Repository& s, const Key& key, const Entity& e, WriteContext& write) {
  requireNpcText(s, e);
  s.menus->updateGossipMenu(key, e, write);
}

// Checks ranges without touching the database; whether the text exists is requireNpcText's part.
void GossipMenuDetailTraits::validate(const Entity& e) {
  if (e.menuId < 1) throw RefusedInputException("invalid MenuID", "菜单 ID 必须大于 0");
  if (e.textId < 1) throw RefusedInputException("invalid NPC text selection", "NPC 文本 ID 必须大于 0，请选择有效的文本");
}

GossipMenuDetailViewModel::GossipMenuDetailViewModel()
    : GossipMenuDetailViewModel(locatedGossipMenuServices(), ServiceLocator::instance().getShared<EventBus>()) {}

// The base gets a copy of the pointer and is initialized first, so the later move into services_
// is sound. Both then share one reservation.
GossipMenuDetailViewModel::GossipMenuDetailViewModel(std::shared_ptr<GossipMenuDetailServices> services,
                                                     std::shared_ptr<EventBus> bus)
    : DetailViewModel(services, std::move(bus)), services_(std::move(services)), form_(*this) {}

GossipMenuDetailViewModel::~GossipMenuDetailViewModel() { disposeControllers(); }

std::optional<std::int64_t> GossipMenuDetailViewModel::reservedNpcTextId() const {
  const std::int64_t reserved = services_->reservedNpcTextId.load();
  return reserved > 0 ? std::optional<std::int64_t>(reserved) : std::nullopt;
}

PageTextDetailViewModel::PageTextDetailViewModel() : form_(*this) {}

PageTextDetailViewModel::PageTextDetailViewModel(std::shared_ptr<PageTextRepository> repository,
                                                 std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this) {}

PageTextDetailViewModel::~PageTextDetailViewModel() { disposeControllers(); }

}  // namespace zelk
