// The smart-script and condition view models against the server and the
// fixture: new records and their proposed keys, parameter editors that follow
// the types and keep their values, saves that move a composite key, refused
// saves that write nothing, and the list's writes and log names.
#include <gtest/gtest.h>

#include <string>

#include "app_scripting_editor/scripting_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/scripting/condition_detail_view_model.hpp"
#include "view_model/scripting/condition_list_view_model.hpp"
#include "view_model/scripting/smart_script_detail_view_model.hpp"
#include "view_model/scripting/smart_script_list_view_model.hpp"

namespace {

using namespace zelk;
using test::drainEvents;
using test::settle;

// Each test builds a detail or list view model over the fixture's repositories and event bus and
// waits for every operation through settle(), which yields an empty string on success and the
// error text on failure. The outcome is then read in up to three places: the model's controllers
// and storedKey, the table itself by SQL counts or a checksum, and the recorder's activity
// entries. The checksums compare a table before and after, so a refused or unedited save must
// leave it identical. Recorder entries are read only after drainEvents().
class ScriptingViewModelDbTest : public test::ScriptingDbTest {
 protected:
  // Goes through the field's text, where init() hands over a value. Only this way can a test enter
  // something that is no number, such as "abc", or an id that counts as typed by the user.
  static void type(IntFieldController& c, const QString& text) { c.editingController().setText(text); }
};

// Proposals follow the chosen entry and source type only until the first save. After that the id
// belongs to a stored row.
TEST_F(ScriptingViewModelDbTest, ANewSmartScriptLineProposesTheNextIdOfTheChosenScript) {
  SmartScriptDetailViewModel vm(scripts, bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  // No entry has been chosen yet, so this is the id an empty form starts with.
  EXPECT_EQ(vm.idController().collect(), 1);
  EXPECT_EQ(vm.form().intController("eventChance").collect(), 100);

  type(vm.entryOrGuidController(), QStringLiteral("68"));
  ASSERT_EQ(settle(vm.proposeId()), "");
  // The proposed 8, and the 2 further down, depend on the rows already stored for those scripts.
  // Changing the fixture's rows changes these numbers.
  EXPECT_EQ(vm.idController().collect(), 8);
  type(vm.entryOrGuidController(), QStringLiteral("10"));
  // The source type is part of the key, so it has to be set before the id is proposed: 10/9 is
  // numbered apart from other scripts of entry 10.
  vm.sourceTypeController().init(9);
  ASSERT_EQ(settle(vm.proposeId()), "");
  EXPECT_EQ(vm.idController().collect(), 2);

  ASSERT_EQ(settle(vm.persist()), "");
  // The save records the key it wrote, here 10/9/2/0, and from then on the model edits that row.
  EXPECT_EQ(vm.storedKey.value(), (SmartScriptKey{10, 9, 2, 0}));
  EXPECT_EQ(count("smart_scripts", "entryorguid = 10 AND source_type = 9 AND id = 2"), "1");
  // A stored line keeps its id when its entry changes.
  type(vm.entryOrGuidController(), QStringLiteral("68"));
  // The form now says entry 68 while the stored row is still 10/9/2/0. A fresh proposal here would
  // renumber an existing line on its next save.
  ASSERT_EQ(settle(vm.proposeId()), "");
  EXPECT_EQ(vm.idController().collect(), 2);
  drainEvents();
  // One save was made, so one entry is expected; the two proposals and the skipped one log
  // nothing.
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].entityName, "脚本 10/9/2/0");  // no comment: the key, as the list logs it
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
}

// An id of 50 typed by hand must survive a change of entry and of source type, and also a proposal
// whose answer arrives after the typing.
TEST_F(ScriptingViewModelDbTest, ANewSmartScriptLineKeepsTheIdTheUserTyped) {
  SmartScriptDetailViewModel vm(scripts, bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  type(vm.idController(), QStringLiteral("50"));
  type(vm.entryOrGuidController(), QStringLiteral("68"));
  ASSERT_EQ(settle(vm.proposeId()), "");
  EXPECT_EQ(vm.idController().collect(), 50);
  vm.sourceTypeController().init(9);
  ASSERT_EQ(settle(vm.proposeId()), "");
  EXPECT_EQ(vm.idController().collect(), 50);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), (SmartScriptKey{68, 9, 50, 0}));

  // Typed while a proposal is held on its way: the typed id still wins.
  test::RelayedEditorConnection server(scratch_->name());
  // initSignals() has to finish before holdNext(), so that the statement held back belongs to the
  // proposal and not to the loading of the form.
  SmartScriptDetailViewModel other(scripts, bus);
  ASSERT_EQ(settle(other.initSignals(std::nullopt)), "");
  type(other.entryOrGuidController(), QStringLiteral("68"));
  server.holdNext();
  QFuture<void> pending = other.proposeId();
  // Proves that the proposal is really under way. Without this check the 40 could be typed before
  // or after the query, and the test would pass without the two ever overlapping.
  ASSERT_TRUE(server.held());
  type(other.idController(), QStringLiteral("40"));
  server.resume();
  ASSERT_EQ(settle(pending), "");
  // The late answer is dropped: the proposal completes without an error, yet the field keeps 40.
  EXPECT_EQ(other.idController().collect(), 40);
}

TEST_F(ScriptingViewModelDbTest, SmartScriptParameterEditorsFollowTheTypesAndKeepTheirValues) {
  // Gives the row parameters of different kinds, including values in action parameter 5 and event
  // parameter 6, which get only a plain number editor. Those are the values a careless change of
  // type would lose.
  exec("UPDATE " + table("smart_scripts") +
       " SET action_type = 11, action_param1 = 133, action_param2 = 3, action_param5 = 9, event_type = 9,"
       " event_param6 = 7 WHERE entryorguid = 95 AND source_type = 0 AND id = 2 AND link = 0");
  // Taken after the UPDATE, so the comparison further down is with the prepared row and not with
  // the fixture's original one.
  const std::string before = checksum("smart_scripts");
  SmartScriptDetailViewModel vm(scripts, bus);
  const SmartScriptKey key{95, 0, 2, 0};
  ASSERT_EQ(settle(vm.initSignals(key)), "");
  const struct {
    const char* field;
    IntegerFieldEditor editor;
  } loaded[] = {{"actionParam1", IntegerFieldEditor::reference},
                {"actionParam2", IntegerFieldEditor::flags},
                {"actionParam5", IntegerFieldEditor::number},
                {"eventParam6", IntegerFieldEditor::number}};
  for (const auto& c : loaded) EXPECT_EQ(vm.paramGroup(c.field).editor(), c.editor) << c.field;

  // TALK: parameter 2 becomes a number, 3 a select; no value changes.
  vm.actionTypeController().init(1);
  // The type property follows its controller at once, and the editors are rebuilt without a wait.
  EXPECT_EQ(vm.actionType.value(), 1);
  EXPECT_EQ(vm.paramGroup("actionParam2").editor(), IntegerFieldEditor::number);
  EXPECT_EQ(vm.paramGroup("actionParam3").editor(), IntegerFieldEditor::select);
  // Flags value 3 is carried over as the plain number 3; only the way of editing it changes.
  EXPECT_EQ(vm.paramGroup("actionParam2").collect(), 3);
  EXPECT_EQ(vm.paramGroup("actionParam5").collect(), 9);
  // Event 4 uses no parameter: the value stays, read-only.
  vm.eventTypeController().init(4);
  EXPECT_EQ(vm.paramGroup("eventParam6").collect(), 7);
  // Text that is no number, then a kind change: the last good value returns.
  type(vm.paramGroup("actionParam1").numberController(), QStringLiteral("abc"));
  vm.actionTypeController().init(20);  // parameter 1 becomes a yes/no select
  // 133 is neither a yes nor a no, but the select still holds and returns it. The field replaces
  // only the unreadable text, not an unusual number.
  EXPECT_EQ(vm.paramGroup("actionParam1").collect(), 133);
  // A source type change keeps the event type.
  vm.sourceTypeController().init(1);
  EXPECT_EQ(vm.eventTypeController().collect(), 4);

  // Back to the stored types: saving writes the row exactly as it was.
  vm.sourceTypeController().init(0);
  // All three types must be back at 0, 9 and 11 before the save, since they are columns of the row
  // too. An equal checksum then shows that every parameter came through the detour unharmed.
  vm.eventTypeController().init(9);
  vm.actionTypeController().init(11);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(checksum("smart_scripts"), before);

  // A free id moves the row; a taken one is refused and the key stays.
  type(vm.idController(), QStringLiteral("0"));
  // 95/0/0/0 is already in the table (the list test copies it), so moving id 2 to 0 would collide
  // with it.
  EXPECT_NE(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), key);
  type(vm.idController(), QStringLiteral("9"));
  // The refused save leaves the model usable: storedKey still names id 2, so this save knows which
  // row to move to id 9.
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), (SmartScriptKey{95, 0, 9, 0}));
  // The old id must be gone and the values must arrive under the new one; a copy in place of a
  // move would leave both rows.
  EXPECT_EQ(count("smart_scripts", "entryorguid = 95 AND id = 2"), "0");
  EXPECT_EQ(count("smart_scripts", "entryorguid = 95 AND id = 9 AND action_param1 = 133"), "1");
}

TEST_F(ScriptingViewModelDbTest, SmartScriptListLogsByCommentOrKeyAndACopyOfAVanishedRowFails) {
  // The empty comment is deliberate input: with nothing to show as a name, the log has to fall
  // back on the key.
  exec("INSERT INTO " + table("smart_scripts") + " (entryorguid, source_type, id, link, comment) VALUES (5, 0, 2, 0, '')");
  SmartScriptListViewModel list(scripts, bus);
  ASSERT_EQ(settle(list.initSignals()), "");
  // Counts the row inserted above, so this number changes with the fixture.
  EXPECT_EQ(list.total.value(), 74);
  ASSERT_EQ(settle(list.destroy({5, 0, 2, 0})), "");
  // The row was destroyed one line earlier, as if another user had removed it while the list still
  // showed it.
  EXPECT_EQ(settle(list.copy({5, 0, 2, 0})), "record not found");
  ASSERT_EQ(settle(list.copy({95, 0, 0, 0})), "");
  drainEvents();
  // Three operations ran but only two are logged, the destroy and the second copy. The failed copy
  // leaves no entry.
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].entityName, "脚本 5/0/2/0");
  EXPECT_EQ(recorder.entries[0].module, "smart_scripts");
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::copy);
  // A copy is logged under the comment of the row it was made from.
  EXPECT_EQ(recorder.entries[1].entityName, scalar("SELECT comment FROM " + table("smart_scripts") +
                                                   " WHERE entryorguid = 95 AND id = 0"));
  EXPECT_EQ(count("smart_scripts", "entryorguid = 95"), "5");
}

// Follows a new condition through two refusals to a saved template, then moves a fixture row by
// editing one of its key columns.
TEST_F(ScriptingViewModelDbTest, ConditionDetailSavesModesRefusesUnloadedTypesAndMovesKeys) {
  ConditionDetailViewModel fresh(conditions, bus);
  ASSERT_EQ(settle(fresh.initSignals(std::nullopt)), "");
  const std::string before = checksum("conditions");
  fresh.sourceTypeController().init(25);  // not offered by the select: the core does not load it
  // The refusal comes before any write: the message names the field and the value, and the
  // checksum stays the same.
  EXPECT_NE(settle(fresh.persist()), "");
  EXPECT_EQ(fresh.error.value(), QStringLiteral("「来源类型」的值 25 不是当前核心加载的来源类型，请从列表中选择"));
  EXPECT_EQ(checksum("conditions"), before);
  // Returns to a loaded type, so that the next refusal can come only from the reference ID.
  fresh.sourceTypeController().init(0);

  // Template source 7 and template condition 12: the hidden fields are not saved.
  fresh.sourceModeController().init(ConditionDetailViewModel::kTemplateMode);
  type(fresh.sourceReferenceIdController(), QStringLiteral("0"));
  EXPECT_NE(settle(fresh.persist()), "");  // reference ID must be positive
  EXPECT_EQ(fresh.error.value(), QStringLiteral("字段 SourceTypeOrReferenceId 的引用 ID 必须大于 0，当前为 0"));
  type(fresh.sourceReferenceIdController(), QStringLiteral("7"));
  fresh.conditionModeController().init(ConditionDetailViewModel::kTemplateMode);
  type(fresh.conditionReferenceIdController(), QStringLiteral("12"));
  type(fresh.sourceEntryController(), QStringLiteral("55"));
  fresh.conditionValueController(1).init(99);
  fresh.form().stringController("comment").editingController().setText(QStringLiteral("note"));
  ASSERT_EQ(settle(fresh.persist()), "");
  // 55 and 99 were entered in the source entry and condition value 1, yet both columns must hold
  // 0.
  EXPECT_EQ(count("conditions", "SourceTypeOrReferenceId = -7 AND ConditionTypeOrReference = -12 AND SourceEntry = 0"
                                " AND ConditionValue1 = 0 AND Comment = 'note'"),
            "1");
  drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  // The log name shows five numbers followed by the comment, although a full condition key has ten
  // parts.
  EXPECT_EQ(recorder.entries[0].entityName, "条件 -7/0/0/0/0 - note");

  // A fixture row: NULL comment kept, a changed value moves the key.
  const auto key = conditions->getBriefConditions({}, 1).at(5).key();
  ConditionDetailViewModel vm(conditions, bus);
  ASSERT_EQ(settle(vm.initSignals(key)), "");
  const std::string fixture = checksum("conditions");
  // Nothing was edited, so every column must come back as it was, the NULL comment included.
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(checksum("conditions"), fixture);
  // Condition value 1 is part of the key, so editing it moves the row. Adding 100000 has to land
  // on a key that no other row holds.
  vm.conditionValueController(1).init(key.conditionValue1 + 100000);
  ASSERT_EQ(settle(vm.persist()), "");
  ConditionKey moved = key;
  moved.conditionValue1 += 100000;
  EXPECT_EQ(vm.storedKey.value(), moved);
  // Both lookups are needed: the old key is gone and the new one exists, so the row moved and was
  // not duplicated.
  EXPECT_FALSE(conditions->getCondition(key).has_value());
  EXPECT_TRUE(conditions->getCondition(moved).has_value());
}

// Rows whose types the editor's tables do not name: shown by their number,
// kept, and saved unchanged; a type changed to another unknown one is refused
// by field and value.
TEST_F(ScriptingViewModelDbTest, TypesBeyondTheTablesAreShownKeptAndSavedUnchanged) {
  exec("INSERT INTO " + table("conditions") +
       " (SourceTypeOrReferenceId, SourceGroup, SourceEntry, SourceId, ElseGroup, ConditionTypeOrReference, "
       "ConditionTarget, ConditionValue1, ConditionValue2, ConditionValue3, NegativeCondition, ErrorType, ErrorTextId, "
       "ScriptName, Comment) VALUES (25, 1, 2, 0, 0, 41, 0, 3, 0, 0, 0, 0, 0, '', 'unknown types')");
  // The braces zero every part, so only the nonzero columns of the inserted row need setting. The
  // lookup takes the whole key, and a part that differs would miss the row.
  ConditionKey key{};
  key.sourceTypeOrReferenceId = 25;
  key.sourceGroup = 1;
  key.sourceEntry = 2;
  key.conditionTypeOrReference = 41;
  key.conditionValue1 = 3;
  ConditionDetailViewModel vm(conditions, bus);
  ASSERT_EQ(settle(vm.initSignals(key)), "");
  EXPECT_EQ(vm.sourceType.value(), 25);
  EXPECT_EQ(vm.conditionType.value(), 41);
  const std::string before = checksum("conditions");
  // Source type 25 is refused for a new condition in the test above. Here it is the stored value
  // and was not changed, so the save goes through.
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(checksum("conditions"), before);
  vm.form().stringController("comment").editingController().setText(QStringLiteral("still unknown"));
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(count("conditions", "SourceTypeOrReferenceId = 25 AND ConditionTypeOrReference = 41 AND Comment = 'still unknown'"),
            "1");
  // Taken after the comment edit, so the refused save below is compared with the row as last
  // saved.
  const std::string edited = checksum("conditions");
  vm.conditionTypeController().init(50);  // 42 is a known type (stand state); 50 is not
  EXPECT_NE(settle(vm.persist()), "");
  EXPECT_EQ(vm.error.value(),
            QStringLiteral("「条件类型」的值 50 不是当前核心加载的条件类型，请从列表中选择"));
  EXPECT_EQ(checksum("conditions"), edited);

  // The same rule for smart scripts: 250 in all three type columns must load as 250 and be written
  // back unchanged.
  exec("INSERT INTO " + table("smart_scripts") +
       " (entryorguid, source_type, id, link, event_type, action_type, target_type, comment) VALUES "
       "(424242, 0, 0, 0, 250, 250, 250, 'beyond the tables')");
  SmartScriptDetailViewModel script(scripts, bus);
  ASSERT_EQ(settle(script.initSignals(SmartScriptKey{.entryOrGuid = 424242, .sourceType = 0, .id = 0, .link = 0})), "");
  EXPECT_EQ(script.eventType.value(), 250);
  EXPECT_EQ(script.actionType.value(), 250);
  EXPECT_EQ(script.targetType.value(), 250);
  const std::string scriptsBefore = checksum("smart_scripts");
  ASSERT_EQ(settle(script.persist()), "");
  EXPECT_EQ(checksum("smart_scripts"), scriptsBefore);
}

// No save happens here; only the kinds of editor and the kept values are checked as the types
// change.
TEST_F(ScriptingViewModelDbTest, ConditionEditorsFollowTheSourceAndConditionTypes) {
  ConditionDetailViewModel vm(conditions, bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  vm.sourceTypeController().init(22);
  EXPECT_EQ(vm.sourceIdController().editor(), IntegerFieldEditor::select);
  vm.sourceTypeController().init(30);
  EXPECT_EQ(vm.sourceGroupController().editor(), IntegerFieldEditor::select);
  // Going from source type 22 to 30 turns the source ID from a select back into a number, while
  // the source group becomes the select.
  EXPECT_EQ(vm.sourceIdController().editor(), IntegerFieldEditor::number);
  vm.conditionTypeController().init(31);
  vm.conditionValueController(1).init(3);
  EXPECT_EQ(vm.conditionValue1.value(), 3);
  EXPECT_EQ(vm.conditionValueController(2).editor(), IntegerFieldEditor::reference);
  vm.conditionValueController(2).init(77);
  vm.conditionTypeController().init(42);
  EXPECT_EQ(vm.conditionValueController(2).editor(), IntegerFieldEditor::select);
  // 77 was entered through the reference editor and is returned unchanged by the select.
  EXPECT_EQ(vm.conditionValueController(2).collect(), 77);
  vm.conditionModeController().init(ConditionDetailViewModel::kTemplateMode);
  EXPECT_EQ(vm.conditionValueController(1).editor(), IntegerFieldEditor::number);
  // Type 42 is still set in its controller, but template mode overrides it with -1, so the value
  // editors fall back to plain numbers.
  EXPECT_EQ(vm.effectiveConditionType(), -1);
}

// The two failures are reported differently: a bad filter only through the error property, a
// failed copy through both its future and the error property.
TEST_F(ScriptingViewModelDbTest, ConditionListRefusesANonNumberFilterAndAVanishedCopy) {
  ConditionListViewModel list(conditions, bus);
  ASSERT_EQ(settle(list.initSignals()), "");
  EXPECT_EQ(list.total.value(), 50);
  list.sourceTypeOrReferenceIdController().init(QStringLiteral("abc"));
  // The future succeeds although the filter was refused, so a caller has to look at the error
  // property to notice.
  ASSERT_EQ(settle(list.search()), "");
  ASSERT_TRUE(list.error.value().has_value());
  EXPECT_TRUE(list.error.value()->contains(QStringLiteral("SourceTypeOrReferenceId")));
  EXPECT_EQ(list.total.value(), 50);  // the previous rows stay
  ConditionKey gone{1, 0, 0, 0, 0, 0, 0, 0, 0, 4242};
  // The future carries the technical text, while the error property holds the message meant for
  // the user.
  EXPECT_EQ(settle(list.copy(gone)), "record not found");
  EXPECT_EQ(list.error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
}

}  // namespace
