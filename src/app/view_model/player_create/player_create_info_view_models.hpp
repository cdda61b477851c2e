// The list and detail machines of playercreateinfo, keyed by race and class.
// The list filters by the race and class texts and offers no copy. The
// detail form edits all eight columns (race and class by select, so a save can
// move the row). Deletes and saves are logged by the race and class as the
// list shows them. A new one per page (a factory). UI thread only.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entity/player_create/player_create_info_entity.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "repository/player_create/player_create_info_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct PlayerCreateInfoListTraits {
  using Repository = PlayerCreateInfoRepository;
  using Key = PlayerCreateInfoKey;
  using Entity = PlayerCreateInfoEntity;
  using Brief = BriefPlayerCreateInfoEntity;
  using Filter = PlayerCreateInfoFilter;

  static constexpr const char* kModule = "playercreateinfo";
  static constexpr std::array<std::string_view, 2> kFilterFields{"race", "class_"};

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables*) { return r.countPlayerCreateInfos(f); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables*) {
    return r.getBriefPlayerCreateInfos(f, page);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getPlayerCreateInfo(key); }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) {
    r.destroyPlayerCreateInfo(key, write);
  }
  // The table has no copy; the list page offers none (the list machine requires the operation).
  static Key copy(const Repository&, const Key&, WriteContext&) { throw StateError("playercreateinfo has no copy"); }
  // The race and class as the list shows them ("人类 战士").
  static std::string entityName(const std::optional<Entity>&, const Key& key) {
    return (playerRaceLabel(key.race) + QStringLiteral(" ") + playerClassLabel(key.class_)).toStdString();
  }
};

class PlayerCreateInfoListViewModel : public ListViewModel<PlayerCreateInfoListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& raceController() { return filterController("race"); }
  StringFieldController& classController() { return filterController("class_"); }
};

struct PlayerCreateInfoDetailTraits {
  using Repository = PlayerCreateInfoRepository;
  using Key = PlayerCreateInfoKey;
  using Entity = PlayerCreateInfoEntity;
  // Logged as the list names the row.
  using ListTraits = PlayerCreateInfoListTraits;

  static constexpr const char* kModule = "playercreateinfo";

  static Entity create(const Repository& r) { return r.createPlayerCreateInfo(); }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getPlayerCreateInfo(key); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    return r.storePlayerCreateInfo(e, write);
  }
  static void update(const Repository& r, const Key& key, const Entity& e, WriteContext& write) {
    r.updatePlayerCreateInfo(key, e, write);
  }
  static Key keyOf(const Entity& e) { return Key::fromEntity(e); }
  static Entity withKey(Entity e, const Key& key) {
    e.race = key.race;
    e.class_ = key.class_;
    return e;
  }
};

class PlayerCreateInfoDetailViewModel : public DetailViewModel<PlayerCreateInfoDetailTraits> {
 public:
  PlayerCreateInfoDetailViewModel() : form_(*this, overrides()) {}
  PlayerCreateInfoDetailViewModel(std::shared_ptr<PlayerCreateInfoRepository> repository,
                                  std::shared_ptr<EventBus> bus)
      : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, overrides()) {}

  RecordForm<PlayerCreateInfoEntity>& form() { return form_; }
  const RecordForm<PlayerCreateInfoEntity>& form() const { return form_; }
  SelectFieldController<qint64>& raceController() { return form_.selectController("race"); }
  SelectFieldController<qint64>& classController() { return form_.selectController("class_"); }
  IntFieldController& mapController() { return form_.intController("map"); }
  IntFieldController& zoneController() { return form_.intController("zone"); }
  DoubleFieldController& positionXController() { return form_.doubleController("positionX"); }
  DoubleFieldController& positionYController() { return form_.doubleController("positionY"); }
  DoubleFieldController& positionZController() { return form_.doubleController("positionZ"); }
  DoubleFieldController& orientationController() { return form_.doubleController("orientation"); }

 protected:
  void applyCandidate(const PlayerCreateInfoEntity& row) override { form_.apply(row); }
  PlayerCreateInfoEntity collectCandidate() const override { return form_.collect(); }

 private:
  static std::vector<FieldOverride> overrides() { return {selectField("race"), selectField("class_")}; }
  RecordForm<PlayerCreateInfoEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<PlayerCreateInfoListTraits>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<PlayerCreateInfoDetailTraits>)

}  // namespace zelk
