// The bonus data tab's view model: the one-row machine over spell_bonus_data,
// linked to the spell's id. A new one per tab (a factory). The entry is an
// unsigned column, checked before the write.
#pragma once

#include <vector>

#include "repository/spell_server/spell_bonus_data_repository.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellBonusDataLinkedDetailTraits
    : OneRowTraits<SpellBonusDataRepository, &SpellBonusDataEntity::entry,
                   &SpellBonusDataRepository::getSpellBonusData,
                   &SpellBonusDataRepository::createSpellBonusData,
                   &SpellBonusDataRepository::storeSpellBonusData,
                   &SpellBonusDataRepository::updateSpellBonusData> {
  static constexpr const char* kModule = "spell_bonus_data";
  static constexpr const char* kActivityTitle = "奖励系数";
  static constexpr ColumnBounds kBounds[] = {uint32Column("entry")};
  static std::vector<FieldOverride> formOverrides() { return {textField("comments")}; }
};

class SpellBonusDataLinkedDetailViewModel : public FormLinkedDetailViewModel<SpellBonusDataLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& entryController() { return form().intController("entry"); }
  DoubleFieldController& directBonusController() { return form().doubleController("directBonus"); }
  DoubleFieldController& dotBonusController() { return form().doubleController("dotBonus"); }
  DoubleFieldController& apBonusController() { return form().doubleController("apBonus"); }
  DoubleFieldController& apDotBonusController() { return form().doubleController("apDotBonus"); }
  // A NULL comment stays NULL while the text stays empty.
  StringFieldController& commentsController() { return form().stringController("comments"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<SpellBonusDataLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<SpellBonusDataLinkedDetailTraits, LinkedDetailViewModel>)

}  // namespace zelk
