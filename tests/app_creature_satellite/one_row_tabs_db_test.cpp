// The addon and on-kill reputation tabs against the server and the fixture:
// the default row of a creature without one and its first save, the update of
// a stored row, values that fit no choice kept, refused input, duplicate keys,
// re-linking, and a failed save reported also after the link moved on.
#include <gtest/gtest.h>

#include <string>

#include "app_creature_satellite/satellite_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/creature/creature_on_kill_reputation_linked_detail_view_model.hpp"
#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Each test gets a new view model over its own repository, on the bus whose activity entries the
// base fixture records. Tests drive it through setLinkKey, the field controllers and persist, then
// read the table directly to see what the server holds. settle() gives the failure text of an
// operation, and an empty text means success.
class AddonTabDbTest : public test::SatelliteDbTest {
 protected:
  // The base set-up copies the tables and connects the editor, so it runs before the view model is
  // made.
  void SetUp() override {
    SatelliteDbTest::SetUp();
    vm = std::make_unique<CreatureTemplateAddonLinkedDetailViewModel>(repository, bus);
  }
  // Gives the row as one text with its columns joined by "|" in the order of the select, or "none"
  // when the entry has no row. IFNULL makes a NULL auras readable as NULL, so it cannot pass for
  // an empty text.
  std::string addon(const std::string& entry) {
    const auto found = rows("creature_template_addon",
                            "entry, path_id, mount, emote, bytes1, bytes2, visibilityDistanceType, "
                            "IFNULL(auras, 'NULL')",
                            "entry = " + entry);
    return found.empty() ? "none" : found.front();
  }
  std::shared_ptr<CreatureTemplateAddonRepository> repository = std::make_shared<CreatureTemplateAddonRepository>();
  std::unique_ptr<CreatureTemplateAddonLinkedDetailViewModel> vm;
};

TEST_F(AddonTabDbTest, ACreatureWithoutARowShowsTheDefaultAndTheFirstSaveInsertsIt) {
  ASSERT_EQ(addon("1"), "none");
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  // The empty stored key is what marks the shown row as a default: the first persist inserts, and
  // later ones update by this key.
  EXPECT_FALSE(vm->storedKey.value().has_value());
  // The default row already carries the linked creature as its entry, so it can be saved without
  // typing a key.
  EXPECT_EQ(vm->entryController().collect(), 1);
  EXPECT_EQ(vm->bytes1Controller().collect(), 0);
  EXPECT_EQ(vm->aurasController().collect(), QString());
  EXPECT_EQ(vm->visibilityDistanceTypeController().collect(), 0);

  vm->aurasController().init("7942 4525");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(addon("1"), "1|0|0|0|0|0|0|7942 4525");
  // The insert has to fill the stored key. Were it left empty, the second save below would try to
  // insert entry 1 again.
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(1));
  EXPECT_EQ(activity(), std::vector<std::string>{"creature_template_addon create 模板补充 1"});

  // Now stored: the next save is an update keyed by the stored entry.
  vm->bytes2Controller().init(7);
  ASSERT_EQ(settle(vm->persist()), "");
  // bytes2 is the sixth column, so the 7 lands there, while the auras from the first save stay.
  EXPECT_EQ(addon("1"), "1|0|0|0|0|7|0|7942 4525");
  EXPECT_EQ(activity().back(), "creature_template_addon update 模板补充 1");
}

TEST_F(AddonTabDbTest, AStoredRowSavedUnchangedKeepsItsNullAurasAndOddValues) {
  exec("UPDATE " + table("creature_template_addon") + " SET visibilityDistanceType = 9 WHERE entry = 6");
  // Taken after the UPDATE above, so the comparison at the end covers the odd 9 too.
  const std::string before = checksum("creature_template_addon");
  ASSERT_EQ(settle(vm->setLinkKey(6)), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(vm->visibilityDistanceTypeController().collect(), 9);
  ASSERT_EQ(settle(vm->persist()), "");
  // The seventh column still holds 9, and auras is still NULL although its input shows text.
  EXPECT_EQ(addon("6"), "6|0|0|0|0|1|9|NULL");
  EXPECT_EQ(checksum("creature_template_addon"), before);
  EXPECT_EQ(activity(), std::vector<std::string>{});  // nothing changed, nothing logged
}

TEST_F(AddonTabDbTest, RefusedSavesWriteNothing) {
  const std::string before = checksum("creature_template_addon");
  // Each case links a creature, types one text into one field and saves. A null failure means that
  // just the presence of a failure text is checked, not its wording; errorLine tells whether the
  // view model's error is set too.
  const struct {
    std::int64_t link;
    const char* field;  // "bytes1" or "entry"
    const char* text;
    const char* failure;
    bool errorLine;
  } cases[] = {
      {1, "bytes1", "-", nullptr, false},  // the field's format error, before any state changes
      {1, "entry", "0", "primary key must be assigned before store", true},
      {1, "entry", "3", "duplicate key in creature_template_addon", true},  // 3 has a row
      {6, "entry", "3", "duplicate key in creature_template_addon", true},  // an update onto it
  };
  for (const auto& c : cases) {
    // Three cases in a row link creature 1, and linking the creature already shown would keep its
    // form. The link to 99999 at the end of the loop makes this a real load that drops the bad
    // input.
    ASSERT_EQ(settle(vm->setLinkKey(c.link)), "");
    auto& controller = std::string(c.field) == "bytes1" ? vm->bytes1Controller() : vm->entryController();
    // The text goes in through the editing controller, as typing does, because "-" is no number
    // that init could take.
    controller.editingController().setText(QString::fromUtf8(c.text));
    const std::string failure = settle(vm->persist());
    EXPECT_NE(failure, "") << c.field << " " << c.text;
    if (c.failure) {
      EXPECT_EQ(failure, c.failure);
    }
    EXPECT_EQ(vm->error.value().has_value(), c.errorLine) << c.text;
    // A refused save must release busy as well, whether it stopped at the field's format or at the
    // key.
    EXPECT_FALSE(vm->busy.value());
    // Reset the form for the next case.
    ASSERT_EQ(settle(vm->setLinkKey(99999)), "");
  }
  EXPECT_EQ(checksum("creature_template_addon"), before);
  EXPECT_EQ(activity(), std::vector<std::string>{});
}

TEST_F(AddonTabDbTest, ReLinkingReloadsAndTheSameCreatureKeepsItsForm) {
  ASSERT_EQ(settle(vm->setLinkKey(89)), "");
  EXPECT_EQ(vm->aurasController().collect(), QString("7942 4525 19483"));
  // This text is in no stored row, so finding it again proves that the form was not reloaded.
  vm->aurasController().init("typed");
  // The same creature while its record is shown: no reload, the typed text stays.
  ASSERT_EQ(settle(vm->setLinkKey(89)), "");
  EXPECT_EQ(vm->aurasController().collect(), QString("typed"));
  ASSERT_EQ(settle(vm->setLinkKey(69)), "");
  EXPECT_EQ(vm->aurasController().collect(), QString("71764"));
  ASSERT_EQ(settle(vm->setLinkKey(89)), "");
  // Going to creature 69 and back loads the stored auras again, so the unsaved "typed" is gone.
  EXPECT_EQ(vm->aurasController().collect(), QString("7942 4525 19483"));
  // Link 0 (a creature not stored yet): nothing shown, nothing to save.
  ASSERT_EQ(settle(vm->setLinkKey(0)), "");
  EXPECT_FALSE(vm->record.value().has_value());
  EXPECT_EQ(settle(vm->persist()), "link record not loaded");
}

TEST_F(AddonTabDbTest, AFailedSaveIsReportedEvenWhenTheLinkMovedOnMeanwhile) {
  // From here on the editor's connection goes through a relay that can hold back a statement until
  // resume().
  test::RelayedEditorConnection server(scratch_->name());
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  vm->entryController().init(3);  // 3 has a row: the insert fails
  // Asked for after the load of creature 1 and right before persist, so the statement held is the
  // save's and not the load's.
  server.holdNext();  // the save is still running when the link moves on
  auto saving = vm->persist();
  // Without this check the link could move before the save reached the server, and the test would
  // prove nothing.
  ASSERT_TRUE(server.held());
  // Started but not settled: it is waited for after resume(), once the held save has been let go.
  auto relink = vm->setLinkKey(6);
  server.resume();
  // The caller of persist still gets the failure, although the form has moved to another creature.
  EXPECT_EQ(settle(saving), "duplicate key in creature_template_addon");
  ASSERT_EQ(settle(relink), "");
  EXPECT_FALSE(vm->error.value().has_value());  // the error belonged to the old link
  EXPECT_FALSE(vm->busy.value());
  // The form belongs to creature 6 now; the failed insert of entry 3 left no key behind.
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(activity(), std::vector<std::string>{});
}

// The same arrangement as for the addon tab: a new view model for each test, and a helper that
// reads the stored row beside it.
class OnKillReputationTabDbTest : public test::SatelliteDbTest {
 protected:
  void SetUp() override {
    SatelliteDbTest::SetUp();
    vm = std::make_unique<CreatureOnKillReputationLinkedDetailViewModel>(repository, bus);
  }
  // Gives the ten columns joined by "|", in the order creature, factions, standings, team awards,
  // values, TeamDependent; "none" when the creature has no row.
  std::string reputation(const std::string& id) {
    const auto found = rows("creature_onkill_reputation",
                            "creature_id, RewOnKillRepFaction1, RewOnKillRepFaction2, MaxStanding1, MaxStanding2, "
                            "IsTeamAward1, IsTeamAward2, RewOnKillRepValue1, RewOnKillRepValue2, TeamDependent",
                            "creature_id = " + id);
    return found.empty() ? "none" : found.front();
  }
  std::shared_ptr<CreatureOnKillReputationRepository> repository =
      std::make_shared<CreatureOnKillReputationRepository>();
  std::unique_ptr<CreatureOnKillReputationLinkedDetailViewModel> vm;
};

TEST_F(OnKillReputationTabDbTest, ACreatureWithoutARowGetsTheDefaultAndItsFirstSaveInsertsIt) {
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  EXPECT_FALSE(vm->storedKey.value().has_value());
  EXPECT_EQ(vm->creatureIDController().collect(), 1);
  EXPECT_EQ(vm->maxStanding1Controller().collect(), 0);
  EXPECT_EQ(vm->isTeamAward2Controller().collect(), 0);
  EXPECT_EQ(vm->rewOnKillRepValue1Controller().collect(), 0.0);
  vm->rewOnKillRepFaction1Controller().init(72);
  // Typed as text, so this also covers the way from the input's "12.5" to the stored real.
  vm->rewOnKillRepValue1Controller().editingController().setText("12.5");
  vm->isTeamAward1Controller().init(1);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(reputation("1"), "1|72|0|0|0|1|0|12.5|0|0");
  EXPECT_EQ(activity(), std::vector<std::string>{"creature_onkill_reputation create 击杀声望 1"});
  // After the save the record holds the saved values, and an IsTeamAward1 of 1 reads as true.
  EXPECT_TRUE(vm->record.value()->teamAward1());
}

TEST_F(OnKillReputationTabDbTest, StoredValuesThatFitNoChoiceAreSavedBackUnchanged) {
  exec("UPDATE " + table("creature_onkill_reputation") +
       " SET IsTeamAward1 = 2, MaxStanding2 = 9 WHERE creature_id = 737");
  // Read after the odd values are in place, so an unchanged save must leave this very checksum.
  const std::string before = checksum("creature_onkill_reputation");
  ASSERT_EQ(settle(vm->setLinkKey(737)), "");
  EXPECT_EQ(vm->isTeamAward1Controller().collect(), 2);
  EXPECT_EQ(vm->maxStanding2Controller().collect(), 9);
  EXPECT_FALSE(vm->record.value()->teamAward1());  // 2 awards nothing, yet it is kept
  ASSERT_EQ(settle(vm->persist()), "");
  // The fifth column is the MaxStanding2 of 9 and the sixth the IsTeamAward1 of 2; neither was
  // turned into a listed choice.
  EXPECT_EQ(reputation("737"), "737|87|21|5|9|2|0|5|-25|0");
  EXPECT_EQ(checksum("creature_onkill_reputation"), before);
}

TEST_F(OnKillReputationTabDbTest, BadNumbersAndTakenIdsAreRefused) {
  const std::string before = checksum("creature_onkill_reputation");
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  vm->rewOnKillRepValue1Controller().editingController().setText("1.2.3");
  EXPECT_NE(settle(vm->persist()), "");
  // A number that does not parse fails the save without setting the view model's error, unlike the
  // duplicate key below.
  EXPECT_FALSE(vm->error.value().has_value());
  // Replaces the bad text, so the next failure can come from the key alone.
  vm->rewOnKillRepValue1Controller().init(0.0);
  vm->creatureIDController().init(674);  // already has a row
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_onkill_reputation");
  EXPECT_TRUE(vm->error.value().has_value());
  EXPECT_EQ(checksum("creature_onkill_reputation"), before);
}

TEST(OnKillReputationRecordTest, EqualityTakesTheRealsByValue) {
  CreatureOnKillReputationEntity a{.creatureID = 5, .rewOnKillRepValue1 = 0.5};
  CreatureOnKillReputationEntity b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Both 0.5 and 0.25 are exact in binary, so the difference is a real one and not rounding.
  b.rewOnKillRepValue1 = 0.25;
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.toString(),
            "CreatureOnKillReputationEntity(creatureID: 5, rewOnKillRepFaction1: 0, rewOnKillRepFaction2: 0, "
            "maxStanding1: 0, maxStanding2: 0, isTeamAward1: 0, isTeamAward2: 0, rewOnKillRepValue1: 0.5, "
            "rewOnKillRepValue2: 0.0, teamDependent: 0)");
  // Two of the ten columns are enough to read a record, and a boolean true in IsTeamAward1 counts
  // as an award.
  const auto read = CreatureOnKillReputationEntity::fromJson(
      RowMap{{"creature_id", quib::Value{std::int64_t{5}}}, {"IsTeamAward1", quib::toValue(true)}});
  EXPECT_TRUE(read.teamAward1());
}

}  // namespace
