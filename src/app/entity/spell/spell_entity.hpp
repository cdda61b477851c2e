// Records of zelk.dbc_spell, the client's spell table (234 columns in the
// client file's field order, key ID): the full row, the list and picker row
// with its display getters, and the list filter. Plain values.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Turns a long column list into the full spell record and a short list of query-supplied names
// into the row for lists and pickers. The full record keeps its texts as four locale groups; the
// short row holds each text as an English and a Chinese member, and its getters choose between
// them. Numbered entries take a first and a last index, both included: 0, 2 means three columns
// and 0, 7 means eight. So 75 single entries, 95 numbered columns and four groups of 16 texts make
// 234 columns. Entries follow the client file's field order and must not be rearranged.
#define ZELK_SPELL_FIELDS(F)                                                            \
  F(id, "ID", Int, 0)                                                                   \
  F(category, "Category", Int, 0)                                                       \
  F(dispelType, "DispelType", Int, 0)                                                   \
  F(mechanic, "Mechanic", Int, 0)                                                       \
  F(attributes, "Attributes", Int, 0)                                                   \
  F(attributesEx, "AttributesEx", Int, 0)                                               \
  F(attributesExB, "AttributesExB", Int, 0)                                             \
  F(attributesExC, "AttributesExC", Int, 0)                                             \
  F(attributesExD, "AttributesExD", Int, 0)                                             \
  F(attributesExE, "AttributesExE", Int, 0)                                             \
  F(attributesExF, "AttributesExF", Int, 0)                                             \
  F(attributesExG, "AttributesExG", Int, 0)                                             \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, shapeshiftMask, "ShapeshiftMask", Int, 0)                          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, shapeshiftExclude, "ShapeshiftExclude", Int, 0)                    \
  F(targets, "Targets", Int, 0)                                                         \
  F(targetCreatureType, "TargetCreatureType", Int, 0)                                   \
  F(requiresSpellFocus, "RequiresSpellFocus", Int, 0)                                   \
  F(facingCasterFlags, "FacingCasterFlags", Int, 0)                                     \
  F(casterAuraState, "CasterAuraState", Int, 0)                                         \
  F(targetAuraState, "TargetAuraState", Int, 0)                                         \
  F(excludeCasterAuraState, "ExcludeCasterAuraState", Int, 0)                           \
  F(excludeTargetAuraState, "ExcludeTargetAuraState", Int, 0)                           \
  F(casterAuraSpell, "CasterAuraSpell", Int, 0)                                         \
  F(targetAuraSpell, "TargetAuraSpell", Int, 0)                                         \
  F(excludeCasterAuraSpell, "ExcludeCasterAuraSpell", Int, 0)                           \
  F(excludeTargetAuraSpell, "ExcludeTargetAuraSpell", Int, 0)                           \
  F(castingTimeIndex, "CastingTimeIndex", Int, 0)                                       \
  F(recoveryTime, "RecoveryTime", Int, 0)                                               \
  F(categoryRecoveryTime, "CategoryRecoveryTime", Int, 0)                               \
  F(interruptFlags, "InterruptFlags", Int, 0)                                           \
  F(auraInterruptFlags, "AuraInterruptFlags", Int, 0)                                   \
  F(channelInterruptFlags, "ChannelInterruptFlags", Int, 0)                             \
  F(procTypeMask, "ProcTypeMask", Int, 0)                                               \
  F(procChance, "ProcChance", Int, 0)                                                   \
  F(procCharges, "ProcCharges", Int, 0)                                                 \
  F(maxLevel, "MaxLevel", Int, 0)                                                       \
  F(baseLevel, "BaseLevel", Int, 0)                                                     \
  F(spellLevel, "SpellLevel", Int, 0)                                                   \
  F(durationIndex, "DurationIndex", Int, 0)                                             \
  F(powerType, "PowerType", Int, 0)                                                     \
  F(manaCost, "ManaCost", Int, 0)                                                       \
  F(manaCostPerLevel, "ManaCostPerLevel", Int, 0)                                       \
  F(manaPerSecond, "ManaPerSecond", Int, 0)                                             \
  F(manaPerSecondPerLevel, "ManaPerSecondPerLevel", Int, 0)                             \
  F(rangeIndex, "RangeIndex", Int, 0)                                                   \
  F(speed, "Speed", Float, 0.0)                                                         \
  F(modalNextSpell, "ModalNextSpell", Int, 0)                                           \
  F(cumulativeAura, "CumulativeAura", Int, 0)                                           \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, totem, "Totem", Int, 0)                                            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 7, reagent, "Reagent", Int, 0)                                        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 7, reagentCount, "ReagentCount", Int, 0)                              \
  F(equippedItemClass, "EquippedItemClass", Int, 0)                                     \
  F(equippedItemSubclass, "EquippedItemSubclass", Int, 0)                               \
  F(equippedItemInvTypes, "EquippedItemInvTypes", Int, 0)                               \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effect, "Effect", Int, 0)                                          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectDieSides, "EffectDieSides", Int, 0)                          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectRealPointsPerLevel, "EffectRealPointsPerLevel", Float, 0.0)  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectBasePoints, "EffectBasePoints", Int, 0)                      \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectMechanic, "EffectMechanic", Int, 0)                          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, implicitTargetA, "ImplicitTargetA", Int, 0)                        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, implicitTargetB, "ImplicitTargetB", Int, 0)                        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectRadiusIndex, "EffectRadiusIndex", Int, 0)                    \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectAura, "EffectAura", Int, 0)                                  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectAuraPeriod, "EffectAuraPeriod", Int, 0)                      \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectAmplitude, "EffectAmplitude", Float, 0.0)                    \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectChainTargets, "EffectChainTargets", Int, 0)                  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectItemType, "EffectItemType", Int, 0)                          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectMiscValue, "EffectMiscValue", Int, 0)                        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectMiscValueB, "EffectMiscValueB", Int, 0)                      \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectTriggerSpell, "EffectTriggerSpell", Int, 0)                  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectPointsPerCombo, "EffectPointsPerCombo", Float, 0.0)          \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectSpellClassMaskA, "EffectSpellClassMaskA", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectSpellClassMaskB, "EffectSpellClassMaskB", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectSpellClassMaskC, "EffectSpellClassMaskC", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, spellVisualID, "SpellVisualID", Int, 0)                            \
  F(spellIconID, "SpellIconID", Int, 0)                                                 \
  F(activeIconID, "ActiveIconID", Int, 0)                                               \
  F(spellPriority, "SpellPriority", Int, 0)                                             \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang")                                          \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)                                           \
  ZELK_LOCALE_FIELDS(F, nameSubtextLang, "NameSubtext_lang")                            \
  F(nameSubtextLangFlags, "NameSubtext_lang_Flags", Int, 0)                             \
  ZELK_LOCALE_FIELDS(F, descriptionLang, "Description_lang")                            \
  F(descriptionLangFlags, "Description_lang_Flags", Int, 0)                             \
  ZELK_LOCALE_FIELDS(F, auraDescriptionLang, "AuraDescription_lang")                    \
  F(auraDescriptionLangFlags, "AuraDescription_lang_Flags", Int, 0)                     \
  F(manaCostPct, "ManaCostPct", Int, 0)                                                 \
  F(startRecoveryCategory, "StartRecoveryCategory", Int, 0)                             \
  F(startRecoveryTime, "StartRecoveryTime", Int, 0)                                     \
  F(maxTargetLevel, "MaxTargetLevel", Int, 0)                                           \
  F(spellClassSet, "SpellClassSet", Int, 0)                                             \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, spellClassMask, "SpellClassMask", Int, 0)                          \
  F(maxTargets, "MaxTargets", Int, 0)                                                   \
  F(defenseType, "DefenseType", Int, 0)                                                 \
  F(preventionType, "PreventionType", Int, 0)                                           \
  F(stanceBarOrder, "StanceBarOrder", Int, 0)                                           \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectChainAmplitude, "EffectChainAmplitude", Float, 0.0)          \
  F(minFactionID, "MinFactionID", Int, 0)                                               \
  F(minReputation, "MinReputation", Int, 0)                                             \
  F(requiredAuraVision, "RequiredAuraVision", Int, 0)                                   \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 1, requiredTotemCategoryID, "RequiredTotemCategoryID", Int, 0)        \
  F(requiredAreasID, "RequiredAreasID", Int, 0)                                         \
  F(schoolMask, "SchoolMask", Int, 0)                                                   \
  F(runeCostID, "RuneCostID", Int, 0)                                                   \
  F(spellMissileID, "SpellMissileID", Int, 0)                                           \
  F(powerDisplayID, "PowerDisplayID", Int, 0)                                           \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectBonusCoefficient, "EffectBonusCoefficient", Float, 0.0)      \
  F(spellDescriptionVariableID, "DescriptionVariablesID", Int, 0)                       \
  F(spellDifficultyID, "Difficulty", Int, 0)

// Apart from id, these quoted names are not columns of the full list: there the spell's name sits
// in the Name_lang group, here it arrives as name and localeName. The list query has to label its
// results with exactly these names. textureFilename has no counterpart in the full list, which
// holds icon IDs only, so the query must obtain it from somewhere other than the columns listed
// there. The texts come in pairs, a plain member for English and a locale member for Chinese, and
// a new pair needs its own getter to get the same fallback.
#define ZELK_BRIEF_SPELL_FIELDS(F)                            \
  F(id, "ID", Int, 0)                                         \
  F(name, "name", Text, "")                                   \
  F(subtext, "subtext", Text, "")                             \
  F(localeName, "localeName", Text, "")                       \
  F(localeSubtext, "localeSubtext", Text, "")                 \
  F(description, "description", Text, "")                     \
  F(localeDescription, "localeDescription", Text, "")         \
  F(auraDescription, "auraDescription", Text, "")             \
  F(localeAuraDescription, "localeAuraDescription", Text, "") \
  F(textureFilename, "textureFilename", Text, "")

// id is Text here but Int in the rows, so what was typed, including nothing at all, can be held as
// it stands. Code that uses the filter has to turn it into a number or compare it as text.
#define ZELK_SPELL_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

// Two members do not follow their column names: spellDescriptionVariableID belongs to
// DescriptionVariablesID and spellDifficultyID to Difficulty. Go by the quoted name when comparing
// this record with the table.
struct SpellEntity {
  // The three effects of a spell are not stored side by side. The list runs by attribute first and
  // by slot second, so the effect at index 1 is spread over index 1 of Effect, EffectDieSides,
  // EffectBasePoints, ImplicitTargetA and the other per-effect groups. Code that copies, moves or
  // clears one effect has to touch the same index in each of them. Reagents work alike: the count
  // for Reagent 3 is ReagentCount 3, eight columns further on.
  ZELK_RECORD_FIELDS(SpellEntity, ZELK_SPELL_FIELDS)
};

// The display getters return references to the row's own strings, not copies. Such a reference is
// good only while the row exists and its strings are unchanged, so a caller that keeps the text
// longer must copy it. Binding the result of a getter called on a temporary row leaves a dangling
// reference once that expression ends.
struct BriefSpellEntity {
  // Each getter looks at its own pair only, so one row may mix languages. With localeName filled
  // and localeDescription empty, the name shows in Chinese and the description in English.
  ZELK_LIST_ROW_FIELDS(BriefSpellEntity, ZELK_BRIEF_SPELL_FIELDS)

  // The Chinese text when it is not empty, else the English one.
  const std::string& displayName() const { return localeName.empty() ? name : localeName; }
  // With subtext "Rank 2" and an empty localeSubtext the result is "Rank 2". When both are empty
  // the result is an empty string, not a placeholder, so a caller that adds brackets or a
  // separator around it should check first.
  const std::string& displaySubtext() const { return localeSubtext.empty() ? subtext : localeSubtext; }
  // Both branches are std::string members, so the conditional yields a reference to one of them
  // without a copy. Putting a string literal in either branch would create a temporary, and the
  // returned reference would outlive it.
  const std::string& displayDescription() const { return localeDescription.empty() ? description : localeDescription; }
  // Falls back to the English aura text, never to the ordinary description. A row with a
  // description but neither aura text therefore gives an empty string here.
  const std::string& displayAuraDescription() const {
    // Emptiness is the whole test: a Chinese text holding a single space counts as present and
    // hides the English one.
    return localeAuraDescription.empty() ? auraDescription : localeAuraDescription;
  }
};

// The row has both name and localeName, while the filter has one name. Nothing in this type says
// which of them it applies to; the code that builds the query makes that choice, and it decides
// whether a spell can be found by the text the list displays.
struct SpellFilter {
  // The filter list has to stay defined up to this expansion, as do the row lists for their
  // structs, so the undefining lines belong after the last struct.
  ZELK_FILTER_FIELDS(SpellFilter, ZELK_SPELL_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_FIELDS
#undef ZELK_BRIEF_SPELL_FIELDS
#undef ZELK_SPELL_FILTER_FIELDS
