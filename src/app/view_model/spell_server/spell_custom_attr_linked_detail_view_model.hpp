// The custom attributes tab's view model: the one-row machine over
// spell_custom_attr, linked to the spell's id. A new one per tab (a factory).
// Both columns are unsigned 32-bit (the mask uses bit 31), checked before
// the write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/spell_server/spell_custom_attr_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "widget/editor/record_form.hpp"

namespace zelk {

struct SpellCustomAttrLinkedDetailTraits {
  using Repository = SpellCustomAttrRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = SpellCustomAttrEntity;

  static constexpr const char* kModule = "spell_custom_attr";

  static std::optional<Entity> get(const Repository& r, const Link& spellId) { return r.getSpellCustomAttr(spellId); }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellCustomAttr(spellId); }
  static Key store(const Repository& r, const Entity& row) { return r.storeSpellCustomAttr(row); }
  static void update(const Repository& r, const Key& spellId, const Entity& row) {
    r.updateSpellCustomAttr(spellId, row);
  }
  static Key keyOf(const Entity& row) { return row.spellId; }
  static Entity withKey(Entity row, const Key& spellId) {
    row.spellId = spellId;
    return row;
  }
  static std::string entityName(const Key& spellId) { return std::to_string(spellId); }
  static bool usable(const Link& spellId) { return spellId > 0; }
};

class SpellCustomAttrLinkedDetailViewModel : public LinkedDetailViewModel<SpellCustomAttrLinkedDetailTraits> {
 public:
  using LinkedDetailViewModel::LinkedDetailViewModel;

  static constexpr ColumnBounds kBounds[] = {uint32Column("spell_id"), uint32Column("attributes")};

  IntFieldController& spellIdController() { return form_.intController("spellId"); }
  FlagFieldController& attributesController() { return form_.flagController("attributes"); }

  RecordForm<SpellCustomAttrEntity>& form() { return form_; }
  const RecordForm<SpellCustomAttrEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const SpellCustomAttrEntity& row) override { form_.apply(row); }
  SpellCustomAttrEntity collectCandidate() const override {
    SpellCustomAttrEntity row = form_.collect();
    checkColumnBounds(row, kBounds);
    return row;
  }

 private:
  RecordForm<SpellCustomAttrEntity> form_{*this, {flagField("attributes")}};
};

}  // namespace zelk
