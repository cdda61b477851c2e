// The custom attributes tab's view model: the one-row machine over
// spell_custom_attr, linked to the spell's id. A new one per tab (a factory).
// Both columns are unsigned 32-bit (the mask uses bit 31), checked before
// the write.
#pragma once

#include <vector>

#include "repository/spell_server/spell_custom_attr_repository.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellCustomAttrLinkedDetailTraits
    : OneRowTraits<SpellCustomAttrRepository, &SpellCustomAttrEntity::spellId,
                   &SpellCustomAttrRepository::getSpellCustomAttr,
                   &SpellCustomAttrRepository::createSpellCustomAttr,
                   &SpellCustomAttrRepository::storeSpellCustomAttr,
                   &SpellCustomAttrRepository::updateSpellCustomAttr> {
  static constexpr const char* kModule = "spell_custom_attr";
  static constexpr const char* kActivityTitle = "自定义属性";
  static constexpr ColumnBounds kBounds[] = {uint32Column("spell_id"), uint32Column("attributes")};
  static std::vector<FieldOverride> formOverrides() { return {flagField("attributes")}; }
};

class SpellCustomAttrLinkedDetailViewModel : public FormLinkedDetailViewModel<SpellCustomAttrLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& spellIdController() { return form().intController("spellId"); }
  FlagFieldController& attributesController() { return form().flagController("attributes"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<SpellCustomAttrLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<SpellCustomAttrLinkedDetailTraits, LinkedDetailViewModel>)

}  // namespace zelk
