/*
 * Declares the item form as data and has FormBuilder turn it into widgets over the detail view
 * model's form. sections() yields the titled rows; the constructor queues them on a StagedBuild,
 * adds a closing step that reveals the buttons, and only then does the form count as ready. Two
 * things are kept in step afterwards: the locale owner with the stored key, and the subclass
 * choices with the class that is held. Saving goes through the view model, with a toast for the
 * outcome. The view model is held by reference and must outlive the view, whose destructor still
 * uses it.
 */
#include "page/item/item_template_view.hpp"

#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/item/item_template_form_options.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/magic_school_options.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk {

namespace {

using namespace item_form;
using D = ZelkEntityPickerDelegates;

// Labels are Chinese literals, so the bytes are decoded explicitly as UTF-8; this source must stay
// in that encoding.
QString text(const char* s) { return QString::fromUtf8(s); }
// Shown text with the slot appended and no separator: numbered("stat_type", 3) gives "stat_type3".
// A wanted underscore belongs to the prefix, as in "spellid_".
QString numbered(const char* s, int n) { return QString::fromUtf8(s) + QString::number(n); }
// The binding name of a numbered field, a std::string and not shown text: field("statType", 3)
// gives "statType3". The result has to equal the name the view model's form uses for that slot.
std::string field(const char* s, int n) { return s + std::to_string(n); }

FormField intInput(const char* label, const char* name, const char* placeholder) {
  return form::input(text(label), name, text(placeholder));
}
FormField choose(const char* label, const char* name, const char* placeholder, SelectOptionsPtr options) {
  return form::select(text(label), name, text(placeholder), std::move(options));
}
FormField flagMask(const char* label, const char* name, const char* placeholder, const std::vector<FlagItem>& items) {
  return form::flags(text(label), name, text(placeholder), items, text(label));
}
// T is deduced from the delegate, so a call such as pick(..., D::map()) names no record type.
// entityPickerOf wraps the typed delegate, which lets pickers over different record types stand in
// one row of plain FormField values.
template <class T>
FormField pick(const char* label, const char* name, const char* placeholder,
               const std::shared_ptr<const ZelkEntityPickerDelegate<T>>& delegate) {
  return form::picker(text(label), name, text(placeholder), entityPickerOf(delegate));
}

// Two stat slots in one row: type and value of each.
std::vector<FormField> statRow(int n, int m) {
  std::vector<FormField> row;
  // Each slot adds its type and then its value, so statRow(3, 4) gives statType3, statValue3,
  // statType4, statValue4 in that order.
  for (const int slot : {n, m}) {
    row.push_back(form::select(numbered("属性类型", slot), field("statType", slot), numbered("stat_type", slot),
                               statTypeOptions()));
    row.push_back(form::input(numbered("属性值", slot), field("statValue", slot), numbered("stat_value", slot)));
  }
  return row;
}

// The two rows of one spell slot; only the first label is numbered.
std::vector<std::vector<FormField>> spellRows(int n) {
  // Slot 2 gives spellId2, spellTrigger2, spellCharges2 and spellPpmRate2 in the first row, then
  // spellCooldown2, spellCategory2 and spellCategoryCooldown2 in the second. The unnumbered labels
  // repeat from slot to slot, so only the field names and placeholders tell them apart.
  return {
      {form::picker(numbered("法术", n), field("spellId", n), numbered("spellid_", n), entityPickerOf(D::spell())),
       form::select(text("触发类型"), field("spellTrigger", n), numbered("spelltrigger_", n), spellTriggerOptions()),
       form::input(text("充能"), field("spellCharges", n), numbered("spellcharges_", n)),
       form::input(text("PPM率"), field("spellPpmRate", n), numbered("spellppmRate_", n))},
      {form::input(text("冷却"), field("spellCooldown", n), numbered("spellcooldown_", n)),
       form::input(text("类别"), field("spellCategory", n), numbered("spellcategory_", n)),
       form::input(text("类别冷却"), field("spellCategoryCooldown", n), numbered("spellcategorycooldown_", n))},
  };
}

}  // namespace

// In each helper call the second argument is the name a field is bound and looked up by, the third
// only its placeholder. Renaming the second breaks the binding, and for "subclass" also the lookup
// in followClass(). The method reads no instance state, so the declaration can be had without a
// view. No row holds more than four fields.
std::vector<FormSectionSpec> ItemTemplateView::sections() {
  std::vector<FormSectionSpec> out;
  // The subclass select starts with the choices of class 0 merely to have a list; followClass()
  // replaces them with those of the held class once the rows are built.
  out.push_back({text("基本信息"),
                 {{intInput("编号", "entry", "entry"),
                   form::locale(text("名称"), "name", text("name"), ZelkLocalePickerDelegates::itemName(), text("名称")),
                   form::locale(text("描述"), "description", text("description"),
                                ZelkLocalePickerDelegates::itemDescription(), text("描述")),
                   choose("品质", "quality", "Quality", qualityOptions())},
                  {choose("类别", "className", "class", itemClassOptions()),
                   choose("子类别", "subclass", "subclass", subclassOptions(0)),
                   intInput("声音覆盖", "soundOverrideSubclass", "SoundOverrideSubclass"),
                   choose("材质", "material", "Material", materialOptions())},
                  {pick("外观模型", "displayId", "displayid", D::itemDisplayInfo()),
                   choose("佩戴位置", "inventoryType", "InventoryType", inventoryTypeOptions()),
                   choose("挂载类型", "sheath", "sheath", sheathOptions()),
                   choose("绑定类型", "bonding", "bonding", bondingOptions())}}});
  out.push_back({text("套装与随机"),
                 {{pick("套装", "itemset", "itemset", D::itemSet()),
                   pick("随机属性", "randomProperty", "RandomProperty", D::randomPropertyGroup()),
                   pick("随机后缀", "randomSuffix", "RandomSuffix", D::randomSuffixGroup())}}});
  out.push_back({text("价格与数量"),
                 {{intInput("购买价格", "buyPrice", "BuyPrice"), intInput("出售价格", "sellPrice", "SellPrice"),
                   intInput("购买数量", "buyCount", "BuyCount"), intInput("最大数量", "maxcount", "maxcount")},
                  {intInput("堆叠数", "stackable", "stackable")}}});
  out.push_back({text("容器"),
                 {{intInput("容器槽位", "containerSlots", "ContainerSlots"),
                   flagMask("背包类别", "bagFamily", "BagFamily", bagFamilyFlags())}}});
  out.push_back({text("杂项"),
                 {{intInput("最大耐久", "maxDurability", "MaxDurability"),
                   pick("图腾类别", "totemCategory", "TotemCategory", D::totemCategory()),
                   choose("食物类型", "foodType", "FoodType", foodTypeOptions()),
                   pick("限制类别", "itemLimitCategory", "ItemLimitCategory", D::itemLimitCategory())},
                  {pick("起始任务", "startquest", "startquest", D::questTemplate()),
                   intInput("持续时间", "duration", "duration"),
                   pick("分解ID", "disenchantId", "DisenchantID", D::disenchantLoot())},
                  {intInput("最小金钱", "minMoneyLoot", "minMoneyLoot"),
                   intInput("最大金钱", "maxMoneyLoot", "maxMoneyLoot")}}});
  out.push_back({text("标识"),
                 {{flagMask("物品标识", "flags", "flags", itemFlags()),
                   flagMask("额外标识", "flagsExtra", "flagsExtra", extraFlags()),
                   flagMask("自定义标识", "flagsCustom", "flagsCustom", customFlags())}}});
  // The second damage group is split by the limit of four per row: its type ends one row, its
  // minimum and maximum open the next.
  out.push_back({text("伤害/护甲"),
                 {{intInput("攻击延迟", "delay", "delay"), intInput("远程修正", "rangedModRange", "RangedModRange"),
                   intInput("护甲修正", "armorDamageModifier", "ArmorDamageModifier"),
                   choose("弹药类型", "ammoType", "ammo_type", ammoTypeOptions())},
                  {choose("伤害类型1", "dmgType1", "dmg_type1", magicSchoolOptions()),
                   intInput("最小伤害1", "dmgMin1", "dmg_min1"), intInput("最大伤害1", "dmgMax1", "dmg_max1"),
                   choose("伤害类型2", "dmgType2", "dmg_type2", magicSchoolOptions())},
                  {intInput("最小伤害2", "dmgMin2", "dmg_min2"), intInput("最大伤害2", "dmgMax2", "dmg_max2"),
                   intInput("护甲", "armor", "armor"), intInput("格挡", "block", "block")}}});
  out.push_back({text("缩放属性"),
                 {{pick("缩放分布", "scalingStatDistribution", "ScalingStatDistribution",
                        D::scalingStatDistribution()),
                   flagMask("缩放值", "scalingStatValue", "ScalingStatValue", scalingStatValueFlags())}}});
  // Ten stat slots, two to a row, make five rows; the slot numbers passed here run from 1 to 10
  // without a gap, as each becomes part of a field name.
  out.push_back({text("属性"), {statRow(1, 2), statRow(3, 4), statRow(5, 6), statRow(7, 8), statRow(9, 10)}});
  out.push_back({text("抗性"),
                 {{intInput("神圣抗性", "holyRes", "holy_res"), intInput("火焰抗性", "fireRes", "fire_res"),
                   intInput("自然抗性", "natureRes", "nature_res")},
                  {intInput("暗影抗性", "shadowRes", "shadow_res"), intInput("冰霜抗性", "frostRes", "frost_res"),
                   intInput("奥术抗性", "arcaneRes", "arcane_res")}}});
  // Made apart from the literal sections because its rows come from a loop: five slots of two rows
  // each make ten rows.
  FormSectionSpec spells{text("法术"), {}};
  for (int n = 1; n <= 5; ++n) {
    // The vector returned by spellRows lives until the inner loop ends, so its rows can be moved
    // out rather than copied.
    for (auto& row : spellRows(n)) spells.rows.push_back(std::move(row));
  }
  out.push_back(std::move(spells));
  out.push_back({text("需求"),
                 {{flagMask("允许职业", "allowableClass", "AllowableClass", allowableClassFlags()),
                   flagMask("允许种族", "allowableRace", "AllowableRace", allowableRaceFlags()),
                   intInput("物品等级", "itemLevel", "ItemLevel"),
                   intInput("需求等级", "requiredLevel", "RequiredLevel")},
                  {pick("需求技能", "requiredSkill", "RequiredSkill", D::skillLine()),
                   intInput("技能等级", "requiredSkillRank", "RequiredSkillRank"),
                   pick("需求法术", "requiredSpell", "requiredspell", D::spell()),
                   intInput("荣誉等级", "requiredHonorRank", "requiredhonorrank")},
                  {intInput("城市等级", "requiredCityRank", "RequiredCityRank"),
                   pick("声望阵营", "requiredReputationFaction", "RequiredReputationFaction", D::dbcFaction()),
                   choose("声望等级", "requiredReputationRank", "RequiredReputationRank", reputationRankOptions()),
                   intInput("分解技能", "requiredDisenchantSkill", "RequiredDisenchantSkill")},
                  {pick("地图", "mapId", "Map", D::map()), pick("区域", "area", "area", D::areaTable()),
                   pick("节日ID", "holidayId", "HolidayId", D::holiday()),
                   pick("锁定ID", "lockid", "lockid", D::lock())}}});
  out.push_back({text("插槽/宝石"),
                 {{pick("宝石属性", "gemProperties", "GemProperties", D::gemProperty()),
                   pick("插槽奖励", "socketBonus", "socketBonus", D::spellItemEnchantment()),
                   flagMask("插槽颜色1", "socketColor1", "socketColor_1", socketColourFlags()),
                   flagMask("插槽颜色2", "socketColor2", "socketColor_2", socketColourFlags())},
                  {flagMask("插槽颜色3", "socketColor3", "socketColor_3", socketColourFlags()),
                   intInput("插槽内容1", "socketContent1", "socketContent_1"),
                   intInput("插槽内容2", "socketContent2", "socketContent_2"),
                   intInput("插槽内容3", "socketContent3", "socketContent_3")}}});
  out.push_back({text("书本内容"),
                 {{pick("页面文本", "pageText", "PageText", D::pageText()),
                   choose("页面材质", "pageMaterial", "PageMaterial", pageMaterialOptions()),
                   choose("语言", "languageId", "LanguageID", languageOptions())}}});
  out.push_back({text("脚本"),
                 {{form::input(text("脚本"), "scriptName", text("ScriptName")),
                   intInput("验证版本", "verifiedBuild", "VerifiedBuild")}}});
  return out;
}

// staging_ and sections_ are set in the initialiser list because the body needs both at once.
// sections_ also stays as a member for persist(), which words a failure by it.
ItemTemplateView::ItemTemplateView(ItemTemplateDetailViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), staging_(new StagedBuild(this)), sections_(sections()) {
  // The first section title keeps its distance from the tab bar above, as in every detail form.
  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 16});
  // The stored key is read once at this point; the notifier further down hands on every later
  // value.
  built_ = FormBuilder::buildStaged(sections_, viewModel_.form(), viewModel_.storedKey.value(), *staging_,
                                    formColumn.content);
  formColumn.column->addWidget(built_.widget);
  // The buttons are made now but held back, so that nobody can save from a form whose rows are
  // still missing.
  buttons_ = addHeldFormButtons(formColumn, viewModel_.busy, [this] { persist(); }, Qt::AlignLeft);
  // Added after buildStaged has queued its own steps, so that it closes the build. By then the
  // subclass select exists and followClass() can find it; run earlier, the lookup would give null
  // and the choices would stay those of class 0.
  staging_->add([this, formColumn] {
    revealFormButtons(formColumn, buttons_);
    followClass();
  });
  // Every row comes in the next turns: building the top here too would join the page's construction, its
  // first paint and the record's fill into one long stretch of the UI thread.

  // The languages button follows the stored entry (its load, a first save).
  keyNotifier_ = viewModel_.storedKey.addNotifier([this] { built_.setLocaleOwner(viewModel_.storedKey.value()); });
  // The subclass choices follow the class the class select holds; while the
  // form is being built, its last step follows it.
  classListener_ = viewModel_.classNameController().addListener([this] {
    // A class that changes during the build is not lost: the closing step reads the controller's
    // value at that time, not the one from construction.
    if (staging_->complete()) followClass();
  });
}

// The listener sits in the view model's controller and captures this view, so it must be taken out
// before the view goes; otherwise the next class change would call into a destroyed object. The
// key notifier needs no such line, since a QPropertyNotifier unregisters itself when destroyed.
ItemTemplateView::~ItemTemplateView() { viewModel_.classNameController().removeListener(classListener_); }

// Finishes the remaining build steps in this very call, so the caller gets buttons that are
// already revealed. Called early, it gives up the spreading of the work over event-loop turns.
ZelkFormButtons* ItemTemplateView::buttons() const {
  staging_->finish();
  return buttons_;
}

// Reads the class as the form holds it now, saved or not: with 2 held, the select gets
// subclassOptions(2). Only the list of choices is replaced here; this method writes no subclass
// value. The null test covers a lookup that finds no such select.
void ItemTemplateView::followClass() {
  if (auto* subclass = built_.controlAs<ZelkShadSelect<qint64>>("subclass")) {
    subclass->setOptions(subclassOptions(viewModel_.classNameController().collect()));
  }
}

void ItemTemplateView::persist() {
  // The QPointer turns null when the page is destroyed, and the toast then falls back to this
  // form, as it does when no context was set.
  QWidget* context = toastContext_ ? toastContext_.data() : this;
  toastWriteOutcome(
      context, viewModel_.persist(), {&viewModel_, &viewModel_.error, false},
      [] { return QStringLiteral("模板数据已保存"); },
      [sections = sections_, &form = viewModel_.form()](std::exception_ptr failure) {
        // The sections were copied into the callback because the save may replace this form before
        // a failure is reported. The form is a reference into the view model, so it relies on the
        // view model still being there.
        return saveFailureText(failure, sections, form);
      });
}

}  // namespace zelk
