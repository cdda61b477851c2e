/*
 * Maps the numbers stored in the spell server tables to display names. Each list is a
 * function-local static, built on the first call and then handed out by const reference, so
 * callers share one copy. The row label methods at the end look their values up in these same
 * lists, so renaming an entry here also changes the table cells.
 */
#include "entity/spell_server/spell_server_options.hpp"

#include "entity/spell_server/spell_area_entity.hpp"
#include "entity/spell_server/spell_linked_spell_entity.hpp"

namespace zelk {

const SpellServerChoices& spellLinkTypes() {
  static const SpellServerChoices types = {
      {0, QStringLiteral("施放")}, {1, QStringLiteral("命中")}, {2, QStringLiteral("光环")}};
  return types;
}

// Scans the list in order: type 1 gives "命中", while 7 matches nothing and gives "7".
QString spellLinkTypeLabel(qint64 type) {
  for (const auto& [value, name] : spellLinkTypes()) {
    if (value == type) return name;
  }
  return QString::number(type);
}

// Values are single bits, and 4 and 16 have no entry. The column default 11 is 1 + 2 + 8, so it
// covers the first three entries; the default 64 is the last one alone.
const std::vector<FlagItem>& spellAreaQuestStatusFlags() {
  static const std::vector<FlagItem> flags = {
      {1, QStringLiteral("未接取"), {}}, {2, QStringLiteral("已完成"), {}}, {8, QStringLiteral("进行中"), {}},
      {32, QStringLiteral("失败"), {}},  {64, QStringLiteral("已奖励"), {}},
  };
  return flags;
}

// The list skips 256, going from 128 to 512, so an entry's position does not give its bit.
const std::vector<FlagItem>& spellAreaRaceFlags() {
  static const std::vector<FlagItem> flags = {
      {1, QStringLiteral("人类"), {}},     {2, QStringLiteral("兽人"), {}},       {4, QStringLiteral("矮人"), {}},
      {8, QStringLiteral("暗夜精灵"), {}}, {16, QStringLiteral("亡灵"), {}},      {32, QStringLiteral("牛头人"), {}},
      {64, QStringLiteral("侏儒"), {}},    {128, QStringLiteral("巨魔"), {}},     {512, QStringLiteral("血精灵"), {}},
      {1024, QStringLiteral("德莱尼"), {}},
  };
  return flags;
}

// The value 2 matches the default of the gender column.
const SpellServerChoices& spellAreaGenders() {
  static const SpellServerChoices genders = {
      {0, QStringLiteral("男性")}, {1, QStringLiteral("女性")}, {2, QStringLiteral("不限")}};
  return genders;
}

const SpellServerChoices& spellAreaAutocastChoices() {
  static const SpellServerChoices choices = {{0, QStringLiteral("否")}, {1, QStringLiteral("是")}};
  return choices;
}

const std::vector<FlagItem>& spellCustomAttrFlags() {
  static const std::vector<FlagItem> flags = [] {
    // The array index is the bit number, so the order of these names fixes their meaning:
    // names[12] belongs to 1 << 12 = 4096.
    const QString names[32] = {
        QStringLiteral("附魔触发"),       QStringLiteral("背向锥形"),
        QStringLiteral("线形锥形"),       QStringLiteral("分摊伤害"),
        QStringLiteral("无初始威胁"),     QStringLiteral("控制类光环"),
        QStringLiteral("不打破潜行"),     QStringLiteral("不设置PVP标志"),
        QStringLiteral("直接伤害"),       QStringLiteral("冲锋"),
        QStringLiteral("偷窃"),           QStringLiteral("忽略闪避"),
        QStringLiteral("效果1为负面"),    QStringLiteral("效果2为负面"),
        QStringLiteral("效果3为负面"),    QStringLiteral("忽略护甲"),
        QStringLiteral("目标必须面向施法者"), QStringLiteral("施法者必须位于目标背后"),
        QStringLiteral("允许飞行中目标"), QStringLiteral("需要弹药数据"),
        QStringLiteral("二元法术"),       QStringLiteral("不受正向加成"),
        QStringLiteral("单光环叠加"),     QStringLiteral("物理与魔法混合学派"),
        QStringLiteral("光环不可保存"),   QStringLiteral("效果1为正面"),
        QStringLiteral("效果2为正面"),    QStringLiteral("效果3为正面"),
        QStringLiteral("强制发送分类冷却"), QStringLiteral("区域光环唯一"),
        QStringLiteral("遭遇奖励"),       QStringLiteral("绕过机制免疫"),
    };
    std::vector<FlagItem> out;
    // The shift is done in qint64 so that bit 31 gives 2147483648 rather than a negative int.
    for (int bit = 0; bit < 32; ++bit) out.push_back({qint64{1} << bit, names[bit], {}});
    return out;
  }();
  return flags;
}

QString BriefSpellLinkedSpellEntity::typeLabel() const { return spellLinkTypeLabel(type); }

QString BriefSpellAreaEntity::questStartStatusLabel() const {
  return flagMaskLabel(questStartStatus, spellAreaQuestStatusFlags());
}

QString BriefSpellAreaEntity::questEndStatusLabel() const {
  return flagMaskLabel(questEndStatus, spellAreaQuestStatusFlags());
}

}  // namespace zelk
