// The detail machines of the texts and dialogue, both on the detail machine:
// - a gossip menu row (MenuID, TextID). A new menu gets the next menu number and a reserved, unstored
//   NPC text ID (the lowest free one a menu can show); its first save runs CreateGossipMenuUseCase (the
//   blank NPC text, while the reserved ID is still chosen, and the row in one transaction; the use case
//   logs it, the machine only updates). A chosen text other than the reserved one must exist. An update
//   may change both columns.
// - a page text: every write checks its NextPageID chain first; a typed ID that is taken is stored under
//   max(ID) + 1, and that ID is what the form, the tabs and the log get.
// A new one per page (a factory). UI thread only; the repositories and the use case run on workers.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "use_case/text/create_gossip_menu_use_case.hpp"
#include "view_model/text/text_list_view_models.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/key_text.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// What a gossip menu's save reaches, and the NPC text ID reserved for a new menu (0: none).
struct GossipMenuDetailServices {
  std::shared_ptr<GossipMenuRepository> menus;
  std::shared_ptr<NpcTextRepository> texts;
  std::shared_ptr<CreateGossipMenuUseCase> create;
  std::atomic<std::int64_t> reservedNpcTextId{0};
};

struct GossipMenuDetailTraits {
  using Repository = GossipMenuDetailServices;
  using Key = GossipMenuKey;
  using Entity = GossipMenuEntity;

  static constexpr const char* kModule = "gossip_menu";

  static Entity create(Repository& s);
  static std::optional<Entity> get(const Repository& s, const Key& key) { return s.menus->getGossipMenu(key); }
  static Key store(const Repository& s, const Entity& e, WriteContext& write);
  static void update(const Repository& s, const Key& key, const Entity& e, WriteContext& write);
  static Key keyOf(const Entity& e) { return GossipMenuKey::fromEntity(e); }
  static Entity withKey(Entity, const Key& key) { return {.menuId = key.menuId, .textId = key.textId}; }
  // "对话 5/518", as the creation's use case names it.
  static std::string entityName(const Entity&, const Key& key) { return gossipMenuName(key.menuId, key.textId); }
  // A new menu's entry is CreateGossipMenuUseCase's.
  static constexpr bool recordsItself(ActivityActionType action) { return action == ActivityActionType::create; }
  static void validate(const Entity& e);
};

class GossipMenuDetailViewModel : public DetailViewModel<GossipMenuDetailTraits> {
 public:
  GossipMenuDetailViewModel();
  GossipMenuDetailViewModel(std::shared_ptr<GossipMenuDetailServices> services, std::shared_ptr<EventBus> bus);
  ~GossipMenuDetailViewModel() override;

  RecordForm<GossipMenuEntity>& form() { return form_; }
  const RecordForm<GossipMenuEntity>& form() const { return form_; }
  IntFieldController& menuIdController() { return form_.intController("menuId"); }
  IntFieldController& textIdController() { return form_.intController("textId"); }
  // The NPC text ID reserved for a new menu; it stays after the first save.
  std::optional<std::int64_t> reservedNpcTextId() const;

 protected:
  void applyCandidate(const GossipMenuEntity& row) override { form_.apply(row); }
  void settleCandidate(const GossipMenuEntity& saved, const GossipMenuEntity& stored) override { form_.settle(saved, stored); }
  GossipMenuEntity collectCandidate() const override { return form_.collect(); }

 private:
  std::shared_ptr<GossipMenuDetailServices> services_;
  RecordForm<GossipMenuEntity> form_;
};

struct PageTextDetailTraits {
  using Repository = PageTextRepository;
  using Key = std::int64_t;
  using Entity = PageTextEntity;

  static constexpr const char* kModule = "page_text";

  static Entity create(const Repository& r) { return r.createPageText(); }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getPageText(id); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return r.storePageText(e, write); }
  static void update(const Repository& r, const Key& id, const Entity& e, WriteContext& write) {
    r.updatePageText(id, e, write);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
  // Logged as the list shows the stored row.
  using ListTraits = PageTextListTraits;
};

class PageTextDetailViewModel : public DetailViewModel<PageTextDetailTraits> {
 public:
  PageTextDetailViewModel();
  PageTextDetailViewModel(std::shared_ptr<PageTextRepository> repository, std::shared_ptr<EventBus> bus);
  ~PageTextDetailViewModel() override;

  RecordForm<PageTextEntity>& form() { return form_; }
  const RecordForm<PageTextEntity>& form() const { return form_; }
  IntFieldController& idController() { return form_.intController("id"); }
  StringFieldController& textController() { return form_.stringController("text"); }
  IntFieldController& nextPageIdController() { return form_.intController("nextPageId"); }
  IntFieldController& verifiedBuildController() { return form_.intController("verifiedBuild"); }

 protected:
  void applyCandidate(const PageTextEntity& row) override { form_.apply(row); }
  void settleCandidate(const PageTextEntity& saved, const PageTextEntity& stored) override { form_.settle(saved, stored); }
  PageTextEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<PageTextEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<GossipMenuDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<PageTextDetailTraits>)

}  // namespace zelk
