// The vendor tab's machine: the goods one creature sells. No copy.
#pragma once

#include "repository/creature/npc_vendor_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"

namespace zelk {

struct NpcVendorTraits : LinkedTableTraits<NpcVendorRepository> {
  static constexpr const char* kModule = "npc_vendor";
  static Entity blank(const Link& link) { return {.entry = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createNpcVendor(link); }
};

class NpcVendorLinkedListViewModel : public LinkedListViewModel<NpcVendorTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& entryController() { return controllerAtFirstUse(*this, entry_); }
  IntFieldController& slotController() { return controllerAtFirstUse(*this, slot_); }
  IntFieldController& itemController() { return controllerAtFirstUse(*this, item_); }
  IntFieldController& maxcountController() { return controllerAtFirstUse(*this, maxcount_); }
  IntFieldController& incrtimeController() { return controllerAtFirstUse(*this, incrtime_); }
  IntFieldController& extendedCostController() { return controllerAtFirstUse(*this, extendedCost_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const Entity& row) override {
    entryController().init(row.entry);
    slotController().init(row.slot);
    itemController().init(row.item);
    maxcountController().init(row.maxcount);
    incrtimeController().init(row.incrtime);
    extendedCostController().init(row.extendedCost);
    verifiedBuildController().init(row.verifiedBuild);
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<NpcVendorLinkedListViewModel&>(*this);
    return {.entry = self.entryController().collect(),
            .slot = self.slotController().collect(),
            .item = self.itemController().collect(),
            .maxcount = self.maxcountController().collect(),
            .incrtime = self.incrtimeController().collect(),
            .extendedCost = self.extendedCostController().collect(),
            .verifiedBuild = self.verifiedBuildController().collect()};
  }

 private:
  IntFieldController* entry_ = nullptr;
  IntFieldController* slot_ = nullptr;
  IntFieldController* item_ = nullptr;
  IntFieldController* maxcount_ = nullptr;
  IntFieldController* incrtime_ = nullptr;
  IntFieldController* extendedCost_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
};

}  // namespace zelk
