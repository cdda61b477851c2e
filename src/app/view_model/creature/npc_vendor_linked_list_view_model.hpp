// The vendor tab's machine: the goods one creature sells. No copy.
#pragma once

#include "repository/creature/npc_vendor_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The link is the creature's entry, stored in the row's entry field. No copy function is declared,
// so these traits give the machine none of their own.
struct NpcVendorTraits : LinkedTableTraits<NpcVendorRepository> {
  static constexpr const char* kModule = "npc_vendor";
  static constexpr const char* kActivityTitle = "商人";
  // Sets the link and leaves the rest to the entity's defaults; createDefault instead lets the
  // repository choose the starting values.
  static Entity blank(const Link& link) { return {.entry = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createNpcVendor(link); }
};

// Inherits the base constructors unchanged and adds only typed access to the inputs. Each accessor
// looks its controller up by the entity's field name, so the strings must follow any rename there.
class NpcVendorLinkedListViewModel : public FormLinkedListViewModel<NpcVendorTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& entryController() { return form().intController("entry"); }
  IntFieldController& slotController() { return form().intController("slot"); }
  IntFieldController& itemController() { return form().intController("item"); }
  IntFieldController& maxcountController() { return form().intController("maxcount"); }
  IntFieldController& incrtimeController() { return form().intController("incrtime"); }
  IntFieldController& extendedCostController() { return form().intController("extendedCost"); }
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<NpcVendorTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<NpcVendorTraits, LinkedListViewModel>)

}  // namespace zelk
