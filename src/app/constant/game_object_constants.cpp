/*
 * Holds the table that says how each data column of a game object is labelled and edited, and
 * answers lookups in it. Small builders make the field specs, and buildSchemas arranges them by
 * type and column index. gameObjectDataSchemas runs that once and keeps the result, which
 * gameObjectDataFieldSpec then searches first by type and then by column. A miss at either step
 * gives the unused spec, so callers get something to show for every valid index.
 */
#include "constant/game_object_constants.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace zelk {

namespace {

using R = GameObjectDataReference;
using Fields = std::map<int, GameObjectDataFieldSpec>;

// The labels are Chinese text in plain char literals, so they must be decoded as UTF-8; a Latin-1
// conversion would garble them.
QString t(const char* text) { return QString::fromUtf8(text); }

// The true in these builders is the spec's used flag. Only unusedIntegerFieldSpec sets it to
// false, which is how a form tells a described column from an empty one.
GameObjectDataFieldSpec number(const char* label) { return IntegerNumberFieldSpec{t(label), true}; }
// The values are given by position, so their order must follow the struct: label, used, reference.
// The reference only names the target table; nothing here checks that a row with the id exists.
GameObjectDataFieldSpec ref(const char* label, R reference) {
  return IntegerReferenceFieldSpec<R>{t(label), true, reference};
}
// Each pair is the stored number and its text, kept in the order given, which is also the display
// order.
GameObjectDataFieldSpec choice(const char* label, std::vector<std::pair<qint64, QString>> options) {
  return IntegerSelectFieldSpec{t(label), true, std::move(options)};
}
// The column stays an integer: 0 is stored for "否" (no) and 1 for "是" (yes).
GameObjectDataFieldSpec yesNo(const char* label) { return choice(label, {{0, t("否")}, {1, t("是")}}); }
GameObjectDataFieldSpec heights(const char* label) {
  return choice(label, {{0, t("低")}, {1, t("中")}, {2, t("高")}});
}
// Unlike the yes/no columns this one has three states, 0 to 2, so it can't be replaced by yesNo.
GameObjectDataFieldSpec trapKinds(const char* label) {
  return choice(label, {{0, t("非炸弹陷阱")}, {1, t("炸弹陷阱")}, {2, t("自动关闭陷阱")}});
}

// The descriptions several types share.
const GameObjectDataFieldSpec& startOpen() {
  // Built on the first call and then copied into every schema that lists it. Changing the label or
  // the editor kind here therefore changes all those types at once; a type that needs other
  // wording should call a builder directly in its own list.
  static const auto s = yesNo("初始开启");
  return s;
}
const GameObjectDataFieldSpec& lockId() {
  static const auto s = ref("锁 ID", R::lock);
  return s;
}
const GameObjectDataFieldSpec& autoClose() {
  static const auto s = number("自动关闭时间");
  return s;
}
const GameObjectDataFieldSpec& noDamageImmune() {
  static const auto s = yesNo("无伤害免疫");
  return s;
}
const GameObjectDataFieldSpec& openText() {
  static const auto s = number("开启文本 ID");
  return s;
}
const GameObjectDataFieldSpec& closeText() {
  static const auto s = number("关闭文本 ID");
  return s;
}
const GameObjectDataFieldSpec& linkedTrap() {
  static const auto s = ref("关联陷阱", R::gameObjectTemplate);
  return s;
}
const GameObjectDataFieldSpec& large() {
  static const auto s = yesNo("大型对象");
  return s;
}
const GameObjectDataFieldSpec& losOk() {
  static const auto s = yesNo("忽略视线");
  return s;
}
// Both the label and the reference are shared, so each column that uses this picks from the same
// table.
const GameObjectDataFieldSpec& questId() {
  static const auto s = ref("任务 ID", R::questTemplate);
  return s;
}
const GameObjectDataFieldSpec& spellId() {
  static const auto s = ref("法术 ID", R::spell);
  return s;
}
const GameObjectDataFieldSpec& mountedUse() {
  static const auto s = yesNo("允许骑乘使用");
  return s;
}
const GameObjectDataFieldSpec& floatingTooltip() {
  static const auto s = yesNo("浮动提示");
  return s;
}
const GameObjectDataFieldSpec& serverOnly() {
  static const auto s = yesNo("仅服务端");
  return s;
}
const GameObjectDataFieldSpec& eventId() {
  static const auto s = number("事件 ID");
  return s;
}
const GameObjectDataFieldSpec& pageMaterial() {
  static const auto s = number("页面材质");
  return s;
}
const GameObjectDataFieldSpec& customAnim() {
  static const auto s = number("自定义动画");
  return s;
}
const GameObjectDataFieldSpec& gossipMenu() {
  static const auto s = ref("对话菜单", R::gossipMenu);
  return s;
}
const GameObjectDataFieldSpec& lootTemplate() {
  static const auto s = ref("掉落模板", R::gameObjectLoot);
  return s;
}
const GameObjectDataFieldSpec& consumable() {
  static const auto s = yesNo("消耗型");
  return s;
}
const GameObjectDataFieldSpec& level() {
  static const auto s = number("等级");
  return s;
}
const GameObjectDataFieldSpec& cooldown() {
  static const auto s = number("冷却时间");
  return s;
}
const GameObjectDataFieldSpec& pageTextId() {
  static const auto s = ref("页面文本", R::pageText);
  return s;
}
const GameObjectDataFieldSpec& languageId() {
  static const auto s = number("语言 ID");
  return s;
}
const GameObjectDataFieldSpec& radius() {
  static const auto s = number("半径");
  return s;
}
const GameObjectDataFieldSpec& highlight() {
  static const auto s = yesNo("高亮");
  return s;
}
const GameObjectDataFieldSpec& mapId() {
  static const auto s = ref("地图 ID", R::map);
  return s;
}
const GameObjectDataFieldSpec& chairHeight() {
  static const auto s = heights("椅子高度");
  return s;
}
const GameObjectDataFieldSpec& charges() {
  static const auto s = number("使用次数");
  return s;
}
const GameObjectDataFieldSpec& pickupSpell() {
  static const auto s = ref("拾取法术", R::spell);
  return s;
}
const GameObjectDataFieldSpec& creatureTemplate() {
  static const auto s = ref("生物模板", R::creatureTemplate);
  return s;
}

// Builds the whole table by value. It is meant to run once, from the static in
// gameObjectDataSchemas, as each run creates all the specs and maps again.
std::map<std::int64_t, GameObjectDataSchema> buildSchemas() {
  // Plain maps are filled first because GameObjectDataSchema has no way to add a column after
  // construction.
  std::map<std::int64_t, Fields> s;
  // The outer key is the type and the inner key the column number, so 1 here means Data1. The same
  // description can sit at different places: lockId is column 1 for type 0, column 0 for type 2
  // and column 4 for type 25. Check the index, not just the label, when editing. Assigning the
  // same type twice would replace the earlier list without an error.
  s[0] = {{0, startOpen()},      {1, lockId()},    {2, autoClose()}, {3, noDamageImmune()},
          {4, openText()},       {5, closeText()}, {6, yesNo("寻路忽略")}};
  s[1] = {{0, startOpen()}, {1, lockId()},   {2, autoClose()},  {3, linkedTrap()}, {4, noDamageImmune()},
          {5, large()},     {6, openText()}, {7, closeText()}, {8, losOk()}};
  s[2] = {{0, lockId()},         {1, number("任务列表 ID")}, {2, pageMaterial()}, {3, gossipMenu()},
          {4, customAnim()},     {5, noDamageImmune()},      {6, openText()},     {7, losOk()},
          {8, mountedUse()},     {9, large()}};
  s[3] = {{0, lockId()},           {1, lootTemplate()},        {2, number("刷新时间")},
          {3, consumable()},       {4, number("废弃最少次数")}, {5, number("废弃最多次数")},
          {6, eventId()},          {7, linkedTrap()},          {8, questId()},
          {9, level()},            {10, losOk()},              {11, yesNo("离开保留掉落")},
          {12, yesNo("不受战斗限制")}, {13, yesNo("记录掉落")},    {14, openText()},
          {15, yesNo("组掉落规则")}, {16, floatingTooltip()}};
  // Type 4 has no entry, so all its columns come back as unused. The same holds for the other
  // numbers skipped below, such as 14, 16 and 17.
  s[5] = {{0, floatingTooltip()}, {1, highlight()},         {2, serverOnly()},
          {3, large()},           {4, yesNo("水面漂浮")}, {5, questId()}};
  s[6] = {{0, lockId()},          {1, level()},           {2, number("触发直径")}, {3, spellId()},
          {4, trapKinds("陷阱类型")}, {5, cooldown()},     {6, autoClose()},        {7, number("启动延迟")},
          {8, serverOnly()},      {9, yesNo("潜行")},     {10, large()},           {11, yesNo("不可见")},
          {12, openText()},       {13, closeText()},      {14, yesNo("忽略图腾")}};
  s[7] = {{0, number("座位数量")}, {1, chairHeight()}, {2, yesNo("仅创建者使用")}, {3, number("触发事件 ID")}};
  s[8] = {{0, ref("法术焦点 ID", R::spellFocusObject)}, {1, number("作用距离")}, {2, linkedTrap()},
          {3, serverOnly()}, {4, questId()}, {5, large()}, {6, floatingTooltip()}};
  s[9] = {{0, pageTextId()}, {1, languageId()}, {2, pageMaterial()}, {3, mountedUse()}};
  // Indexes must stay within 0 to 23. The compiler doesn't check this, and gameObjectDataFieldSpec
  // would throw for a larger one before reaching the entry.
  s[10] = {{0, lockId()},       {1, questId()},         {2, eventId()},     {3, autoClose()},
           {4, customAnim()},   {5, consumable()},      {6, cooldown()},    {7, pageTextId()},
           {8, languageId()},   {9, pageMaterial()},    {10, spellId()},    {11, noDamageImmune()},
           {12, linkedTrap()},  {13, large()},          {14, openText()},   {15, closeText()},
           {16, losOk()},       {17, mountedUse()},     {18, floatingTooltip()}, {19, gossipMenu()},
           {20, yesNo("设置世界状态")}};
  s[11] = {{0, number("暂停时间")}, {1, startOpen()}, {2, autoClose()}, {3, number("首次暂停事件")},
           {4, number("二次暂停事件")}};
  s[12] = {{0, lockId()},           {1, radius()},    {2, number("最小伤害")}, {3, number("最大伤害")},
           {4, number("法术学派")}, {5, autoClose()}, {6, openText()},         {7, closeText()}};
  s[13] = {{0, lockId()}, {1, ref("过场动画", R::cinematicSequence)}, {2, eventId()}, {3, openText()}};
  s[15] = {{0, ref("飞行路径", R::taxiPath)}, {1, number("移动速度")},   {2, number("加速度")},
           {3, number("开始事件 ID")},        {4, number("停止事件 ID")}, {5, number("物理行为")},
           {6, mapId()},                      {7, number("世界状态 ID")}, {8, yesNo("可停止")}};
  s[18] = {{0, number("参与人数")},  {1, spellId()},           {2, ref("动画法术", R::spell)},
           {3, yesNo("持续存在")},   {4, ref("施法目标法术", R::spell)}, {5, number("目标数量")},
           {6, yesNo("要求同组")},   {7, yesNo("跳过目标检查")}};
  s[21] = {{0, creatureTemplate()}, {1, charges()}};
  s[22] = {{0, spellId()}, {1, charges()}, {2, yesNo("仅队伍")}, {3, mountedUse()}, {4, large()}};
  s[23] = {{0, number("最低等级")}, {1, number("最高等级")}, {2, ref("区域 ID", R::area)}};
  s[24] = {{0, lockId()},          {1, pickupSpell()},     {2, number("拾取半径")},
           {3, ref("归还光环", R::spell)}, {4, ref("归还法术", R::spell)}, {5, noDamageImmune()},
           {6, openText()},        {7, losOk()}};
  s[25] = {{0, radius()}, {1, lootTemplate()}, {2, number("最少开启次数")}, {3, number("最多开启次数")},
           {4, lockId()}};
  s[26] = {{0, lockId()}, {1, eventId()}, {2, pickupSpell()}, {3, noDamageImmune()}, {4, openText()}};
  s[27] = {{0, number("游戏类型")}};
  // The numbered labels come in pairs on neighbouring columns, but the third world state stands
  // apart at 13, so the column can't be worked out from the number in the label.
  s[29] = {{0, radius()},              {1, spellId()},              {2, number("世界状态 1")},
           {3, number("世界状态 2")},  {4, number("占领事件 1")},   {5, number("占领事件 2")},
           {6, number("争夺事件 1")},  {7, number("争夺事件 2")},   {8, number("进度事件 1")},
           {9, number("进度事件 2")},  {10, number("中立事件 1")},  {11, number("中立事件 2")},
           {12, number("中立百分比")}, {13, number("世界状态 3")},  {14, number("最小优势")},
           {15, number("最大优势")},   {16, number("最短时间")},    {17, number("最长时间")},
           {18, large()},              {19, highlight()},           {20, number("初始值")},
           {21, yesNo("单向")}};
  s[30] = {{0, startOpen()},          {1, radius()}, {2, ref("光环法术 1", R::spell)}, {3, number("条件 ID 1")},
           {4, ref("光环法术 2", R::spell)}, {5, number("条件 ID 2")}, {6, serverOnly()}};
  s[31] = {{0, mapId()}, {1, number("难度 ID")}};
  s[32] = {{0, chairHeight()}, {1, number("高度偏移")}};
  // The explicit keys allow gaps. Columns 6 to 8 are absent here, so a lookup of 6 gives the
  // unused spec, while 9 gives "损坏状态事件". Don't renumber the entries to close the gaps, since the
  // key is the real column.
  s[33] = {{0, number("完整态生命值")},  {1, ref("奖励生物", R::creatureTemplate)},
           {2, number("状态名称 ID")},   {3, number("完整状态事件")},
           {4, ref("损坏显示 ID", R::gameObjectDisplayInfo)}, {5, number("损坏态生命值")},
           {9, number("损坏状态事件")},  {10, ref("摧毁显示 ID", R::gameObjectDisplayInfo)},
           {14, number("摧毁状态事件")}, {16, number("重建秒数")},
           {18, ref("可破坏模型", R::destructibleModelData)}, {19, number("重建状态事件")},
           {22, number("受损事件")}};
  s[35] = {{0, number("暂停时触发")}, {1, startOpen()}, {2, autoClose()}};
  std::map<std::int64_t, GameObjectDataSchema> out;
  // Moving the fields out is fine because s is local and is dropped right after. The type is a map
  // key and therefore const, so it is copied.
  for (auto& [type, fields] : s) out.emplace(type, GameObjectDataSchema(std::move(fields)));
  return out;
}

}  // namespace

QString toString(GameObjectDataReference reference) {
  // Indexed by the enumerator's numeric value, so this list must keep the order and length of
  // GameObjectDataReference. A value added to the enum without a name here would shift later names
  // or read past the end.
  static const char* const kNames[] = {"none",      "area",   "cinematicSequence", "creatureTemplate",
                                       "destructibleModelData", "gameObjectLoot", "gameObjectDisplayInfo",
                                       "gameObjectTemplate", "gossipMenu", "lock", "map", "pageText",
                                       "questTemplate", "spell", "spellFocusObject", "taxiPath"};
  // For example lock has the value 9, and kNames[9] is "lock", which gives
  // "GameObjectDataReference.lock". The names are ASCII, so Latin-1 decoding is enough.
  return QStringLiteral("GameObjectDataReference.") + QString::fromLatin1(kNames[static_cast<int>(reference)]);
}

// Does no range check: any index that is not in the map, even a negative one, gives the unused
// spec. It returns a copy, so the caller may change the result without touching the table.
GameObjectDataFieldSpec GameObjectDataSchema::field(int index) const {
  const auto it = fields_.find(index);
  if (it == fields_.end()) return unusedIntegerFieldSpec();
  return it->second;
}

const std::map<std::int64_t, GameObjectDataSchema>& gameObjectDataSchemas() {
  // A local static is initialised once even when several threads call at the same time, and the
  // map is const afterwards, so the returned reference stays valid and can be read without a lock.
  static const std::map<std::int64_t, GameObjectDataSchema> schemas = buildSchemas();
  return schemas;
}

// The result is a temporary copy. integerFieldSpecLabel returns a reference into the spec it is
// given, so store the result in a variable before keeping that label reference.
GameObjectDataFieldSpec gameObjectDataFieldSpec(std::int64_t type, int index) {
  // Checked before the type is looked up, so a bad index throws even for a type without a schema.
  // Index 23 passes and 24 throws.
  if (index < 0 || index >= kGameObjectDataFieldCount) throw std::out_of_range("index");
  const auto& schemas = gameObjectDataSchemas();
  const auto it = schemas.find(type);
  // An unknown type is not an error: type 4 or type 99 gives the unused spec, so a form can still
  // show a row with an unexpected type.
  if (it == schemas.end()) return unusedIntegerFieldSpec();
  return it->second.field(index);
}

}  // namespace zelk
