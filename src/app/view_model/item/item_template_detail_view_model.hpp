// The item detail: the detail machine over item_template with one field
// controller per column of the 138, made from the record's field list. The
// selects and flag masks are the only fields that are not edited by their
// kind; everything else follows the record. One per detail page (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/item/item_template_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "widget/editor/record_form.hpp"

namespace zelk {

struct ItemTemplateDetailTraits {
  using Repository = ItemTemplateRepository;
  using Key = std::int64_t;
  using Entity = ItemTemplateEntity;

  static constexpr const char* kModule = "item_template";

  static Entity create(const Repository& r) { return r.createItemTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getItemTemplate(entry); }
  static Key store(const Repository& r, const Entity& e) { return r.storeItemTemplate(e); }
  static void update(const Repository& r, const Key& entry, const Entity& e) { r.updateItemTemplate(entry, e); }
  static Key keyOf(const Entity& e) { return e.entry; }
  static Entity withKey(Entity e, const Key& entry) {
    e.entry = entry;
    return e;
  }
  // The name as typed, possibly empty.
  static std::string entityName(const Entity& e, const Key&) { return e.name; }
};

class ItemTemplateDetailViewModel : public DetailViewModel<ItemTemplateDetailTraits> {
 public:
  ItemTemplateDetailViewModel();
  ItemTemplateDetailViewModel(std::shared_ptr<ItemTemplateRepository> repository, std::shared_ptr<EventBus> bus);

  // The fields edited by a select and by a flag mask; the rest by their kind.
  static const std::vector<FieldOverride>& fieldOverrides();

  RecordForm<ItemTemplateEntity>& form() { return form_; }
  const RecordForm<ItemTemplateEntity>& form() const { return form_; }

  // The controller of a field (`entry`, `className`, `spellPpmRate3`, ...).
  FieldControllerBase& controller(std::string_view field) const { return form_.controller(field); }
  IntFieldController& entryController() const { return form_.intController("entry"); }
  StringFieldController& nameController() const { return form_.stringController("name"); }
  StringFieldController& descriptionController() const { return form_.stringController("description"); }
  SelectFieldController<qint64>& qualityController() const { return form_.selectController("quality"); }
  SelectFieldController<qint64>& classNameController() const { return form_.selectController("className"); }
  SelectFieldController<qint64>& subclassController() const { return form_.selectController("subclass"); }
  IntFieldController& randomPropertyController() const { return form_.intController("randomProperty"); }
  IntFieldController& randomSuffixController() const { return form_.intController("randomSuffix"); }
  IntFieldController& disenchantIdController() const { return form_.intController("disenchantId"); }
  FlagFieldController& flagsController() const { return form_.flagController("flags"); }

 protected:
  void applyCandidate(const ItemTemplateEntity& row) override { form_.apply(row); }
  ItemTemplateEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<ItemTemplateEntity> form_{*this, fieldOverrides()};
};

}  // namespace zelk
