// The two list machines of the texts and dialogue: gossip menus (filters menu number and text, key
// MenuID and TextID) and page texts (filters ID and text, key ID). Their activity entries are named by
// the key alone, so no row is read for them. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/list_view_model.hpp"

namespace zelk {

struct GossipMenuListTraits {
  using Repository = GossipMenuRepository;
  using Key = GossipMenuKey;
  using Entity = GossipMenuEntity;
  using Brief = BriefGossipMenuEntity;
  using Filter = GossipMenuFilter;

  static constexpr const char* kModule = "gossip_menu";
  static constexpr std::array<std::string_view, 2> kFilterFields{"menuId", "text"};

  static std::int64_t count(const Repository& r, const Filter& f) { return r.countGossipMenus(f); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page) {
    return r.getBriefGossipMenus(f, page);
  }
  // The name is the key's table and values ("GossipMenu 5/518"): nothing is read.
  static std::optional<Entity> get(const Repository&, const Key&) { return std::nullopt; }
  static void destroy(const Repository& r, const Key& key) { r.destroyGossipMenu(key); }
  static Key copy(const Repository& r, const Key& key) { return r.copyGossipMenu(key); }
  static std::string entityName(const std::optional<Entity>&, const Key& key) { return keyActivityName(key); }
};

class GossipMenuListViewModel : public ListViewModel<GossipMenuListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& menuIdController() { return filterController("menuId"); }
  StringFieldController& textController() { return filterController("text"); }
};

struct PageTextListTraits {
  using Repository = PageTextRepository;
  using Key = std::int64_t;
  using Entity = PageTextEntity;
  using Brief = BriefPageTextEntity;
  using Filter = PageTextFilter;

  static constexpr const char* kModule = "page_text";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "text"};

  static std::int64_t count(const Repository& r, const Filter& f) { return r.countPageTexts(f); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page) {
    return r.getBriefPageTexts(f, page);
  }
  // The name is the ID in decimal: nothing is read.
  static std::optional<Entity> get(const Repository&, const Key&) { return std::nullopt; }
  static void destroy(const Repository& r, const Key& id) { r.destroyPageText(id); }
  static Key copy(const Repository& r, const Key& id) { return r.copyPageText(id); }
  static std::string entityName(const std::optional<Entity>&, const Key& id) { return std::to_string(id); }
};

class PageTextListViewModel : public ListViewModel<PageTextListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& idController() { return filterController("id"); }
  StringFieldController& textController() { return filterController("text"); }
};

}  // namespace zelk
