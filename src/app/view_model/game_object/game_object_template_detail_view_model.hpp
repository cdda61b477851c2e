// The state behind the game object detail page and its main form: the detail
// machine over gameobject_template (key entry) with one controller per column,
// the type a select and each of Data0 .. Data23 a controller group whose
// editor kind follows the selected type (its data schema). A type change only
// switches editors and labels: every data value stays as it is. A new one
// per page (a factory). UI thread only.
#pragma once

#include <QProperty>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "repository/game_object/game_object_template_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/game_object/game_object_template_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct GameObjectTemplateDetailTraits {
  using Repository = GameObjectTemplateRepository;
  using Key = std::int64_t;
  using Entity = GameObjectTemplateEntity;
  // Saves are logged under the name the list shows for the row.
  using ListTraits = GameObjectTemplateListTraits;

  static constexpr const char* kModule = "gameobject_template";

  static Entity create(const Repository& r) { return r.createGameObjectTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getGameObjectTemplate(entry); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    return r.storeGameObjectTemplate(e, write);
  }
  static void update(const Repository& r, const Key& entry, const Entity& e, WriteContext& write) {
    r.updateGameObjectTemplate(entry, e, write);
  }
  static Key keyOf(const Entity& e) { return e.entry; }
  static Entity withKey(Entity e, const Key& entry) {
    e.entry = entry;
    return e;
  }
};

class GameObjectTemplateDetailViewModel : public DetailViewModel<GameObjectTemplateDetailTraits> {
 public:
  GameObjectTemplateDetailViewModel();
  GameObjectTemplateDetailViewModel(std::shared_ptr<GameObjectTemplateRepository> repository,
                                    std::shared_ptr<EventBus> bus);
  ~GameObjectTemplateDetailViewModel() override;

  // The type whose data schema the form shows; follows the type select.
  QProperty<int> selectedType{0};

  RecordForm<GameObjectTemplateEntity>& form() { return form_; }
  const RecordForm<GameObjectTemplateEntity>& form() const { return form_; }
  IntFieldController& entryController() const { return form_.intController("entry"); }
  SelectFieldController<qint64>& typeController() const { return form_.selectController("type"); }
  StringFieldController& nameController() const { return form_.stringController("name"); }
  // The group of column Data<index>, 0 .. 23: the form's field data<index>.
  IntFieldControllerGroup& dataController(int index) const;

 protected:
  void applyCandidate(const GameObjectTemplateEntity& row) override;
  GameObjectTemplateEntity collectCandidate() const override;
  // A retry moves only the entry, a field of the form.
  void settleCandidate(const GameObjectTemplateEntity& saved, const GameObjectTemplateEntity& stored) override {
    form_.settle(saved, stored);
  }

 private:
  void makeDataControllers();
  void onTypeChanged();
  // Every data group to the editor kind its column has under selectedType.
  void refreshDataFieldEditors();

  RecordForm<GameObjectTemplateEntity> form_;
  std::array<IntFieldControllerGroup*, 24> data_{};
  ListenerId typeListener_ = 0;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<GameObjectTemplateDetailTraits>)

}  // namespace zelk
