// The state behind the spell detail page: the detail machine over
// zelk.dbc_spell (key ID) with 174 controllers, one per column but the 60
// text slots other than zhCN of the four localised texts (only the locale
// dialogs change those: they stay in the record, and a save writes them back
// as loaded or copied in), and the nine effect mirrors the effect sections
// follow.
// The mask columns and the power type are signed 32-bit columns holding
// unsigned values: their controllers show and edit the unsigned 32-bit value
// (bit 31 a flag like the others) and the saved record gets back the signed
// value the column and the DBC writer accept. A new one per page (a factory).
// UI thread only.
#pragma once

#include <QProperty>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entity/dbc_locale.hpp"
#include "repository/spell/spell_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/spell/spell_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellDetailTraits {
  using Repository = SpellRepository;
  using Key = std::int64_t;
  using Entity = SpellEntity;
  // Saves are logged under the name the list shows for the row.
  using ListTraits = SpellListTraits;

  // The list's module: one editor, one module.
  static constexpr const char* kModule = SpellListTraits::kModule;
  // The share of the base mana a cast costs is a percentage. ProcChance is
  // not bounded: the client's own records use 101 for "always".
  static constexpr ColumnBounds kBounds[] = {percentColumn("ManaCostPct")};
  static void validate(const Entity& e) { checkColumnBounds(e, kBounds); }

  static Entity create(const Repository& r) { return r.createSpell(); }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getSpell(id); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return r.storeSpell(e, write); }
  static void update(const Repository& r, const Key& id, const Entity& e, WriteContext& write) {
    r.updateSpell(id, e, write);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
};

class SpellDetailViewModel : public DetailViewModel<SpellDetailTraits> {
 public:
  static constexpr int kEffectSlots = 3;

  SpellDetailViewModel();
  SpellDetailViewModel(std::shared_ptr<SpellRepository> repository, std::shared_ptr<EventBus> bus);
  ~SpellDetailViewModel() override;

  // The selects, the masks and the 60 text slots without a controller; the
  // rest by kind.
  static const std::vector<FieldOverride>& fieldOverrides();
  // The order a fill and a collection visit the 174 controllers in: the
  // form's, from ID down to the shapeshift masks.
  static const std::vector<std::string_view>& formOrder();
  // The fields holding an unsigned 32-bit value in a signed column.
  static const std::vector<std::string>& unsignedFields();
  // The record as the controllers show it, and back as the columns store it.
  static SpellEntity shownAsUnsigned(SpellEntity stored);
  static SpellEntity storedAsSigned(SpellEntity shown);

  RecordForm<SpellEntity>& form() { return form_; }
  const RecordForm<SpellEntity>& form() const { return form_; }
  FieldControllerBase& controller(std::string_view field) const { return form_.controller(field); }
  IntFieldController& idController() const { return form_.intController("id"); }
  StringFieldController& nameLangZhCNController() const { return form_.stringController("nameLangZhCN"); }
  FlagFieldController& schoolMaskFlagController() const { return form_.flagController("schoolMask"); }
  SelectFieldController<qint64>& mechanicController() const { return form_.selectController("mechanic"); }
  SelectFieldController<qint64>& powerTypeController() const { return form_.selectController("powerType"); }
  // The controller of an effect slot's field ("effect", "effectAura", ...).
  FieldControllerBase& effectController(std::string_view field, int slot) const;

  // The effect mirrors: each slot's effect type, aura type and chain-target
  // count, following their controllers at every change.
  std::array<QProperty<qint64>, kEffectSlots> effectValue;
  std::array<QProperty<qint64>, kEffectSlots> effectAuraValue;
  std::array<QProperty<qint64>, kEffectSlots> effectChainTargetsValue;

  // The 16 values a locale dialog saved to the row: into the record (the
  // next save writes them again) and the text's zhCN field.
  void applyNameLocales(const std::vector<DbcLocaleFieldValue>& values);
  void applyNameSubtextLocales(const std::vector<DbcLocaleFieldValue>& values);
  void applyDescriptionLocales(const std::vector<DbcLocaleFieldValue>& values);
  void applyAuraDescriptionLocales(const std::vector<DbcLocaleFieldValue>& values);

 protected:
  void applyCandidate(const SpellEntity& row) override { form_.apply(shownAsUnsigned(row)); }
  // The form holds the record as shown: settled in the same terms.
  void settleCandidate(const SpellEntity& saved, const SpellEntity& stored) override {
    form_.settle(shownAsUnsigned(saved), shownAsUnsigned(stored));
  }
  SpellEntity collectCandidate() const override { return storedAsSigned(form_.collect()); }

 private:
  void wireEffectMirrors();
  void applyLocales(std::string_view columnPrefix, std::string_view zhCNField,
                    const std::vector<DbcLocaleFieldValue>& values);

  RecordForm<SpellEntity> form_{*this, fieldOverrides(), formOrder()};
};

ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<SpellDetailTraits>)

}  // namespace zelk
