// The spell detail view model against the server, over zelk.dbc_spell filled
// by the DBC import: the controllers, the unsigned masks and power type
// shown unsigned and saved back as the signed column holds them, one field of each
// group edited and read back, the re-keyed first save, a changed ID, a failed
// load that refuses the save, the locale copy-in and the effect mirrors.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app_spell_editor/spell_editor_db.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// The fixture shares one repository and one bus between view models, so a test can save through
// one and read the row back through another that has nothing of the first's form state.
class SpellDetailViewModelDbTest : public test::SpellEditorDbTest {
 protected:
  std::unique_ptr<SpellDetailViewModel> make() { return std::make_unique<SpellDetailViewModel>(repository, bus); }
  // Tries the three controller classes that edit text. A controller of another kind falls through
  // to an empty string, so an expected empty text would not prove that the field is blank.
  QString textOf(SpellDetailViewModel& vm, const char* field) {
    auto& c = vm.controller(field);
    if (auto* t = dynamic_cast<TextBackedFieldController<qint64>*>(&c)) return t->editingController().text();
    if (auto* d = dynamic_cast<TextBackedFieldController<double>*>(&c)) return d->editingController().text();
    if (auto* s = dynamic_cast<StringFieldController*>(&c)) return s->editingController().text();
    return {};
  }

  std::shared_ptr<SpellRepository> repository = std::make_shared<SpellRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  // Built from *bus, so it must stay declared after bus: members are initialised in declaration
  // order.
  test::ActivityRecorder recorder{*bus};
};

TEST_F(SpellDetailViewModelDbTest, HasAControllerOfItsKindForEveryColumnButTheOtherLocaleSlots) {
  auto vm = make();
  // The kinds below add up to this: 94 + 32 + 16 + 4 + 28 = 174 fields with a controller, and the
  // 60 of kind none bring the total to 234. A new column changes its kind's count and at least one
  // of the totals.
  EXPECT_EQ(vm->controllers().size(), 174u);
  const auto fields = vm->form().fields();
  ASSERT_EQ(fields.size(), 234u);
  std::map<FieldControl, int> kinds;
  for (const auto& [field, column] : fields) ++kinds[vm->form().control(field)];
  EXPECT_EQ(kinds[FieldControl::intInput], 94);
  EXPECT_EQ(kinds[FieldControl::flags], 32);
  // Speed plus five real fields for each of the three effects: 1 + 5 * 3 = 16.
  EXPECT_EQ(kinds[FieldControl::doubleInput], 16);
  EXPECT_EQ(kinds[FieldControl::textInput], 4);
  EXPECT_EQ(kinds[FieldControl::select], 28);
  // Each of the four texts has one zhCN input, and its other 15 locale slots are only carried
  // along: 4 * 15 = 60.
  EXPECT_EQ(kinds[FieldControl::none], 60);
  EXPECT_EQ(vm->form().control("nameLangEnUS"), FieldControl::none);
  EXPECT_EQ(vm->form().control("auraDescriptionLangUnk3"), FieldControl::none);
  // One more than the 32 flag fields: powerType is a select, yet it is held unsigned too.
  EXPECT_EQ(SpellDetailViewModel::unsignedFields().size(), 33u);
  EXPECT_EQ(vm->form().fieldOfColumn("Name_lang_zhCN"), std::optional<std::string_view>("nameLangZhCN"));

  // The form's order: ID, the four zhCN texts and their flags, the icons ...
  // down to the shapeshift masks; then the 60 slots without a controller.
  const std::vector<std::pair<std::size_t, std::string_view>> order = {
      {0, "ID"},
      {1, "Name_lang_zhCN"},
      {5, "Name_lang_Flags"},
      {9, "SpellIconID"},
      {14, "SchoolMask"},
      {68, "Effect0"},
      {89, "EffectSpellClassMaskC0"},
      {90, "Effect1"},
      {134, "EquippedItemClass"},
      {141, "Reagent0"},
      {157, "CasterAuraSpell"},
      {173, "ShapeshiftExclude1"},
  };
  // Spot checks that pin the order without listing 174 names. An effect takes 22 places, so
  // Effect0 at 68 puts Effect1 at 90, and a third block from 112 ends just before
  // EquippedItemClass at 134.
  for (const auto& [index, column] : order) EXPECT_EQ(fields[index].second, column) << index;
  // With 60 fields of kind none in total and 234 - 174 = 60 places here, this also proves that no
  // field before index 174 lacks a controller.
  for (std::size_t i = 174; i < fields.size(); ++i) EXPECT_EQ(vm->form().control(fields[i].first), FieldControl::none);
  // Compares addresses: the ID's named accessor and the first list entry must be the same object,
  // not two controllers for one column.
  EXPECT_EQ(vm->controllers().front().get(), &vm->idController());
}

TEST_F(SpellDetailViewModelDbTest, ACollectStopsAtTheFirstUnreadableFieldInTheFormsOrder) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  const std::string before = checksum();
  // Declared first, visited late; declared late, visited early.
  vm->form().intController("casterAuraSpell").editingController().setText(QStringLiteral("1-2"));
  // Both fields now hold text that is no integer. spellIconID is at place 9 of the form's order
  // and casterAuraSpell at 157, so this one has to be reported.
  vm->form().intController("spellIconID").editingController().setText(QStringLiteral("--"));
  try {
    vm->form().collect();
    ADD_FAILURE() << "the collect read unreadable text";
  } catch (const std::exception& e) {
    // The quoted text tells which field stopped the collect: "--" is spellIconID's, while "1-2"
    // would mean that casterAuraSpell was read first.
    EXPECT_EQ(std::string(e.what()), "invalid integer for \"数值\": --");
  }
  // A save fails on the same text, and the unchanged checksum shows that it fails before anything
  // is written.
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(checksum(), before);
}

TEST_F(SpellDetailViewModelDbTest, MasksAndThePowerTypeShowTheirUnsignedValueAndSaveBackUnchanged) {
  // Taken before the load, so the comparison after the save covers the whole round trip.
  const std::string before = checksum();
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  EXPECT_EQ(vm->storedKey.value(), 1);
  // The column holds -2147483648. Adding 2^32 = 4294967296 gives the 2147483648 shown here.
  EXPECT_EQ(textOf(*vm, "attributes"), QStringLiteral("2147483648 (0x80000000)"));
  EXPECT_EQ(textOf(*vm, "attributesExG"), QStringLiteral("4294967295 (0xFFFFFFFF)"));
  EXPECT_EQ(textOf(*vm, "effectSpellClassMaskA2"), QStringLiteral("2147483648 (0x80000000)"));
  // The stored -2 read as unsigned 32 bits: 4294967296 - 2 = 4294967294.
  EXPECT_EQ(vm->powerTypeController().collect(), 4294967294);  // 生命值
  EXPECT_EQ(vm->mechanicController().collect(), 37);            // no option names it
  // A plain integer field keeps its sign; the unsigned reading is only for the fields in
  // unsignedFields().
  EXPECT_EQ(textOf(*vm, "category"), QStringLiteral("-5"));
  EXPECT_EQ(textOf(*vm, "speed"), QStringLiteral("1.14286"));
  EXPECT_EQ(textOf(*vm, "effectRealPointsPerLevel0"), QStringLiteral("0.1"));
  EXPECT_EQ(textOf(*vm, "descriptionLangZhCN"), QString::fromUtf8("第一行\r\n第二行 ✓ 𝄞"));

  // The form collects masks as unsigned numbers while the record holds them as the signed column
  // does. Without this conversion the two would differ in attributes and powerType although
  // nothing was edited.
  const SpellEntity collected = SpellDetailViewModel::storedAsSigned(vm->form().collect());
  EXPECT_EQ(collected, *vm->record.value());
  EXPECT_EQ(collected.attributes, test::kBit31);
  EXPECT_EQ(collected.powerType, -2);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum(), before);
  EXPECT_EQ(spellColumn(1, "Attributes"), "-2147483648");
  EXPECT_EQ(spellColumn(1, "PowerType"), "-2");
}

TEST_F(SpellDetailViewModelDbTest, OneFieldOfEachGroupEditedIsSavedAndReloadsEqual) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(100)), "");
  auto& form = vm->form();
  form.stringController("nameLangZhCN").init(QString::fromUtf8("新 \"名\" it's\r\n多字节 ✓"));
  form.intController("nameLangFlags").init(-7);
  form.intController("spellVisualID1").init(2147483647);
  form.flagController("schoolMask").init(4 | 16);
  form.selectController("dispelType").init(3);
  form.intController("castingTimeIndex").init(14);
  form.intController("categoryRecoveryTime").init(-1);
  // Bit 31 alone, the smallest mask that does not fit a signed 32-bit column as it stands. It must
  // arrive as -2147483648, and all 32 bits set in attributesExC as -1.
  form.flagController("targets").init(2147483648);
  form.selectController("targetAuraState").init(6);  // not an option
  // Set through the text, as typing does, so the parsing of reals is tested as well; init() would
  // hand over a value directly.
  form.doubleController("speed").editingController().setText(QStringLiteral("0.1"));
  form.intController("requiresSpellFocus").init(1);
  form.selectController("powerType").init(4294967294);
  form.flagController("attributesExC").init(4294967295);
  form.intController("procChance").init(101);
  form.selectController("effect2").init(64);
  form.intController("effectTriggerSpell2").init(133);
  form.doubleController("effectAmplitude2").editingController().setText(QStringLiteral("1.14286"));
  // A select outside the unsigned set: -1 has to stay -1 here, unlike the powerType above.
  form.selectController("equippedItemClass").init(-1);
  form.intController("totem1").init(5176);
  form.intController("reagentCount7").init(-3);
  form.flagController("shapeshiftExclude1").init(2147483648);
  ASSERT_EQ(settle(vm->persist()), "");

  EXPECT_EQ(spellColumn(100, "Name_lang_zhCN"), "新 \"名\" it's\r\n多字节 ✓");
  EXPECT_EQ(spellColumn(100, "Targets"), "-2147483648");
  EXPECT_EQ(spellColumn(100, "AttributesExC"), "-1");
  EXPECT_EQ(spellColumn(100, "PowerType"), "-2");
  EXPECT_EQ(spellColumn(100, "ShapeshiftExclude1"), "-2147483648");
  EXPECT_EQ(spellColumn(100, "Name_lang_enUS"), "Plain");  // a kept slot

  auto reloaded = make();
  ASSERT_EQ(settle(reloaded->initSignals(100)), "");
  // After the save the record holds what was sent, so it serves as the expectation for every
  // column, the unedited ones included.
  SpellEntity expected = *vm->record.value();
  // The FLOAT columns give back the typed reals at single precision.
  expected.speed = static_cast<float>(0.1);
  expected.effectAmplitude2 = static_cast<float>(1.14286);
  EXPECT_EQ(*reloaded->record.value(), expected);
  EXPECT_EQ(expected.schoolMask, 20);
  EXPECT_EQ(expected.spellVisualID1, 2147483647);
  EXPECT_EQ(expected.effect2, 64);
  EXPECT_EQ(textOf(*reloaded, "targets"), QStringLiteral("2147483648 (0x80000000)"));
  EXPECT_EQ(textOf(*reloaded, "effectAmplitude2"), QStringLiteral("1.14286"));
  EXPECT_EQ(textOf(*reloaded, "speed"), QStringLiteral("0.1"));
  // The inputs show 0.1 and 1.14286, yet collecting them untouched must give the single-precision
  // values that were loaded, or opening a spell would already count as a change.
  EXPECT_EQ(SpellDetailViewModel::storedAsSigned(reloaded->form().collect()), expected);
}

TEST_F(SpellDetailViewModelDbTest, TheFirstSaveOfANewSpellTakesTheIdActuallyStored) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // No stored key marks a spell that is not in the table yet; the 101 in the ID field is only a
  // proposal until the save.
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(vm->idController().collect(), 101);
  EXPECT_EQ(textOf(*vm, "schoolMask"), QStringLiteral("0 (0x00000000)"));
  // Another spell takes the form's ID meanwhile: the store moves to the next free one.
  vm->idController().init(2);
  vm->nameLangZhCNController().init(QStringLiteral("新法术"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), 101);
  // The form's ID has to follow the stored key. If it stayed at 2, the next save would look like a
  // change of ID to a number that belongs to another spell.
  EXPECT_EQ(vm->idController().collect(), 101);
  EXPECT_EQ(vm->record.value()->id, 101);
  EXPECT_EQ(spellColumn(101, "Name_lang_zhCN"), "新法术");
  // The spell already under 2 keeps its name: a taken number leads to a new one, never to an
  // overwrite.
  EXPECT_EQ(spellColumn(2, "Name_lang_enUS"), "Frost Ward");
  // Pending events are run before the recorder is read, so that an activity still on its way is
  // counted.
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].module, "dbc_spell") << "the list's module: one editor, one module";
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[0].entityName, "新法术");
}

TEST_F(SpellDetailViewModelDbTest, ChangingTheIdOfAStoredSpellMovesItsRow) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(100)), "");
  vm->idController().init(200);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), 200);
  EXPECT_EQ(spellColumn(200, "Name_lang_enUS"), "Plain");
  // The old key has no row left, which spellColumn reports as the text NULL. A save that copied
  // the row would still find "Plain" here.
  EXPECT_EQ(spellColumn(100, "Name_lang_enUS"), "NULL");
  test::drainEvents();
  // Moving the row is logged as a single update, not as a delete and a create.
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::update);
  EXPECT_EQ(recorder.entries[0].entityName, "Plain");  // no Chinese name: the one the list shows
}

TEST_F(SpellDetailViewModelDbTest, AFailedLoadLeavesNothingToSave) {
  auto vm = make();
  EXPECT_NE(settle(vm->initSignals(9999)), "");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_FALSE(vm->loading.value());
  // An empty stored key is also how a new spell looks, so the key alone cannot tell the save to
  // refuse. The unchanged row count shows that the failed load is not stored as a new spell.
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  const long long rows = spellCount();
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(spellCount(), rows);
}

// The dialog stored the 15 slots it hands back: they are the next save's
// baseline, so that save writes the form's zhCN text and leaves the slots as
// the dialog (or another user since) stored them.
TEST_F(SpellDetailViewModelDbTest, ALocaleCopyInIsTheBaselineOfTheNextSave) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  std::vector<DbcLocaleFieldValue> values;
  for (const DbcLocale locale : dbcLocaleValues()) {
    if (locale == DbcLocale::itIT) continue;  // a missing slot becomes empty
    values.push_back({locale, QStringLiteral("名-") + dbcLocaleCode(locale)});
  }
  // As the dialog stored them.
  admin_.exec("UPDATE zelk.dbc_spell SET Name_lang_koKR = '名-koKR', Name_lang_itIT = '' WHERE ID = 1");
  // Changes only the view model: the form's zhCN text and the record that the next save is
  // compared with. The test wrote the row itself beforehand, in place of the dialog.
  vm->applyNameLocales(values);
  EXPECT_EQ(vm->nameLangZhCNController().collect(), QStringLiteral("名-zhCN"));
  EXPECT_EQ(vm->record.value()->nameLangKoKR, "名-koKR");
  EXPECT_EQ(vm->record.value()->nameLangItIT, "");
  admin_.exec("UPDATE zelk.dbc_spell SET Name_lang_koKR = '另一位用户' WHERE ID = 1");
  vm->nameLangZhCNController().init(QStringLiteral("改过"));
  ASSERT_EQ(settle(vm->persist()), "");
  // The form never edited koKR, and the baseline holds the same "名-koKR" as the data to be saved,
  // so the slot is not written and the later value survives. Only zhCN differs, "改过" against
  // "名-zhCN".
  EXPECT_EQ(spellColumn(1, "Name_lang_koKR"), "另一位用户");
  EXPECT_EQ(spellColumn(1, "Name_lang_itIT"), "");
  EXPECT_EQ(spellColumn(1, "Name_lang_zhCN"), "改过");
  EXPECT_EQ(spellColumn(1, "NameSubtext_lang_enUS"), "");
}

TEST_F(SpellDetailViewModelDbTest, TheEffectMirrorsFollowTheirControllers) {
  auto vm = make();
  // Before a load the mirrors hold 0, so readers find a defined value from the start.
  EXPECT_EQ(vm->effectValue[0].value(), 0);
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  EXPECT_EQ(vm->effectValue[0].value(), 6);
  EXPECT_EQ(vm->effectAuraValue[0].value(), 22);
  EXPECT_EQ(vm->effectValue[1].value(), 80);
  auto& chain = vm->form().intController("effectChainTargets1");
  // Typed text reaches the mirror at once, without a save or a collect of the whole form. The
  // effect section relies on this to enable fields while the user types.
  chain.editingController().setText(QStringLiteral("3"));
  EXPECT_EQ(vm->effectChainTargetsValue[1].value(), 3);
  chain.editingController().setText(QStringLiteral("-"));  // no integer yet: the last count stays
  EXPECT_EQ(vm->effectChainTargetsValue[1].value(), 3);
  // A value set by code has to reach the mirror just as typed text does.
  vm->form().selectController("effect0").init(2);
  EXPECT_EQ(vm->effectValue[0].value(), 2);
}

}  // namespace
