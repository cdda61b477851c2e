// The type names, the parameter and value descriptions, the condition checks
// and the list labels of the scripting editors: pure functions, tables of cases.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "constant/scripting/condition_source_type.hpp"
#include "constant/scripting/condition_value_config.hpp"
#include "constant/scripting/smart_script_constants.hpp"
#include "entity/scripting/smart_script_entity.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace {

using namespace zelk;

// Renders a field spec as "kind:label", with ":unused" added when the spec is not used, so a whole
// table row can be compared as one string. A plain number is the alternative left when none of the
// three checks matches. An unused parameter, for example, becomes "number:未使用:unused". R changes
// nothing but the type of the reference alternative, which lets the SmartAI and the condition
// configs share this helper.
template <class R>
std::string describe(const IntegerFieldSpec<R>& spec) {
  std::string kind = "number";
  if (std::holds_alternative<IntegerSelectFieldSpec>(spec)) kind = "select";
  if (std::holds_alternative<IntegerFlagsFieldSpec>(spec)) kind = "flags";
  if (std::holds_alternative<IntegerReferenceFieldSpec<R>>(spec)) kind = "reference";
  return kind + ":" + integerFieldSpecLabel(spec).toStdString() + (integerFieldSpecUsed(spec) ? "" : ":unused");
}

// Joins the descriptions in parameter order and ends each with ";". A missing, extra or swapped
// parameter therefore changes the string, and the expected texts in the tables below must carry
// the same trailing ";".
std::string describeAll(const SmartParameterGroupConfig& c) {
  std::string out;
  for (const auto& p : c.params) out += describe(p) + ";";
  return out;
}

// The sizes pin the lists, so adding or dropping a type has to be matched here and, for events, in
// the counts per source below.
TEST(SmartScriptTypeNames, ShowNamesOrNumbersAndOfferEventsBySource) {
  EXPECT_EQ(kSmartSourceTypeNames().size(), 4u);
  EXPECT_EQ(kSmartEventTypeNames().size(), 89u);
  EXPECT_EQ(kSmartActionTypeNames().size(), 171u);
  EXPECT_EQ(kSmartTargetTypeNames().size(), 35u);
  // Actions 16 and 119 and target 27 lie in gaps of the numbering, so optionText falls back to "未知
  // (n)" with the number kept. The other rows show that ids after a gap, such as action 242, still
  // find their own name.
  const struct {
    const OptionList& names;
    qint64 value;
    const char* shown;
  } cases[] = {
      {kSmartActionTypeNames(), 16, "未知 (16)"},   {kSmartActionTypeNames(), 119, "未知 (119)"},
      {kSmartActionTypeNames(), 0, "NONE"},         {kSmartActionTypeNames(), 1, "TALK"},
      {kSmartActionTypeNames(), 242, "INC_DATA"}, {kSmartTargetTypeNames(), 27, "未知 (27)"},
      {kSmartTargetTypeNames(), 206, "FORMATION"}, {kSmartEventTypeNames(), 110, "IS_IN_MELEE_RANGE"},
  };
  for (const auto& c : cases) EXPECT_EQ(optionText(c.names, c.value).toStdString(), c.shown) << c.value;

  // Looks an id up by the first member of the pair and ignores the name, so it answers whether a
  // type is offered, not how it is labelled.
  const auto has = [](const OptionList& list, qint64 v) {
    for (const auto& e : list) {
      if (e.first == v) return true;
    }
    return false;
  };
  // Source 9 gets as many events as the full list holds, while source 5 gets an empty list, not
  // the full one as a fallback.
  EXPECT_EQ(smartEventTypesForSource(9).size(), 89u);
  EXPECT_EQ(smartEventTypesForSource(0).size(), 76u);
  EXPECT_EQ(smartEventTypesForSource(1).size(), 28u);
  EXPECT_EQ(smartEventTypesForSource(2).size(), 2u);
  EXPECT_TRUE(smartEventTypesForSource(5).empty());
  // Event 46 belongs to source 2 and must stay out of the lists for 0 and 1; a filter that ignored
  // the source would pass the first check and fail the next two.
  EXPECT_TRUE(has(smartEventTypesForSource(2), 46));
  EXPECT_FALSE(has(smartEventTypesForSource(0), 46));
  EXPECT_FALSE(has(smartEventTypesForSource(1), 46));
  EXPECT_TRUE(has(smartEventTypesForSource(0), 0));
  // The list for source 1 begins at event 1, so event 0 is not its first choice, although source 0
  // does offer it.
  EXPECT_EQ(smartEventTypesForSource(1).front().first, 1);
}

TEST(SmartScriptParameterTables, DescribeEachTypeAndLeaveUnlistedTypesUnused) {
  // Every config is expected to have six parameters, so a type without any is described by this
  // text six times over.
  const std::string unused = "number:未使用:unused;";
  std::string sixUnused;
  for (int i = 0; i < 6; ++i) sixUnused += unused;
  // The four leading parameters that several event types share. Event 32 adds one range field and
  // one unused slot to it, which again makes six.
  const std::string range = "number:最小值;number:最大值;number:重复最短时间;number:重复最长时间;";
  const struct {
    // A function pointer lets one table drive the event, action and target lookups; the three must
    // keep the same signature, a qint64 in and a group config out.
    SmartParameterGroupConfig (*lookup)(qint64);
    qint64 type;
    std::string expected;
  } cases[] = {
      {smartEventParameterConfig, 0, range + unused + unused},
      {smartEventParameterConfig, 32, range + "number:范围最小值;" + unused},
      {smartEventParameterConfig, 9, range + "number:范围最小值;number:范围最大值;"},
      {smartEventParameterConfig, 110, range + "number:距离;select:范围最大值;"},
      {smartEventParameterConfig, 74,
       "number:最小百分比;number:最大百分比;number:重复最短时间;number:重复最长时间;number:生命百分比;number:半径;"},
      {smartEventParameterConfig, 14,
       "number:生命缺口;number:半径;number:重复最短时间;number:重复最长时间;" + unused + unused},
      {smartEventParameterConfig, 101,
       "number:最少玩家数;number:半径;number:首次时间;number:重复最短时间;number:重复最长时间;" + unused},
      {smartEventParameterConfig, 102,
       "number:最多玩家数;number:半径;number:首次时间;number:重复最短时间;number:重复最长时间;" + unused},
      {smartEventParameterConfig, 66, "flags:事件阶段掩码;" + unused + unused + unused + unused + unused},
      {smartEventParameterConfig, 4, sixUnused},
      {smartEventParameterConfig, -3, sixUnused},
      {smartActionParameterConfig, 11,
       "reference:法术 ID;flags:施法标志;number:触发标志;number:目标数量限制;" + unused + unused},
      {smartActionParameterConfig, 1, "number:文本组 ID;number:持续时间;select:使用动作目标;number:延迟;" + unused + unused},
      {smartActionParameterConfig, 45, "number:数据字段;number:数据值;" + unused + unused + unused + unused},
      {smartActionParameterConfig, 242, "number:数据字段;number:增量;" + unused + unused + unused + unused},
      {smartActionParameterConfig, 58,
       "number:AI 模板 ID;number:参数 1;number:参数 2;number:参数 3;number:参数 4;number:参数 5;"},
      {smartActionParameterConfig, 9, sixUnused},
      {smartActionParameterConfig, 16, sixUnused},
      {smartActionParameterConfig, 203, sixUnused},
      {smartActionParameterConfig, 243, sixUnused},
      {smartActionParameterConfig, -1, sixUnused},
      {smartTargetParameterConfig, 1, sixUnused},
      {smartTargetParameterConfig, 9,
       "reference:生物 Entry;number:最小距离;number:最大距离;select:存活状态;" + unused + unused},
      {smartTargetParameterConfig, 203, "number:最大范围;flags:职责掩码;number:结果数量;" + unused + unused + unused},
  };
  // Negative numbers and types without an entry, such as action 203, must come back as six unused
  // parameters and not as an exception, because a stored row can hold any number.
  for (const auto& c : cases) EXPECT_EQ(describeAll(c.lookup(c.type)), c.expected) << c.type;

  // Parameters are counted from 1: for action 11 the table above has the reference first and the
  // flags second, and param(2) below is the flags field.
  const auto cross = smartActionParameterConfig(86).param(3);
  // Asserted first because std::get on a variant that holds another alternative throws, which
  // would end the test with a less clear message. The 35 options equal the size of the target type
  // list checked at the top.
  ASSERT_TRUE(std::holds_alternative<IntegerSelectFieldSpec>(cross));
  EXPECT_EQ(std::get<IntegerSelectFieldSpec>(cross).options.size(), 35u);
  const auto cast = smartActionParameterConfig(11).param(2);
  EXPECT_EQ(std::get<IntegerFlagsFieldSpec>(cast).items.size(), 8u);
  // describe() shows a reference field's label but not what it refers to, so the reference kind
  // needs a check of its own.
  EXPECT_EQ(std::get<IntegerReferenceFieldSpec<SmartParameterReference>>(smartActionParameterConfig(5).param(1)).reference,
            SmartParameterReference::emote);
  EXPECT_EQ(toString(SmartParameterReference::waypointPath).toStdString(), "SmartParameterReference.waypointPath");
  // 2147483648 is 2^31, one more than a signed 32-bit integer can hold, so flag values have to
  // stay 64 bits wide. The last NPC flag, 67108864, is 2^26 and would fit either way.
  EXPECT_EQ(kSmartUnitFlags().back().value, 2147483648LL);
  EXPECT_EQ(kSmartNpcFlags().back().value, 67108864);
}

// Covers the number of targets per source type and the check that runs before a condition is
// written.
TEST(ConditionTypes, CountTargetsAndRefuseTypesTheCoreDoesNotLoad) {
  const struct {
    qint64 source;
    int targets;
  } targets[] = {{22, 3}, {13, 2}, {30, 2}, {19, 1}, {0, 1}, {-4, 1}};
  // Source types without a special count, negative references included, get one target. The size
  // is cast to int so that it compares with the signed count of the table.
  for (const auto& c : targets) EXPECT_EQ(int(conditionTargetOptions(c.source).size()), c.targets) << c.source;
  EXPECT_EQ(conditionTargetOptions(22).back().second.toStdString(), "目标 2");

  // Returns the text of the refusal, or "" when the record passes. Another exception type is not
  // caught here and fails the test.
  const auto refusal = [](qint64 source, qint64 group, qint64 entry, qint64 id, qint64 condition) -> std::string {
    ConditionEntity e;
    e.sourceTypeOrReferenceId = source;
    e.sourceGroup = group;
    e.sourceEntry = entry;
    e.sourceId = id;
    e.conditionTypeOrReference = condition;
    try {
      requireWriteableConditionType(e);
    } catch (const RefusedInputException& error) {
      return error.what();
    }
    return "";
  };
  // The two -3 rows mark the border of the template rule: a SourceEntry of 5 is refused, while a
  // SourceId of 5 is accepted. A negative condition type, as in -7, is a reference and passes,
  // unlike the unlisted 41.
  const struct {
    qint64 source, group, entry, id, condition;
    const char* contains;  // "" when the record may be written
  } checks[] = {
      {25, 0, 0, 0, 1, "current 3.3.5a core does not load this source type"},
      {0, 0, 0, 0, 1, ""},  // 无, as a new row holds it: the select offers it
      {1, 0, 0, 0, 41, "unsupported condition type: 41 (not loaded by 3.3.5a core)"},
      {1, 0, 0, 0, 0, ""},
      {0, 0, 0, 0, 0, ""},
      {1, 0, 0, 0, -7, ""},
      {-3, 0, 5, 0, 1, "reference template cannot set SourceGroup or SourceEntry"},
      {-3, 0, 0, 5, 1, ""},
      {22, 1, 100, 0, 106, ""},
  };
  for (const auto& c : checks) {
    const std::string text = refusal(c.source, c.group, c.entry, c.id, c.condition);
    // The empty text needs its own branch, since find("") succeeds at position 0 in any string and
    // would let a refusal pass as an accepted record.
    if (*c.contains == '\0') {
      EXPECT_EQ(text, "") << c.source << "/" << c.condition;
    } else {
      EXPECT_NE(text.find(c.contains), std::string::npos) << text;
    }
  }

  // The user reads the field by the label of its select, never by its column.
  const auto userText = [](qint64 source, qint64 condition) -> std::string {
    ConditionEntity e;
    e.sourceTypeOrReferenceId = source;
    e.conditionTypeOrReference = condition;
    try {
      requireWriteableConditionType(e);
    } catch (const RefusedInputException& error) {
      // userText() is the message meant for the screen and differs from what(), which the table
      // above compares.
      return error.userText();
    }
    return "";
  };
  EXPECT_EQ(userText(25, 1), "「来源类型」的值 25 不是当前核心加载的来源类型，请从列表中选择");
  EXPECT_EQ(userText(1, 41), "「条件类型」的值 41 不是当前核心加载的条件类型，请从列表中选择");
}

TEST(ConditionValues, DescribeValuesByTypeAndFirstValueAndLabelTheListColumn) {
  // Describes the three values of one config. Both arguments matter, because the first value can
  // decide how the later ones are edited.
  const auto values = [](qint64 type, qint64 value1) {
    const auto c = conditionValueConfig(type, value1);
    return describe(c.value(1)) + ";" + describe(c.value(2)) + ";" + describe(c.value(3));
  };
  const std::string none = "number:未使用:unused";
  // With type 31 the second value is a reference when the first is 3 or 5 and a plain number when
  // it is 4. A negative type leaves all three unused, whereas 0 and the unlisted 41 keep three
  // generic numbers, so their stored values stay editable.
  const struct {
    qint64 type, value1;
    std::string expected;
  } cases[] = {
      {31, 3, "select:对象类型;reference:对象条目;number:生成/可攻击"},
      {31, 5, "select:对象类型;reference:对象条目;number:生成/可攻击"},
      {31, 4, "select:对象类型;number:对象条目;number:生成/可攻击"},
      {42, 0, "select:状态模式;select:站立状态;" + none},
      {36, 0, none + ";" + none + ";" + none},
      {-2, 0, none + ";" + none + ";" + none},
      {0, 0, "number:参数 1;number:参数 2;number:参数 3"},
      {41, 0, "number:参数 1;number:参数 2;number:参数 3"},
      {2, 0, "reference:物品 ID;number:数量;select:包含银行"},
  };
  for (const auto& c : cases) EXPECT_EQ(values(c.type, c.value1), c.expected) << c.type << "/" << c.value1;

  using Ref = IntegerReferenceFieldSpec<ConditionValueReference>;
  // The rows for 3 and 5 above produce the same string, so the thing they refer to is told apart
  // here.
  EXPECT_EQ(std::get<Ref>(conditionValueConfig(31, 3).value(2)).reference, ConditionValueReference::creature);
  EXPECT_EQ(std::get<Ref>(conditionValueConfig(31, 5).value(2)).reference, ConditionValueReference::gameObject);
  // The first value also picks the option list of type 42: ten states for 0, two for 1.
  EXPECT_EQ(std::get<IntegerSelectFieldSpec>(conditionValueConfig(42, 0).value(2)).options.size(), 10u);
  EXPECT_EQ(std::get<IntegerSelectFieldSpec>(conditionValueConfig(42, 1).value(2)).options.size(), 2u);
  // The config is kept in a variable because aura is a reference taken through it; taken through a
  // temporary, it would dangle after the statement.
  const auto auraConfig = conditionValueConfig(102, 0);
  const auto& aura = std::get<IntegerSelectFieldSpec>(auraConfig.value(1)).options;
  // Asserted, since front() and back() on an empty list are undefined. 316 entries running from 1
  // to 316 leave no place for 0, which is why the label table expects "未知 (0)" for it.
  ASSERT_EQ(aura.size(), 316u);
  EXPECT_EQ(aura.front().first, 1);
  EXPECT_EQ(aura.back().first, 316);

  // For type 15 the value is a mask: 1025 is 1024 + 1 and gives two names joined by ", ", while
  // 512 has no name and stays a number. References and types without a name list show the raw
  // value.
  const struct {
    qint64 type, value1;
    const char* label;
  } labels[] = {{15, 1025, "战士, 德鲁伊"}, {15, 512, "512"}, {102, 0, "未知 (0)"}, {102, 1, "绑定视野"},
                {-5, 77, "77"},           {6, 469, "联盟"},   {6, 5, "未知 (5)"},   {1, 12345, "12345"}};
  for (const auto& l : labels) EXPECT_EQ(conditionValue1Label(l.type, l.value1).toStdString(), l.label) << l.type;

  // The labels are worked out from the current field values, so one row can be changed and asked
  // again without a database.
  BriefConditionEntity row;
  row.sourceTypeOrReferenceId = -5;
  row.conditionTypeOrReference = -2;
  EXPECT_EQ(row.sourceTypeLabel().toStdString(), "引用 -5");
  EXPECT_EQ(row.conditionTypeLabel().toStdString(), "引用 -2");
  row.sourceTypeOrReferenceId = 26;
  row.conditionTypeOrReference = 102;
  EXPECT_EQ(row.sourceTypeLabel().toStdString(), "未知 (26)");
  EXPECT_EQ(row.conditionTypeLabel().toStdString(), "拥有光环类型");
  // A new condition's zeros are named: no source, no condition type.
  row.sourceTypeOrReferenceId = 0;
  row.conditionTypeOrReference = 0;
  EXPECT_EQ(row.sourceTypeLabel().toStdString(), "无");
  EXPECT_EQ(row.conditionTypeLabel().toStdString(), "无");
  // The differing values 1, 5, 9 and 100 would show two of these parts printed in each other's
  // place. The initializer follows the declared order of the key, so reordering its members breaks
  // this line.
  EXPECT_EQ(ConditionKey({1, 5, 0, 0, 0, 9, 0, 100, 0, 0}).toString(),
            "ConditionKey(sourceTypeOrReferenceId: 1, sourceGroup: 5, sourceEntry: 0, sourceId: 0, elseGroup: 0, "
            "conditionTypeOrReference: 9, conditionTarget: 0, conditionValue1: 100, conditionValue2: 0, "
            "conditionValue3: 0)");
  EXPECT_EQ(SmartScriptKey({1, 0, 2, 0}).toString(), "SmartScriptKey(entryOrGuid: 1, sourceType: 0, id: 2, link: 0)");
}

// 0 is what a new line or row holds in these columns: each list names it as the game does, and a number really
// outside the list still shows as unknown.
TEST(ScriptingNameLists, NameTheZeroANewRowHolds) {
  // Each row gives a list, the name it must show for 0 and a number that falls outside it.
  const struct {
    const char* list;
    const OptionList& names;
    const char* zero;
    qint64 outside;
  } lists[] = {
      {"smart action types", kSmartActionTypeNames(), "NONE", 16},
      {"smart target types", kSmartTargetTypeNames(), "NONE", 27},
      {"condition source types", kConditionSourceTypeOptions(), "无", 25},
      {"condition types", kConditionTypeOptions(), "无", 41},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    // Stops here on an empty list, because front() on the next line needs at least one entry.
    ASSERT_FALSE(l.names.empty());
    EXPECT_EQ(l.names.front().first, 0) << "0 comes first in the select";
    EXPECT_EQ(optionText(l.names, 0).toStdString(), l.zero);
    EXPECT_EQ(optionText(l.names, l.outside).toStdString(), "未知 (" + std::to_string(l.outside) + ")");
  }
}

}  // namespace
