/*
 * Keeps the item name tables and answers lookups in them by plain array position. The subclass
 * lists differ in length, so the subclass table holds one span per class over them instead of a
 * rectangular array. Each lookup checks its number before it indexes, because the index operators
 * promise no check of their own. Inserting or removing a name in the middle of a table renames
 * every value after it.
 */
#include "constant/item_class_names.hpp"

namespace zelk {
namespace {

constexpr std::string_view kConsumable[] = {"消耗品", "药水", "药剂", "合剂", "卷轴", "食物和饮料", "物品强化", "绷带", "其他"};
constexpr std::string_view kContainer[] = {"背包",   "灵魂袋", "草药包",   "附魔材料包", "工程学材料包",
                                           "宝石袋", "矿物袋", "制皮材料包", "铭文包"};
// Retired and doubled names keep their places: 弃用 at 9 and 外来的 at both 11 and 12 are what leave 拳套
// on 13 and 钓鱼竿 on 20.
constexpr std::string_view kWeapon[] = {"单手斧", "双手斧", "弓",   "枪",   "单手锤", "双手锤", "长柄武器",
                                        "单手剑", "双手剑", "弃用", "法杖", "外来的", "外来的", "拳套",
                                        "杂项",   "匕首",   "投掷", "矛",   "弩",     "魔杖",   "钓鱼竿"};
constexpr std::string_view kGem[] = {"红色", "蓝色", "黄色", "紫色", "绿色", "橙色", "多彩", "简单", "棱彩"};
constexpr std::string_view kArmor[] = {"杂项", "布甲", "皮甲", "锁甲", "板甲", "小圆盾-弃用",
                                       "盾",   "圣契", "神像", "图腾", "魔印"};
constexpr std::string_view kReagent[] = {"药剂"};
constexpr std::string_view kProjectile[] = {"魔杖-弃用", "闪电-弃用", "箭", "子弹", "投掷-弃用"};
constexpr std::string_view kTradeGoods[] = {"贸易品", "零件", "爆炸物", "装置", "珠宝加工", "布料",
                                            "皮革",   "金属和矿石", "肉类", "草药", "元素", "其他",
                                            "附魔",   "原料", "护甲附魔", "武器附魔"};
constexpr std::string_view kGeneric[] = {"通用-弃用"};
constexpr std::string_view kRecipe[] = {"书籍", "制皮", "裁缝", "工程学", "锻造", "烹饪",
                                        "炼金术", "急救", "附魔", "钓鱼", "珠宝加工"};
constexpr std::string_view kMoney[] = {"货币"};
constexpr std::string_view kQuiver[] = {"箭袋-弃用", "弹药袋-弃用", "箭袋", "弹药袋"};
constexpr std::string_view kQuest[] = {"任务"};
constexpr std::string_view kKey[] = {"钥匙", "开锁工具"};
constexpr std::string_view kPermanent[] = {"永久的-弃用"};
constexpr std::string_view kMiscellaneous[] = {"垃圾", "施法材料", "伙伴", "节日", "其他", "坐骑"};
// 0 and 10 both read 无; the second one holds its place so that 德鲁伊 lands on 11.
constexpr std::string_view kGlyph[] = {"无",   "战士", "圣骑士", "猎人", "盗贼", "牧师",
                                       "死亡骑士", "萨满", "法师", "术士", "无", "德鲁伊"};

}  // namespace

const std::array<std::string_view, 17> kItemClassNames = {
    "消耗品", "容器", "武器", "珠宝", "护甲",       "药剂", "弹药", "贸易品", "通用-弃用",
    "配方",   "货币", "箭袋", "任务", "钥匙", "永久的-弃用", "杂项", "雕文"};

// Rows must stand in the order of kItemClassNames. The spans own nothing, which works because the
// lists above live as long as the program.
const std::array<std::span<const std::string_view>, 17> kItemSubclassNames = {
    kConsumable, kContainer, kWeapon, kGem,   kArmor, kReagent,    kProjectile,    kTradeGoods, kGeneric,
    kRecipe,     kMoney,     kQuiver, kQuest, kKey,   kPermanent, kMiscellaneous, kGlyph};

const std::array<std::string_view, 29> kInventoryTypeNames = {
    "其他", "头部", "颈部", "肩部", "衬衣", "胸部", "腰部", "腿部",     "脚",   "手腕",
    "手",   "手指", "饰品", "单手", "副手-盾", "远程", "背部", "双手",  "背包", "披风",
    "长袍", "主手", "副手", "副手物品", "弹药", "投掷", "远程-右手", "箭袋", "圣物"};

std::optional<std::string_view> itemClassName(long long classId) {
  if (classId < 0 || classId >= static_cast<long long>(kItemClassNames.size())) return std::nullopt;
  return kItemClassNames[classId];
}

std::optional<std::string_view> itemSubclassName(long long classId, long long subclass) {
  if (classId < 0 || classId >= static_cast<long long>(kItemSubclassNames.size())) return std::nullopt;
  // Copies the span, not the names. The next check uses this row's own length: class 2 with
  // subclass 13 gives 拳套, while class 5 has a single name, so its subclass 1 gives nothing.
  const auto row = kItemSubclassNames[classId];
  if (subclass < 0 || subclass >= static_cast<long long>(row.size())) return std::nullopt;
  return row[subclass];
}

std::optional<std::string_view> inventoryTypeName(long long inventoryType) {
  if (inventoryType < 0 || inventoryType >= static_cast<long long>(kInventoryTypeNames.size())) return std::nullopt;
  return kInventoryTypeNames[inventoryType];
}

}  // namespace zelk
