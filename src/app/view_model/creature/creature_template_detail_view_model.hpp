// The state behind the creature detail page and its main form: the detail
// machine over creature_template (key entry) with one controller per column,
// made from the record's field list; only the selects and the flag masks are
// declared here. A new one per page (a factory). UI thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/creature/creature_template_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct CreatureTemplateDetailTraits {
  using Repository = CreatureTemplateRepository;
  using Key = std::int64_t;
  using Entity = CreatureTemplateEntity;
  // Saves are logged under the name the list shows for the row.
  using ListTraits = CreatureTemplateListTraits;

  static constexpr const char* kModule = "creature_template";

  static Entity create(const Repository& r) { return r.createCreatureTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getCreatureTemplate(entry); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    return r.storeCreatureTemplate(e, write);
  }
  static void update(const Repository& r, const Key& entry, const Entity& e, WriteContext& write) {
    r.updateCreatureTemplate(entry, e, write);
  }
  static Key keyOf(const Entity& e) { return e.entry; }
  static Entity withKey(Entity e, const Key& entry) {
    e.entry = entry;
    return e;
  }
  static void validate(const Entity& e);
};

class CreatureTemplateDetailViewModel : public DetailViewModel<CreatureTemplateDetailTraits> {
 public:
  CreatureTemplateDetailViewModel();
  CreatureTemplateDetailViewModel(std::shared_ptr<CreatureTemplateRepository> repository,
                                  std::shared_ptr<EventBus> bus);
  ~CreatureTemplateDetailViewModel() override;

  // Every column's controller, by field name (form().intController("minLevel")).
  RecordForm<CreatureTemplateEntity>& form() { return form_; }
  const RecordForm<CreatureTemplateEntity>& form() const { return form_; }
  IntFieldController& entryController() { return form_.intController("entry"); }
  StringFieldController& nameController() { return form_.stringController("name"); }
  StringFieldController& subNameController() { return form_.stringController("subName"); }

 protected:
  void applyCandidate(const CreatureTemplateEntity& row) override { form_.apply(row); }
  CreatureTemplateEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<CreatureTemplateEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<CreatureTemplateDetailTraits>)

}  // namespace zelk
