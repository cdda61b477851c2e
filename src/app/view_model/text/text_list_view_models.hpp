// The two list machines of the texts and dialogue: gossip menus (filters menu number and text, key
// MenuID and TextID) and page texts (filters ID and text, key ID). Their activity entries are named by
// the text the list shows, else by the list's title and the key. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "use_case/text/text_activity.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct GossipMenuListTraits {
  using Repository = GossipMenuRepository;
  using Key = GossipMenuKey;
  using Entity = GossipMenuEntity;
  using Brief = BriefGossipMenuEntity;
  using Filter = GossipMenuFilter;

  static constexpr const char* kModule = "gossip_menu";
  static constexpr const char* kActivityTitle = kGossipMenuTitle;
  static constexpr std::array<std::string_view, 2> kFilterFields{"menuId", "text"};

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countGossipMenus(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefGossipMenus(f, page, noted);
  }
  // Away from the list's rows the name is its title and the key ("对话 5/518"): nothing is read.
  static std::optional<Entity> get(const Repository&, const Key&) { return std::nullopt; }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) { r.destroyGossipMenu(key, write); }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) { return r.copyGossipMenu(key, write); }
  static std::string entityName(const std::optional<Entity>&, const Key& key) {
    return titledKeyName<GossipMenuListTraits>(key);
  }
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
  static constexpr const char* kActivityTitle = "页面文本";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "text"};
  static constexpr std::string_view kKeyFilterField = "id";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countPageTexts(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefPageTexts(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getPageText(id); }
  static void destroy(const Repository& r, const Key& id, WriteContext& write) { r.destroyPageText(id, write); }
  static Key copy(const Repository& r, const Key& id, WriteContext& write) { return r.copyPageText(id, write); }
  // The text when the list cannot show its row, else its title and ID ("页面文本 12").
  static std::string entityName(const std::optional<Entity>& row, const Key& id) {
    return row && !row->text.empty() ? row->text : titledKeyName<PageTextListTraits>(id);
  }
};

class PageTextListViewModel : public ListViewModel<PageTextListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& idController() { return filterController("id"); }
  StringFieldController& textController() { return filterController("text"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<GossipMenuListTraits>)
ZELK_VIEW_MODEL_INSTANCE(ListViewModel<PageTextListTraits>)

}  // namespace zelk
