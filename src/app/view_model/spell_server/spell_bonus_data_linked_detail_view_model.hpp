// The bonus data tab's view model: the one-row machine over spell_bonus_data,
// linked to the spell's id. A new one per tab (a factory). The entry is an
// unsigned column, checked before the write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/spell_server/spell_bonus_data_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "widget/editor/record_form.hpp"

namespace zelk {

struct SpellBonusDataLinkedDetailTraits {
  using Repository = SpellBonusDataRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = SpellBonusDataEntity;

  static constexpr const char* kModule = "spell_bonus_data";

  static std::optional<Entity> get(const Repository& r, const Link& spellId) { return r.getSpellBonusData(spellId); }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellBonusData(spellId); }
  static Key store(const Repository& r, const Entity& row) { return r.storeSpellBonusData(row); }
  static void update(const Repository& r, const Key& entry, const Entity& row) { r.updateSpellBonusData(entry, row); }
  static Key keyOf(const Entity& row) { return row.entry; }
  static Entity withKey(Entity row, const Key& entry) {
    row.entry = entry;
    return row;
  }
  static std::string entityName(const Key& entry) { return std::to_string(entry); }
  // A spell not stored yet (0) has nothing to show.
  static bool usable(const Link& spellId) { return spellId > 0; }
};

class SpellBonusDataLinkedDetailViewModel : public LinkedDetailViewModel<SpellBonusDataLinkedDetailTraits> {
 public:
  using LinkedDetailViewModel::LinkedDetailViewModel;

  static constexpr ColumnBounds kBounds[] = {uint32Column("entry")};

  IntFieldController& entryController() { return form_.intController("entry"); }
  DoubleFieldController& directBonusController() { return form_.doubleController("directBonus"); }
  DoubleFieldController& dotBonusController() { return form_.doubleController("dotBonus"); }
  DoubleFieldController& apBonusController() { return form_.doubleController("apBonus"); }
  DoubleFieldController& apDotBonusController() { return form_.doubleController("apDotBonus"); }
  // A NULL comment stays NULL while the text stays empty.
  StringFieldController& commentsController() { return form_.stringController("comments"); }

  RecordForm<SpellBonusDataEntity>& form() { return form_; }
  const RecordForm<SpellBonusDataEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const SpellBonusDataEntity& row) override { form_.apply(row); }
  SpellBonusDataEntity collectCandidate() const override {
    SpellBonusDataEntity row = form_.collect();
    checkColumnBounds(row, kBounds);
    return row;
  }

 private:
  RecordForm<SpellBonusDataEntity> form_{*this, {textField("comments")}};
};

}  // namespace zelk
