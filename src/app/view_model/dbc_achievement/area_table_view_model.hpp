// The area table editor's declarations and its two view models (a new one per
// page). Entries name the area by its zhCN name (its title and ID when that
// is empty), under "dbc_area_table", list, form and translations alike.
//
// Before every save of the detail form the parent area must exist and no
// other area may hold the exploration bit; the row on screen is left out by
// the ID it is stored under, whatever ID the form now holds. Bit 0 marks an
// area without an exploration bit: any number of areas share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_achievement/area_table_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The table as the detail form writes it: the checks run before the store of
// a new area and before the update of a stored one. The list's copies go
// through the plain repository: a copy takes a fresh bit and keeps its parent.
class AreaTableFormRepository : public AreaTableRepository {
 public:
  // Throws MissingReferenceException for a missing parent, TakenColumnValueException
  // for a taken exploration bit. `storedKey`: the row left out (none: a new area).
  void checkBeforeSave(const AreaTableEntity& record, std::optional<std::int64_t> storedKey) const;

 protected:
  void beforeStore(const AreaTableEntity& record) const override { checkBeforeSave(record, std::nullopt); }
  void beforeUpdate(std::int64_t key, const AreaTableEntity& record) const override { checkBeforeSave(record, key); }
};

struct AreaTableEditor {
  using Repository = AreaTableRepository;
  static constexpr const char* kModule = "dbc_area_table";
  static constexpr const char* kActivityTitle = "区域";
  static constexpr const char* kLocalePrefix = "areaNameLang";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const AreaTableEntity& e) { return e.areaNameLangZhCN; }
  static std::vector<FieldOverride> controls() { return {flagField("flags"), selectField("factionGroupMask")}; }
};

// The detail form's writes go through the checking repository.
struct AreaTableFormEditor : AreaTableEditor {
  using Repository = AreaTableFormRepository;
};

class AreaTableListViewModel final : public DbcListViewModel<AreaTableEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class AreaTableDetailViewModel final : public DbcDetailViewModel<AreaTableFormEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;

  StringFieldController& nameController() { return form().stringController("areaNameLangZhCN"); }
  IntFieldController& parentAreaIdController() { return form().intController("parentAreaId"); }
  IntFieldController& areaBitController() { return form().intController("areaBit"); }
  FlagFieldController& flagsController() { return form().flagController("flags"); }
  SelectFieldController<qint64>& factionGroupMaskController() { return form().selectController("factionGroupMask"); }

  // The 16 names the languages dialog stored: they replace those of the
  // record (a slot the values lack gets the empty text; the first entry of a
  // slot wins) and of the form's name inputs; the record's other fields stay
  // as they were, unsaved inputs included. The 15 the dialog stored count as
  // saved, the zhCN name is for "保存" to write. Nothing is written. Without a
  // record it fails with a state error before changing anything.
  void applyAreaNameLocales(const std::vector<DbcLocaleFieldValue>& values);
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<AreaTableEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<AreaTableEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<AreaTableFormEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<AreaTableFormEditor>)

}  // namespace zelk
