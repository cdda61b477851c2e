// The item sets editor's declaration and its two view models (a new one per
// page). List entries name the set by its zhCN name; the form edits the zhCN
// name and takes the other 15 from the locale dialog.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "repository/dbc_item/item_set_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ItemSetEditor {
  using Repository = ItemSetRepository;
  static constexpr const char* kModule = "dbc_item_set";
  static constexpr const char* kActivityTitle = "套装";
  static constexpr const char* kLocalePrefix = "nameLang";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const ItemSetEntity& e) { return e.nameLangZhCN; }
};

class ItemSetListViewModel final : public DbcListViewModel<ItemSetEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class ItemSetDetailViewModel final : public DbcDetailViewModel<ItemSetEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
  StringFieldController& nameLangZhCNController() { return form().stringController("nameLangZhCN"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<ItemSetEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<ItemSetEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<ItemSetEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<ItemSetEditor>)

}  // namespace zelk
