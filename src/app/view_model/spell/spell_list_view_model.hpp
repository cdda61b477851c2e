// The spell list: the list machine over zelk.dbc_spell with the filters ID
// and name. Its entries and those of the spell form and translations go under
// "dbc_spell". A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/spell/spell_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellListTraits {
  using Repository = SpellRepository;
  using Key = std::int64_t;
  using Entity = SpellEntity;
  using Brief = BriefSpellEntity;
  using Filter = SpellFilter;

  static constexpr const char* kModule = "dbc_spell";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  // The filter that finds one row by its key (a detail save is logged as the list shows the row).
  static constexpr std::string_view kKeyFilterField = "id";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countSpells(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefSpells(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getSpell(id); }
  static void destroy(const Repository& r, const Key& id, WriteContext& write) { r.destroySpell(id, write); }
  static Key copy(const Repository& r, const Key& id, WriteContext& write) { return r.copySpell(id, write); }
  // The Chinese name, else the English one (as the list shows the spell), or "法术" and the ID
  // when the spell is missing or has neither.
  static std::string entityName(const std::optional<Entity>& spell, const Key& id) {
    if (spell && !spell->nameLangZhCN.empty()) return spell->nameLangZhCN;
    if (spell && !spell->nameLangEnUS.empty()) return spell->nameLangEnUS;
    return "法术 " + std::to_string(id);
  }
};

class SpellListViewModel : public ListViewModel<SpellListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& idController() { return filterController("id"); }
  StringFieldController& nameController() { return filterController("name"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<SpellListTraits>)

}  // namespace zelk
