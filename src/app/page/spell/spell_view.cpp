/*
 * Builds the spell form from tables of field descriptions and saves it. The head and tail sections
 * are plain specs turned into controls over the view model's form, with the effect sections, which
 * build themselves, between them. The constructor lays out the containers at once and queues the
 * costly rows on one StagedBuild, so accessors that need finished parts first run that queue to
 * its end. A copy of all the sections, effect fields included, stays in sections_ to put labels to
 * the fields when a save fails. The stored key ties the locale buttons and the save toast to the
 * spell's number.
 */
#include "page/spell/spell_view.hpp"

#include <QFontMetrics>
#include <QPointer>
#include <QVBoxLayout>

#include "page/spell/spell_effect_section.hpp"
#include "page/spell/spell_form_options.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/editor/write_toast.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates_spell_lookups.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

using namespace spell_form;
using D = ZelkEntityPickerDelegates;

QString text(const char* s) { return QString::fromUtf8(s); }

// The four helpers below take the same leading arguments: label, then the name of the form's
// field, then the placeholder. The field name is the link to the data, so changing a label is free
// but changing a field name is not.
FormField number(const char* label, const char* field, const char* placeholder) {
  return form::input(text(label), field, text(placeholder));
}
FormField choose(const char* label, const char* field, const char* placeholder, const SelectOptionsPtr& options) {
  return form::select(text(label), field, text(placeholder), options);
}
FormField maskField(const char* label, const char* field, const char* placeholder, const std::vector<FlagItem>& items,
               const char* dialogTitle) {
  return form::flags(text(label), field, text(placeholder), items, text(dialogTitle));
}
// T is the entity the delegate picks. entityPickerOf() turns the typed delegate into what a
// FormField holds, so pickers over icons, items and spells can share one row type.
template <class T>
FormField pick(const char* label, const char* field, const char* placeholder, const PickerDelegatePtr<T>& delegate) {
  return form::picker(text(label), field, text(placeholder), entityPickerOf(delegate));
}

// The four localised texts: the zhCN slot in the input, the languages
// button opening the row's locale dialog, whose saved values go back into the
// view model's record and the input.
struct LocalisedText {
  const char* label;
  const char* field;
  const char* placeholder;
  // A function rather than a reference, so the table can be constexpr and the delegate is fetched
  // only when the form is described.
  const DbcLocaleFieldEditorDelegate& (*delegate)();
  const char* dialogTitle;
  // Called through the view model with the values the dialog saved; the constructor binds it to
  // the field of the same entry.
  void (SpellDetailViewModel::*apply)(const std::vector<DbcLocaleFieldValue>&);
};

// headSections() takes these by index: 0 name, 1 subtext, 2 description, 3 aura description.
// Reordering the entries moves the texts between places in the form, and two of those places are
// multi-line.
constexpr LocalisedText kTexts[] = {
    {"名称", "nameLangZhCN", "Name_Lang_zhCN", &ZelkLocalePickerDelegates::dbcSpellName, "法术名称本地化",
     &SpellDetailViewModel::applyNameLocales},
    {"子名称", "nameSubtextLangZhCN", "NameSubtext_Lang_zhCN", &ZelkLocalePickerDelegates::dbcSpellNameSubtext, "法术副标题本地化",
     &SpellDetailViewModel::applyNameSubtextLocales},
    {"描述", "descriptionLangZhCN", "Description_Lang_zhCN", &ZelkLocalePickerDelegates::dbcSpellDescription, "法术描述本地化",
     &SpellDetailViewModel::applyDescriptionLocales},
    {"Buff描述", "auraDescriptionLangZhCN", "AuraDescription_Lang_zhCN", &ZelkLocalePickerDelegates::dbcSpellAuraDescription,
     "光环描述本地化", &SpellDetailViewModel::applyAuraDescriptionLocales},
};

// Carries no save callback, as no view model is at hand here; the constructor adds it to the
// finished specs.
FormField localised(const LocalisedText& t) {
  return form::locale(text(t.label), t.field, text(t.placeholder), t.delegate(), text(t.dialogTitle));
}

// The effect fields by label, so a value the server refuses names its field.
std::vector<FormSectionSpec> effectLabels() {
  // Names without their slot digit, the form SpellEffectSection::control() takes as well. These
  // inputs are never built: they serve only as labels in sections_.
  static const std::pair<const char*, const char*> kFields[] = {
      {"effect", "类型"},
      {"effectBasePoints", "基础值"},
      {"effectDieSides", "波动值"},
      {"effectRealPointsPerLevel", "每级加成"},
      {"effectMechanic", "机制"},
      {"effectChainTargets", "连锁目标"},
      {"effectAura", "光环"},
      {"effectAuraPeriod", "光环周期"},
      {"effectAmplitude", "效果值倍率"},
      {"implicitTargetA", "目标A"},
      {"implicitTargetB", "目标B"},
      {"effectMiscValue", "杂项值"},
      {"effectMiscValueB", "杂项值B"},
      {"effectRadiusIndex", "半径"},
      {"effectChainAmplitude", "效果伤害倍率"},
      {"effectBonusCoefficient", "效果加成倍率"},
      {"effectItemType", "物品类型"},
      {"effectTriggerSpell", "触发法术"},
      {"effectPointsPerCombo", "连击点数"},
      {"effectSpellClassMaskA", "分类掩码A"},
      {"effectSpellClassMaskB", "分类掩码B"},
      {"effectSpellClassMaskC", "分类掩码C"},
  };
  std::vector<FormSectionSpec> out;
  // Titles count from 1 and field names from 0: slot 1 gives the name effectBasePoints1 with the
  // label 效果2 基础值.
  for (int n = 0; n < SpellDetailViewModel::kEffectSlots; ++n) {
    const QString title = QStringLiteral("效果") + QString::number(n + 1);
    // The inner braces make one empty row, which rows[0] below needs to exist.
    FormSectionSpec section{title, {{}}};
    for (const auto& [field, label] : kFields) {
      section.rows[0].push_back(
          form::input(title + QLatin1Char(' ') + text(label), field + std::to_string(n), QString()));
    }
    out.push_back(std::move(section));
  }
  return out;
}

}  // namespace

// The nesting reads section, rows, fields, and no row here holds more than four fields. Order
// matters twice: it is the order on screen and the order in which the specs stand in sections_.
std::vector<FormSectionSpec> SpellView::headSections() {
  std::vector<FormSectionSpec> out;
  out.push_back(
      {text("基础文本"),
       {{number("编号", "id", "ID"), localised(kTexts[0]), number("名称语言标志", "nameLangFlags", "Name_lang_Flags"),
         localised(kTexts[1])},
        {number("子名称语言", "nameSubtextLangFlags", "NameSubtext_lang_Flags"),
         number("描述语言标志", "descriptionLangFlags", "Description_lang_Flags"),
         number("光环描述语言", "auraDescriptionLangFlags", "AuraDescription_lang_Flags")},
        // The two descriptions run to sentences: each a text area across the section.
        {form::multiLine(localised(kTexts[2]), 3)},
        {form::multiLine(localised(kTexts[3]), 3)}}});
  out.push_back({text("图标视觉"),
                 {{pick("图标", "spellIconID", "SpellIconID", D::spellIcon()),
                   pick("激活图标", "activeIconID", "ActiveIconID", D::spellIcon()),
                   number("视觉", "spellVisualID0", "SpellVisualID0"),
                   number("视觉", "spellVisualID1", "SpellVisualID1")}}});
  // The class mask is three 32-bit words, 96 bits in all, edited as separate fields over one
  // shared bit list. Labels count from 1 and columns from 0, so 分类掩码1 is spellClassMask0.
  out.push_back({text("分类类型"),
                 {{number("分类", "category", "Category"),
                   maskField("法术类型掩码", "schoolMask", "SchoolMask", spellSchoolFlags(), "法术类型掩码"),
                   choose("机制", "mechanic", "Mechanic", spellMechanicOptions()),
                   choose("伤害类型", "defenseType", "DefenseType", spellDefenseTypeOptions())},
                  {choose("驱散类型", "dispelType", "DispelType", spellDispelTypeOptions()),
                   choose("防止类型", "preventionType", "PreventionType", spellPreventionTypeOptions()),
                   choose("法术族", "spellClassSet", "SpellClassSet", spellClassSetOptions())},
                  {maskField("分类掩码1", "spellClassMask0", "SpellClassMask0", bitFlags32(), "分类掩码1"),
                   maskField("分类掩码2", "spellClassMask1", "SpellClassMask1", bitFlags32(), "分类掩码2"),
                   maskField("分类掩码3", "spellClassMask2", "SpellClassMask2", bitFlags32(), "分类掩码3")}}});
  out.push_back({text("施法参数"),
                 {{number("施法时间", "castingTimeIndex", "CastingTimeIndex"),
                   pick("持续时间", "durationIndex", "DurationIndex", SpellLookupPickerDelegates::spellDuration()),
                   pick("施法范围", "rangeIndex", "RangeIndex", SpellLookupPickerDelegates::spellRange()),
                   number("描述变量", "spellDescriptionVariableID", "SpellDescriptionVariableID")},
                  {number("基础等级", "baseLevel", "BaseLevel"), number("法术等级", "spellLevel", "SpellLevel"),
                   number("最高等级", "maxLevel", "MaxLevel"),
                   number("难度ID", "spellDifficultyID", "SpellDifficultyID")}}});
  out.push_back({text("冷却恢复"),
                 {{number("冷却分类", "startRecoveryCategory", "StartRecoveryCategory"),
                   number("冷却开始时间", "startRecoveryTime", "StartRecoveryTime"),
                   number("冷却时间", "recoveryTime", "RecoveryTime"),
                   number("分类冷却时间", "categoryRecoveryTime", "CategoryRecoveryTime")}}});
  out.push_back({text("目标"),
                 {{choose("目标生物类型", "targetCreatureType", "TargetCreatureType", creatureTypeOptions()),
                   maskField("目标限制", "targets", "Targets", spellTargetFlags(), "目标限制"),
                   number("最大目标数", "maxTargets", "MaxTargets"),
                   number("最大目标等级", "maxTargetLevel", "MaxTargetLevel")}}});
  out.push_back({text("状态"),
                 {{choose("施法者状态", "casterAuraState", "CasterAuraState", spellAuraStateOptions()),
                   choose("目标状态", "targetAuraState", "TargetAuraState", spellAuraStateOptions()),
                   number("弹道", "spellMissileID", "SpellMissileID"), number("弹道速度", "speed", "Speed")}}});
  out.push_back({text("需求"),
                 {{number("需求区域组", "requiredAreasID", "RequiredAreasID"),
                   number("需求法术焦点", "requiresSpellFocus", "RequiresSpellFocus"),
                   maskField("施法朝向", "facingCasterFlags", "FacingCasterFlags", spellFacingCasterFlags(), "施法朝向")}}});
  // The power type list offers health as 4294967294, which is 2^32 - 2 and so the unsigned reading
  // of -2 in a signed 32-bit column.
  out.push_back({text("能量消耗"),
                 {{number("能量显示", "powerDisplayID", "PowerDisplayID"),
                   choose("能量类型", "powerType", "PowerType", powerTypeOptions()),
                   number("符文消耗", "runeCostID", "RuneCostID"), number("法力消耗", "manaCost", "ManaCost")},
                  {number("法力消耗率", "manaCostPct", "ManaCostPct"),
                   number("每级法力消耗", "manaCostPerLevel", "ManaCostPerLevel"),
                   number("每秒法力", "manaPerSecond", "ManaPerSecond"),
                   number("每秒每级法力", "manaPerSecondPerLevel", "ManaPerSecondPerLevel")}}});
  // Each mask has its own flag list, and the column's name appears three times per entry, as
  // field, placeholder and list function. Keep them in step: the wrong list would still compile
  // and show other names for the same bits.
  out.push_back(
      {text("标志位"),
       {{maskField("打断标志", "interruptFlags", "InterruptFlags", spellInterruptFlags(), "打断标志"),
         maskField("光环打断标志", "auraInterruptFlags", "AuraInterruptFlags", spellAuraInterruptFlags(), "光环打断标志"),
         maskField("引导打断标志", "channelInterruptFlags", "ChannelInterruptFlags", spellChannelInterruptFlags(),
              "引导打断标志"),
         maskField("属性", "attributes", "Attributes", spellAttributesFlags(), "属性 (Attributes)")},
        {maskField("属性Ex", "attributesEx", "AttributesEx", spellAttributesExFlags(), "属性Ex (AttributesEx)"),
         maskField("属性ExB", "attributesExB", "AttributesExB", spellAttributesExBFlags(), "属性ExB (AttributesExB)"),
         maskField("属性ExC", "attributesExC", "AttributesExC", spellAttributesExCFlags(), "属性ExC (AttributesExC)"),
         maskField("属性ExD", "attributesExD", "AttributesExD", spellAttributesExDFlags(), "属性ExD (AttributesExD)")},
        {maskField("属性ExE", "attributesExE", "AttributesExE", spellAttributesExEFlags(), "属性ExE (AttributesExE)"),
         maskField("属性ExF", "attributesExF", "AttributesExF", spellAttributesExFFlags(), "属性ExF (AttributesExF)"),
         maskField("属性ExG", "attributesExG", "AttributesExG", spellAttributesExGFlags(), "属性ExG (AttributesExG)")}}});
  out.push_back({text("触发"),
                 {{maskField("触发类型掩码", "procTypeMask", "ProcTypeMask", spellProcTypeFlags(), "触发类型掩码"),
                   number("触发几率", "procChance", "ProcChance"),
                   number("触发次数", "procCharges", "ProcCharges")}}});
  return out;
}

// Everything shown below the effect sections, kept apart from the head because the constructor
// puts the effects' container between the two.
std::vector<FormSectionSpec> SpellView::tailSections() {
  std::vector<FormSectionSpec> out;
  out.push_back({text("装备限制"),
                 {{choose("装备类型", "equippedItemClass", "EquippedItemClass", itemClassOptions()),
                   number("装备子类", "equippedItemSubclass", "EquippedItemSubclass"),
                   maskField("装备栏位", "equippedItemInvTypes", "EquippedItemInvTypes", inventoryTypeFlags(), "装备栏位")}}});
  // Each totem is a pair of columns, category then item, and the digit has to agree within the
  // pair.
  out.push_back({text("图腾"),
                 {{pick("图腾1类型", "requiredTotemCategoryID0", "RequiredTotemCategoryID0", D::totemCategory()),
                   pick("图腾1", "totem0", "Totem0", D::itemTemplate()),
                   pick("图腾2类型", "requiredTotemCategoryID1", "RequiredTotemCategoryID1", D::totemCategory()),
                   pick("图腾2", "totem1", "Totem1", D::itemTemplate())}}});
  FormSectionSpec reagents{text("施法材料"), {}};
  // Steps by two, as a row takes two reagents with their counts: n = 0, 2, 4, 6 gives four rows of
  // four fields for slots 0 to 7.
  for (int n = 0; n < 8; n += 2) {
    std::vector<FormField> row;
    for (const int slot : {n, n + 1}) {
      // The digit goes into the field name, the number shown is one higher: slot 3 is field
      // reagent3, labelled 施法材料4, with its count in reagentCount3.
      const std::string digit = std::to_string(slot);
      const QString shown = QString::number(slot + 1);
      row.push_back(form::input(QStringLiteral("施法材料") + shown, "reagent" + digit,
                                QStringLiteral("Reagent") + QString::number(slot)));
      row.push_back(form::input(QStringLiteral("材料%1数量").arg(shown), "reagentCount" + digit,
                                QStringLiteral("ReagentCount") + QString::number(slot)));
    }
    reagents.rows.push_back(std::move(row));
  }
  out.push_back(std::move(reagents));
  // The shapeshift masks are 64 bits split over two columns. The low halves use the list of forms,
  // the high halves the plain bit list.
  out.push_back(
      {text("其他高级属性"),
       {{pick("自身光环法术", "casterAuraSpell", "CasterAuraSpell", D::spell()),
         number("累积光环", "cumulativeAura", "CumulativeAura"),
         number("最低声望阵营", "minFactionID", "MinFactionID"),
         choose("最低声望等级", "minReputation", "MinReputation", reputationRankOptions())},
        {choose("排除自身状态", "excludeCasterAuraState", "ExcludeCasterAuraState", spellAuraStateOptions()),
         choose("排除目标状态", "excludeTargetAuraState", "ExcludeTargetAuraState", spellAuraStateOptions()),
         pick("排除自身法术", "excludeCasterAuraSpell", "ExcludeCasterAuraSpell", D::spell()),
         pick("排除目标法术", "excludeTargetAuraSpell", "ExcludeTargetAuraSpell", D::spell())},
        {number("法术优先级", "spellPriority", "SpellPriority"),
         number("下个模态法术", "modalNextSpell", "ModalNextSpell"),
         number("需求光环视野", "requiredAuraVision", "RequiredAuraVision"),
         pick("目标光环法术", "targetAuraSpell", "TargetAuraSpell", D::spell())},
        {number("姿态栏顺序", "stanceBarOrder", "StanceBarOrder"),
         maskField("变形低32位", "shapeshiftMask0", "ShapeshiftMask0", shapeshiftFormFlags(), "变形掩码"),
         maskField("变形高32位", "shapeshiftMask1", "ShapeshiftMask1", bitFlags32(), "变形掩码高32位"),
         maskField("排除低32位", "shapeshiftExclude0", "ShapeshiftExclude0", shapeshiftFormFlags(), "变形排除")},
        {maskField("排除高32位", "shapeshiftExclude1", "ShapeshiftExclude1", bitFlags32(), "变形排除高32位")}}});
  return out;
}

// The staged build is a child of the view, so it goes when the view goes and its steps do not
// outlive the object they capture.
SpellView::SpellView(SpellDetailViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), staging_(new StagedBuild(this)) {
  std::vector<FormSectionSpec> head = headSections();
  const std::vector<FormSectionSpec> tail = tailSections();
  // A copy, since head is still needed to build the form. It is taken before the callbacks are
  // added; sections_ is read for labels only.
  sections_ = head;
  sections_.insert(sections_.end(), tail.begin(), tail.end());
  for (auto& section : effectLabels()) sections_.push_back(std::move(section));
  // The saved values of a locale dialog go back into the record and the input.
  for (auto& section : head) {
    for (auto& row : section.rows) {
      for (FormField& field : row) {
        for (const LocalisedText& t : kTexts) {
          // Matches on the field name, so the callback follows a text wherever headSections() puts
          // it. A name differing from the one in kTexts would leave the dialog's values out of the
          // record.
          if (field.field != t.field) continue;
          // The lambda keeps a bare pointer to the view model, which therefore has to outlive the
          // form's controls.
          field.localeSaved = [vm = &viewModel_, apply = t.apply](const std::vector<DbcLocaleFieldValue>& values) {
            (vm->*apply)(values);
          };
        }
      }
    }
  }

  const FormColumn formColumn = scrollingFormColumn(this, {0, 16, 0, 0});
  QWidget* content = formColumn.content;
  QVBoxLayout* column = formColumn.column;
  // Empty while the spell has never been saved. It is read once here; later changes reach the head
  // through the notifier set at the end.
  const auto owner = viewModel_.storedKey.value();
  // The widget is there on return although its rows come later, so it can take its place in the
  // column now.
  head_ = FormBuilder::buildStaged(head, viewModel_.form(), owner, *staging_, content);
  column->addWidget(head_.widget);
  // The container enters the column between head and tail at once, so the sections land in the
  // right place whenever their steps run.
  auto* effects = new QWidget(content);
  auto* effectColumn = new QVBoxLayout(effects);
  effectColumn->setContentsMargins(0, 0, 0, 0);
  effectColumn->setSpacing(16);
  column->addWidget(effects);
  // Held at about the effect sections' height until they come, as the
  // sections around them are (six rows each, under a title).
  const int titleHeight = QFontMetrics(theme::textFont(14, 600)).height();
  // For N slots: N times title, 8 pixels and a six-row card, plus N - 1 gaps of 16. The spacing is
  // read back from the layout, so it must be set before this.
  effects->setMinimumHeight(SpellDetailViewModel::kEffectSlots * (titleHeight + 8 + FormBuilder::estimatedCardHeight(6)) +
                            (SpellDetailViewModel::kEffectSlots - 1) * effectColumn->spacing());
  for (int n = 0; n < SpellDetailViewModel::kEffectSlots; ++n) {
    // n is captured by value because the step runs after the loop has ended.
    staging_->add([this, effects, effectColumn, n] {
      auto* section =
          new SpellEffectSection(viewModel_, QStringLiteral("效果") + QString::number(n + 1), n, effects, staging_);
      // Null until this step has run, which is why effectSection() finishes the build before
      // reading it.
      effects_[std::size_t(n)] = section;
      effectColumn->addWidget(section);
      // Each shows itself once its rows are in; the effects hold their height until the last has (its rows
      // were queued as it was made, so this step comes after them).
      if (n + 1 == SpellDetailViewModel::kEffectSlots) staging_->add([effects] { effects->setMinimumHeight(0); });
    });
  }
  // Given the same queue as the head, so both share one sequence of turns and finish() completes
  // them together.
  tail_ = FormBuilder::buildStaged(tail, viewModel_.form(), owner, *staging_, content);
  column->addWidget(tail_.widget);
  buttons_ = addHeldFormButtons(formColumn, viewModel_.busy, [this] { persist(); }, Qt::AlignLeft);
  // Queued last in the constructor, after the steps for the head, effects and tail. formColumn is
  // a local and is therefore copied; buttons_ is reached through the captured this.
  staging_->add([this, formColumn] { revealFormButtons(formColumn, buttons_); });
  // Every row comes in the next turns: building the top here too would join the page's construction, its
  // first paint and the record's fill into one long stretch of the UI thread.

  // The languages buttons follow the stored ID: on at the first save of a new spell.
  keyNotifier_ = viewModel_.storedKey.addNotifier([this] { head_.setLocaleOwner(viewModel_.storedKey.value()); });
}

// Looks in the head first, then gives the tail's answer as it is. Effect fields are in neither;
// reach them through effectSection(slot) and its own control().
QWidget* SpellView::control(std::string_view field) const {
  if (QWidget* w = head_.control(field)) return w;
  return tail_.control(field);
}

// slot counts from 0 and must be below kEffectSlots; it is used as an index unchecked.
SpellEffectSection* SpellView::effectSection(int slot) const {
  // Runs the steps still waiting, so a caller asking early gets a real section at the cost of
  // building the whole form in this turn.
  staging_->finish();
  return effects_[std::size_t(slot)];
}

ZelkFormButtons* SpellView::buttons() const {
  // The pointer is set in the constructor already; finishing makes sure the step that reveals the
  // buttons has run too.
  staging_->finish();
  return buttons_;
}

void SpellView::persist() {
  // Falls back to the view itself when no context was set or the one set is gone.
  QWidget* context = toastContext_ ? toastContext_.data() : this;
  std::optional<std::int64_t> typed;
  try {
    // Collected before the save starts, since the save may store the spell under another number
    // and the typed one is needed for comparison. A throw leaves typed empty and the save still
    // runs.
    typed = viewModel_.form().collect().id;
  } catch (...) {
    // the save refuses the form and says why
  }
  // A taken number on a new spell moves on to the next free one: the toast names it.
  toastWriteOutcome(
      context, viewModel_.persist(), {&viewModel_, &viewModel_.error, false},
      [typed, guard = QPointer<SpellDetailViewModel>(&viewModel_)] {
        const QString saved = QStringLiteral("法术数据已保存");
        // Read when the message is made, not when the save starts, so it is the number stored. If
        // the view model is gone by then, the plain text is used.
        const auto stored = guard ? guard->storedKey.value() : std::nullopt;
        // Typed 100 and stored 100 gives the plain text; typed 100 and stored 101 gives the text
        // with 101.
        if (!stored || stored == typed) return saved;
        return numberedToast(saved, std::to_string(*stored));
      },
      [sections = sections_, &form = viewModel_.form()](std::exception_ptr failure) {
        // sections covers the effect fields too, so a failure in one of them can be put into words
        // like any other.
        return saveFailureText(failure, sections, form);
      });
}

}  // namespace zelk
