/*
 * Keeps isReferenceRow and the quest flag in step with the Reference field, through a listener
 * that both constructors add and the destructor removes.
 */
#include "view_model/loot/reference_loot_template_view_models.hpp"

#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {

namespace {

std::vector<FieldOverride> detailOverrides() {
  return {selectField("questRequired"), flagField("lootMode"), textField("comment")};
}

}  // namespace

ReferenceLootTemplateDetailViewModel::ReferenceLootTemplateDetailViewModel() : form_(*this, detailOverrides()) {
  referenceListener_ = referenceController().addListener([this] { syncReferenceState(); });
}

ReferenceLootTemplateDetailViewModel::ReferenceLootTemplateDetailViewModel(
    std::shared_ptr<ReferenceLootTemplateRepository> repository, std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, detailOverrides()) {
  referenceListener_ = referenceController().addListener([this] { syncReferenceState(); });
}

ReferenceLootTemplateDetailViewModel::~ReferenceLootTemplateDetailViewModel() {
  referenceController().removeListener(referenceListener_);
}

void ReferenceLootTemplateDetailViewModel::syncReferenceState() {
  qint64 reference = 0;
  try {
    reference = referenceController().collect();
  } catch (const FormatException&) {
    // Text that is no number ends here, so the quest flag keeps its value while the user is still
    // typing.
    isReferenceRow = false;
    return;
  }
  isReferenceRow = reference != 0;
  // Reference 5 with flag 1 ends with flag 0; Reference 0 leaves the flag as it was.
  if (isReferenceRow.value() && questRequiredController().collect() != 0) questRequiredController().init(0);
}

}  // namespace zelk
