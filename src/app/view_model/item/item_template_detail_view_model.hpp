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

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/item/item_template_repository.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/item/item_template_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// A new item whose entry another user stored meanwhile: still the refusal of a
// taken key (nothing is re-keyed behind the user's back), naming the taken
// entry and the next free one, which the form then holds, unsaved.
class ItemEntryTakenError : public DuplicateKeyException {
 public:
  ItemEntryTakenError(std::int64_t taken, std::int64_t next)
      : DuplicateKeyException("相同主键的记录已存在：物品编号 " + std::to_string(taken) + " 已被占用，已填入下一个可用编号 " +
                              std::to_string(next) + "，再次保存即可"),
        taken_(taken),
        next_(next) {}
  std::int64_t taken() const { return taken_; }
  std::int64_t next() const { return next_; }

 private:
  std::int64_t taken_;
  std::int64_t next_;
};

struct ItemTemplateDetailTraits {
  using Repository = ItemTemplateRepository;
  using Key = std::int64_t;
  using Entity = ItemTemplateEntity;
  // Saves are logged under the name the list shows for the row.
  using ListTraits = ItemTemplateListTraits;

  static constexpr const char* kModule = "item_template";

  static Entity create(const Repository& r) { return r.createItemTemplate(); }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getItemTemplate(entry); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write);
  static void update(const Repository& r, const Key& entry, const Entity& e, WriteContext& write) {
    r.updateItemTemplate(entry, e, write);
  }
  static Key keyOf(const Entity& e) { return e.entry; }
  static Entity withKey(Entity e, const Key& entry) {
    e.entry = entry;
    return e;
  }
};

class ItemTemplateDetailViewModel : public DetailViewModel<ItemTemplateDetailTraits> {
 public:
  ItemTemplateDetailViewModel();
  ItemTemplateDetailViewModel(std::shared_ptr<ItemTemplateRepository> repository, std::shared_ptr<EventBus> bus);

  // The fields edited by a select and by a flag mask; the rest by their kind.
  static const std::vector<FieldOverride>& fieldOverrides();

  // The detail machine's save; a new item refused for a taken entry leaves the
  // next free entry in the entry field, so that the next save stores it.
  QFuture<void> persist();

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

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<ItemTemplateDetailTraits>)

}  // namespace zelk
