/*
 * Lays out the spell form and converts between the stored record and what the controllers show.
 * Three tables, each built once at first use, drive it: the control a field gets, the order the
 * controllers are visited in, and the fields shown as unsigned. The last is derived from the
 * first, so a mask declared as a flag field is converted without a second entry. Listeners copy
 * the effect controllers into properties as they change. The four locale entry points share one
 * function that brings record, form and baseline into step.
 */
#include "view_model/spell/spell_detail_view_model.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

namespace {

// Slots count from 0: "effect" and 2 give "effect2".
std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// Prefixes in the spelling of the columns, not of the entity's fields. The form order appends
// "_zhCN" and "_Flags" to them.
constexpr const char* kLocalisedTexts[] = {"Name_lang", "NameSubtext_lang", "Description_lang", "AuraDescription_lang"};

// The 15 slots of a localised text other than zhCN: no input edits them.
bool isOtherLocaleSlot(const FieldInfo<SpellEntity>& info) {
  // The kind is tested first because the "_Flags" columns share the prefixes but are no text; they
  // keep their controllers.
  if (info.kind != FieldKind::Text || info.column.ends_with("_zhCN")) return false;
  for (const char* prefix : kLocalisedTexts) {
    if (info.column.starts_with(std::string(prefix) + "_")) return true;
  }
  return false;
}

}  // namespace

// Names here are the entity's field names ("schoolMask"), whereas formOrder starts from column
// names ("SchoolMask"). The table lives until the process ends, so callers may hold the reference.
const std::vector<FieldOverride>& SpellDetailViewModel::fieldOverrides() {
  static const std::vector<FieldOverride> kOverrides = [] {
    std::vector<FieldOverride> out;
    for (const char* field : {"mechanic", "defenseType", "dispelType", "preventionType", "spellClassSet",
                              "targetCreatureType", "casterAuraState", "targetAuraState", "excludeCasterAuraState",
                              "excludeTargetAuraState", "equippedItemClass", "minReputation"}) {
      out.push_back(selectField(field));
    }
    out.push_back(selectField("powerType"));
    for (const char* field : {"schoolMask", "targets", "facingCasterFlags", "interruptFlags", "auraInterruptFlags",
                              "channelInterruptFlags", "attributes", "attributesEx", "attributesExB", "attributesExC",
                              "attributesExD", "attributesExE", "attributesExF", "attributesExG", "procTypeMask",
                              "equippedItemInvTypes", "shapeshiftMask0", "shapeshiftMask1", "shapeshiftExclude0",
                              "shapeshiftExclude1", "spellClassMask0", "spellClassMask1", "spellClassMask2"}) {
      out.push_back(flagField(field));
    }
    for (int n = 0; n < kEffectSlots; ++n) {
      for (const char* field : {"effect", "effectMechanic", "implicitTargetA", "implicitTargetB", "effectAura"}) {
        out.push_back(selectField(numbered(field, n)));
      }
      for (const char* field : {"effectSpellClassMaskA", "effectSpellClassMaskB", "effectSpellClassMaskC"}) {
        out.push_back(flagField(numbered(field, n)));
      }
    }
    // Taken from the schema instead of being listed: four texts with 15 slots each give 60 kept
    // fields.
    for (const auto& info : SpellEntity::schema()) {
      if (isOtherLocaleSlot(info)) out.push_back(keptField(std::string(info.name)));
    }
    return out;
  }();
  return kOverrides;
}

const std::vector<std::string_view>& SpellDetailViewModel::formOrder() {
  static const std::vector<std::string_view> kOrder = [] {
    std::vector<std::string> columns{"ID"};
    for (const char* text : kLocalisedTexts) columns.push_back(std::string(text) + "_zhCN");
    for (const char* text : kLocalisedTexts) columns.push_back(std::string(text) + "_Flags");
    for (const char* column :
         {"SpellIconID", "ActiveIconID", "SpellVisualID0", "SpellVisualID1", "Category", "SchoolMask", "Mechanic",
          "DefenseType", "DispelType", "PreventionType", "CastingTimeIndex", "DurationIndex", "RangeIndex",
          "DescriptionVariablesID", "BaseLevel", "SpellLevel", "MaxLevel", "Difficulty", "StartRecoveryCategory",
          "StartRecoveryTime", "RecoveryTime", "CategoryRecoveryTime", "TargetCreatureType", "Targets", "MaxTargets",
          "MaxTargetLevel", "CasterAuraState", "TargetAuraState", "SpellMissileID", "Speed", "RequiredAreasID",
          "RequiresSpellFocus", "FacingCasterFlags", "PowerDisplayID", "PowerType", "RuneCostID", "ManaCost",
          "ManaCostPct", "ManaCostPerLevel", "ManaPerSecond", "ManaPerSecondPerLevel", "InterruptFlags",
          "AuraInterruptFlags", "ChannelInterruptFlags", "Attributes", "AttributesEx", "AttributesExB",
          "AttributesExC", "AttributesExD", "AttributesExE", "AttributesExF", "AttributesExG", "ProcTypeMask",
          "ProcChance", "ProcCharges", "SpellClassSet", "SpellClassMask0", "SpellClassMask1", "SpellClassMask2"}) {
      columns.emplace_back(column);
    }
    // Slot by slot: all 22 columns of slot 0, then those of slot 1, then slot 2, 66 in total. The
    // reagents below go the other way, eight items first and then eight counts.
    for (int n = 0; n < kEffectSlots; ++n) {
      for (const char* column :
           {"Effect", "EffectBasePoints", "EffectDieSides", "EffectRealPointsPerLevel", "EffectMechanic",
            "EffectChainTargets", "EffectAura", "EffectAuraPeriod", "EffectAmplitude", "ImplicitTargetA",
            "ImplicitTargetB", "EffectMiscValue", "EffectMiscValueB", "EffectRadiusIndex", "EffectChainAmplitude",
            "EffectBonusCoefficient", "EffectItemType", "EffectTriggerSpell", "EffectPointsPerCombo",
            "EffectSpellClassMaskA", "EffectSpellClassMaskB", "EffectSpellClassMaskC"}) {
        columns.push_back(numbered(column, n));
      }
    }
    for (const char* column : {"EquippedItemClass", "EquippedItemSubclass", "EquippedItemInvTypes",
                               "RequiredTotemCategoryID0", "Totem0", "RequiredTotemCategoryID1", "Totem1"}) {
      columns.emplace_back(column);
    }
    for (int n = 0; n < 8; ++n) columns.push_back(numbered("Reagent", n));
    for (int n = 0; n < 8; ++n) columns.push_back(numbered("ReagentCount", n));
    for (const char* column :
         {"CasterAuraSpell", "CumulativeAura", "MinFactionID", "MinReputation", "ExcludeCasterAuraSpell",
          "ExcludeCasterAuraState", "ExcludeTargetAuraSpell", "ExcludeTargetAuraState", "SpellPriority",
          "ModalNextSpell", "RequiredAuraVision", "TargetAuraSpell", "StanceBarOrder", "ShapeshiftMask0",
          "ShapeshiftMask1", "ShapeshiftExclude0", "ShapeshiftExclude1"}) {
      columns.emplace_back(column);
    }
    std::vector<std::string_view> out;
    for (const std::string& column : columns) {
      const auto& schema = SpellEntity::schema();
      const auto it = std::find_if(schema.begin(), schema.end(), [&](const auto& info) { return info.column == column; });
      // A misspelt column stops the first construction of a view model, since the form member is
      // built from this list, instead of leaving a field out unnoticed.
      if (it == schema.end()) throw std::logic_error("the spell form names an unknown column: " + column);
      // The view comes from the schema entry, not from the local column strings, which are gone
      // once the lambda returns.
      out.push_back(it->name);
    }
    return out;
  }();
  return kOrder;
}

const std::vector<std::string>& SpellDetailViewModel::unsignedFields() {
  static const std::vector<std::string> kFields = [] {
    // 生命值 of the power types is 4294967294 among the options, -2 in the column.
    std::vector<std::string> out{"powerType"};
    // The power type is a select, so it has to be named by hand above; the masks follow from their
    // control. That makes 23 single masks, 9 effect masks and the power type, 33 fields.
    for (const auto& o : fieldOverrides()) {
      if (o.control == FieldControl::flags) out.push_back(o.field);
    }
    return out;
  }();
  return kFields;
}

namespace {

// Applies the given conversion to the unsigned fields of its own copy of the record and leaves the
// other fields as they came.
template <class Map>
SpellEntity mapUnsignedFields(SpellEntity record, Map map) {
  for (const auto& info : SpellEntity::schema()) {
    for (const auto& field : SpellDetailViewModel::unsignedFields()) {
      if (info.name != field) continue;
      // Throws std::bad_variant_access if the field is not a 64-bit integer member, so a field may
      // join the unsigned list only if the entity holds it as std::int64_t.
      auto member = std::get<std::int64_t SpellEntity::*>(info.member);
      record.*member = map(record.*member);
    }
  }
  return record;
}

}  // namespace

// Narrowing to 32 bits before widening drops the sign extension: a stored -2 is shown as
// 4294967294, while 5 stays 5.
SpellEntity SpellDetailViewModel::shownAsUnsigned(SpellEntity stored) {
  return mapUnsignedFields(std::move(stored), [](std::int64_t v) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(v));
  });
}

// Modulo 2^32: every value a mask or the power type can take fits again.
SpellEntity SpellDetailViewModel::storedAsSigned(SpellEntity shown) {
  // The way back: 4294967294 becomes -2 and 2147483648 becomes -2147483648; values up to
  // 2147483647 are unchanged.
  return mapUnsignedFields(std::move(shown), [](std::int64_t v) {
    return static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  });
}

// Both constructors must wire the mirrors, or the effect sections would not follow their
// controllers. The form is a member with an initializer, so its controllers exist by the time the
// body runs.
SpellDetailViewModel::SpellDetailViewModel() { wireEffectMirrors(); }

SpellDetailViewModel::SpellDetailViewModel(std::shared_ptr<SpellRepository> repository, std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)) {
  wireEffectMirrors();
}

// Runs in the destructor's body, while the form and the mirrors the listeners refer to still
// exist; members are destroyed only afterwards.
SpellDetailViewModel::~SpellDetailViewModel() { disposeControllers(); }

// The slot runs from 0 to kEffectSlots - 1; "effectAura" and 1 look up "effectAura1".
FieldControllerBase& SpellDetailViewModel::effectController(std::string_view field, int slot) const {
  return form_.controller(std::string(field) + std::to_string(slot));
}

// The listeners live as long as the controllers, that is as long as this.
void SpellDetailViewModel::wireEffectMirrors() {
  for (int n = 0; n < kEffectSlots; ++n) {
    auto& effect = form_.selectController(numbered("effect", n));
    auto& aura = form_.selectController(numbered("effectAura", n));
    auto& chain = form_.intController(numbered("effectChainTargets", n));
    auto& effectMirror = effectValue[std::size_t(n)];
    auto& auraMirror = effectAuraValue[std::size_t(n)];
    auto& chainMirror = effectChainTargetsValue[std::size_t(n)];
    // Capturing these local references by reference binds the controller and the array element
    // themselves, so the listener stays valid after the loop's turn ends.
    effect.addListener([&effect, &effectMirror] { effectMirror = effect.collect(); });
    aura.addListener([&aura, &auraMirror] { auraMirror = aura.collect(); });
    // A text that is no integer yet (a lone minus sign) keeps the last count.
    chain.addListener([&chain, &chainMirror] {
      try {
        chainMirror = chain.collect();
      } catch (const std::exception&) {
      }
    });
  }
}

void SpellDetailViewModel::applyLocales(std::string_view columnPrefix, std::string_view zhCNField,
                                        const std::vector<DbcLocaleFieldValue>& values) {
  // With no record loaded there is nothing to merge the texts into, and the form stays as it is.
  if (!record.value()) return;
  SpellEntity updated = *record.value();
  for (const DbcLocale locale : dbcLocaleValues()) {
    const std::string column = std::string(columnPrefix) + "_" + dbcLocaleCode(locale).toStdString();
    for (const auto& info : SpellEntity::schema()) {
      if (info.column != column) continue;
      updated.*std::get<std::string SpellEntity::*>(info.member) =
          dbcLocaleValueOf(values, dbcLocaleCode(locale)).toStdString();
    }
  }
  // The slots were changed on a copy that is assigned once, so a watcher of the record sees one
  // complete change rather than one per locale.
  record = updated;
  // The other 15 slots have no controller: the form keeps the saved values
  // for the next save, whose baseline has them as stored (the dialog stored
  // every slot but zhCN), so it does not write or log them again.
  form_.rebase(updated);
  baselineTakes([&](SpellEntity& row) {
    for (const DbcLocale locale : dbcLocaleValues()) {
      // zhCN is left out because it has not been stored yet: the baseline must keep the old text
      // for the next save to notice the difference.
      if (locale == DbcLocale::zhCN) continue;
      const std::string column = std::string(columnPrefix) + "_" + dbcLocaleCode(locale).toStdString();
      for (const auto& info : SpellEntity::schema()) {
        if (info.column != column) continue;
        const auto member = std::get<std::string SpellEntity::*>(info.member);
        row.*member = updated.*member;
      }
    }
  });
  // The one slot with a controller, so its new text also has to reach the input.
  form_.stringController(zhCNField).init(dbcLocaleZhCN(values));
}

// The column prefix and the field name must belong to the same text; a mixed pair would put the
// zhCN text into another text's input.
void SpellDetailViewModel::applyNameLocales(const std::vector<DbcLocaleFieldValue>& values) {
  applyLocales("Name_lang", "nameLangZhCN", values);
}
void SpellDetailViewModel::applyNameSubtextLocales(const std::vector<DbcLocaleFieldValue>& values) {
  applyLocales("NameSubtext_lang", "nameSubtextLangZhCN", values);
}
void SpellDetailViewModel::applyDescriptionLocales(const std::vector<DbcLocaleFieldValue>& values) {
  applyLocales("Description_lang", "descriptionLangZhCN", values);
}
void SpellDetailViewModel::applyAuraDescriptionLocales(const std::vector<DbcLocaleFieldValue>& values) {
  applyLocales("AuraDescription_lang", "auraDescriptionLangZhCN", values);
}

}  // namespace zelk
