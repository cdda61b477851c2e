/*
 * Turns a refused duplicate key into a form that can be saved again. The store step translates the
 * repository's exception into an ItemEntryTakenError carrying both numbers, the save reaches it
 * through the detail machine, and the continuation here unpacks the error before handing it on to
 * the caller. The override list is separate from that path and feeds the form at construction.
 */
#include "view_model/item/item_template_detail_view_model.hpp"

#include <utility>

namespace zelk {

ItemTemplateDetailTraits::Key ItemTemplateDetailTraits::store(const Repository& r, const Entity& e,
                                                              WriteContext& write) {
  try {
    return r.storeItemTemplate(e, write);
  } catch (const DuplicateKeyException&) {
    // With entry 500 taken and the fresh template proposing 501, the error carries taken 500 and
    // next 501.
    throw ItemEntryTakenError(e.entry, r.createItemTemplate().entry);
  }
}

ItemTemplateDetailViewModel::ItemTemplateDetailViewModel() = default;

ItemTemplateDetailViewModel::ItemTemplateDetailViewModel(std::shared_ptr<ItemTemplateRepository> repository,
                                                         std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)) {}

QFuture<void> ItemTemplateDetailViewModel::persist() {
  Completion completion;
  DetailViewModel::persist().then(QCoreApplication::instance(), guardedBy(this, [this, completion](QFuture<void> done) {
    const std::exception_ptr failure = futureError(done);
    if (!failure) return completion.succeed();
    try {
      std::rethrow_exception(failure);
    } catch (const ItemEntryTakenError& taken) {
      // The field is refilled before the future fails, so code that reacts to the failure already
      // finds the new number in the form.
      entryController().init(taken.next());
    } catch (...) {
    }
    completion.fail(failure);
  }));
  return completion.future();
}

const std::vector<FieldOverride>& ItemTemplateDetailViewModel::fieldOverrides() {
  // Built on the first call and then shared by later view models.
  static const std::vector<FieldOverride> kOverrides = [] {
    std::vector<FieldOverride> out;
    for (const char* field : {"quality", "className", "subclass", "material", "inventoryType", "sheath", "bonding",
                              "foodType", "dmgType1", "dmgType2", "ammoType", "requiredReputationRank",
                              "pageMaterial", "languageId"}) {
      out.push_back(selectField(field));
    }
    for (int n = 1; n <= 10; ++n) out.push_back(selectField("statType" + std::to_string(n)));
    for (int n = 1; n <= 5; ++n) out.push_back(selectField("spellTrigger" + std::to_string(n)));
    for (const char* field :
         {"bagFamily", "flags", "flagsExtra", "flagsCustom", "scalingStatValue", "allowableClass", "allowableRace"}) {
      out.push_back(flagField(field));
    }
    for (int n = 1; n <= 3; ++n) out.push_back(flagField("socketColor" + std::to_string(n)));
    return out;
  }();
  return kOverrides;
}

}  // namespace zelk
