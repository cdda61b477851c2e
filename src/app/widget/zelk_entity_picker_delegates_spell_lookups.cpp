// Catalogue keys over the spell range and duration tables, the pickers of the
// spell form's 施法范围 and 持续时间 fields.
#include <cmath>

#include "repository/spell/spell_duration_repository.hpp"
#include "repository/spell/spell_range_repository.hpp"
#include "widget/zelk_entity_picker_delegates_spell_lookups.hpp"

namespace zelk {

namespace {

// One digit after the point, an exact half away from zero (1.25 -> 1.3).
QString oneDecimal(double value) { return QString::number(std::round(value * 10.0) / 10.0, 'f', 1); }

}  // namespace

const PickerDelegatePtr<BriefSpellRangeEntity>& SpellLookupPickerDelegates::spellRange() {
  static const auto delegate = repositoryPickerDelegate(RepositoryPickerKey<SpellRangeRepository>{.title = QStringLiteral("技能射程"),
                 .failureText = QStringLiteral("搜索射程失败"),
                 .filters = {{QStringLiteral("射程ID"), "id"}, {QStringLiteral("射程名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSpellRangeEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefSpellRangeEntity::displayNameLangZhCN),
                             textColumn<BriefSpellRangeEntity>(
                                 QStringLiteral("最小射程"), 120,
                                 [](const BriefSpellRangeEntity& row) { return oneDecimal(row.rangeMin0); }),
                             textColumn<BriefSpellRangeEntity>(
                                 QStringLiteral("最大射程"), 120,
                                 [](const BriefSpellRangeEntity& row) { return oneDecimal(row.rangeMax0); })}});
  return delegate;
}

const PickerDelegatePtr<BriefSpellDurationEntity>& SpellLookupPickerDelegates::spellDuration() {
  static const auto delegate = repositoryPickerDelegate(RepositoryPickerKey<SpellDurationRepository>{.title = QStringLiteral("持续时间"),
                 .failureText = QStringLiteral("搜索持续时间失败"),
                 .filters = {{QStringLiteral("持续时间ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSpellDurationEntity::id),
                             fieldColumn(QStringLiteral("持续时间"), 120, &BriefSpellDurationEntity::duration),
                             fieldColumn(QStringLiteral("每级增加值"), 120, &BriefSpellDurationEntity::durationPerLevel),
                             fieldColumn(QStringLiteral("最大持续时间"), kFlexible,
                                         &BriefSpellDurationEntity::maxDuration)}});
  return delegate;
}

}  // namespace zelk
