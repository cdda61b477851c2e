// The scripting pages on the offscreen platform: the smart-script detail page
// with its parameter cells following the types, the condition detail page
// with its source cells, and the routes that build both editors' pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>

#include "app_scripting_editor/scripting_db.hpp"
#include "page/scripting/condition_pages.hpp"
#include "page/scripting/scripting_routes.hpp"
#include "page/scripting/smart_script_pages.hpp"
#include "page/scripting/typed_slot.hpp"
#include "router/route_pages.hpp"
#include "support/form_check.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_shad_select.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// SetUp copies the tables and connects the editor again for each test, so rows changed or saved by
// one test do not reach the next.
class ScriptingPagesDbTest : public test::ScriptingDbTest {};

// The label a typed cell shows.
QString labelOf(TypedSlot* slot) {
  // An absent slot, or content that is not a widget, ends in an empty label, so the comparison in
  // the test fails instead of a null pointer being followed.
  auto* item = slot ? qobject_cast<QWidget*>(slot->content()) : nullptr;
  if (!item) return {};
  if (auto* row = dynamic_cast<ZelkFormItem*>(item)) return row->labelText();
  // No meta-object of its own: found by type.
  for (auto* w : item->findChildren<QWidget*>()) {
    // Rows without a label are skipped and the first labelled one wins, which finds the form item
    // when the cell wraps it in other widgets.
    if (auto* row = dynamic_cast<ZelkFormItem*>(w); row && !row->labelText().isEmpty()) return row->labelText();
  }
  return {};
}

// Shows a page and runs the event loop until its view exists and loading has ended. On a timeout
// the test goes on and the result may be null, so callers assert the pointer before use. The fixed
// size gives the geometry checks a known width.
template <class Page>
auto* shownView(Page& page) {
  page.resize(1200, 900);
  page.show();
  EXPECT_TRUE(pumpUntil([&] { return page.view() && !page.viewModel().loading.value(); }));
  return page.view();
}

// Follows one line from the database through its type changes: the labels, the kind of editor and
// the kept values must agree after every switch.
TEST_F(ScriptingPagesDbTest, SmartScriptDetailShowsTheParameterEditorsOfTheLinesTypes) {
  // The row is changed before the page is built, since the page reads it while it loads. The 3 in
  // action_param2 is the value traced through the type change below.
  exec("UPDATE " + table("smart_scripts") +
       " SET action_type = 11, action_param2 = 3 WHERE entryorguid = 95 AND source_type = 0 AND id = 2 AND link = 0");
  SmartScriptDetailPage page(SmartScriptKey{95, 0, 2, 0});
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  // The end of loading does not prove that a row was found; the record is an optional and is
  // dereferenced at the end of this test.
  ASSERT_TRUE(pumpUntil([&] { return page.viewModel().record.value().has_value(); }));
  EXPECT_EQ(labelOf(view->slot("actionParam1")), QStringLiteral("法术 ID"));
  EXPECT_EQ(labelOf(view->slot("actionParam2")), QStringLiteral("施法标志"));
  EXPECT_EQ(labelOf(view->slot("targetParam1")), QStringLiteral("未使用"));
  // The flags cell shows the number, a space and more text after it, so only the start is
  // compared.
  EXPECT_TRUE(view->slot("actionParam2")->content()->findChild<QLineEdit*>()->text().startsWith(QStringLiteral("3 ")));
  // The comment takes its whole row; the typed cells of the sections below keep the columns above.
  QApplication::processEvents();
  // The items sit under different parents, so their positions are mapped to the view before edges
  // from separate sections can be compared.
  const auto cell = [&](QWidget* inside) {
    QWidget* item = test::formItemOf(inside);
    return item ? QRect(item->mapTo(view, QPoint(0, 0)), item->size()) : QRect();
  };
  // The comment must begin at the left edge of entryOrGuid and end at the right edge of link,
  // which is the full width of the key row.
  EXPECT_EQ(cell(view->form().control("comment")).left(), cell(view->form().control("entryOrGuid")).left());
  EXPECT_EQ(cell(view->form().control("comment")).right(), cell(view->form().control("link")).right());
  EXPECT_EQ(cell(view->form().control("eventChance")).left(), cell(view->form().control("id")).left());
  EXPECT_EQ(cell(view->form().control("actionType")).left(), cell(view->form().control("entryOrGuid")).left());
  EXPECT_EQ(cell(view->form().control("actionType")).width(), cell(view->form().control("entryOrGuid")).width());

  // Setting the controller is enough to swap the cell. The label changes from the flags to the
  // duration, and the stored 3 survives as a bare "3".
  page.viewModel().actionTypeController().init(1);  // TALK
  EXPECT_EQ(labelOf(view->slot("actionParam2")), QStringLiteral("持续时间"));
  // Looked up through the slot again after the switch, because the flags editor found earlier is
  // no longer the one on show.
  auto* number = view->slot("actionParam2")->content()->findChild<QLineEdit*>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->text(), QStringLiteral("3"));
  // The unused fourth target parameter is a read-only number.
  auto* unused = view->slot("targetParam4")->content()->findChild<QLineEdit*>();
  ASSERT_NE(unused, nullptr);
  EXPECT_TRUE(unused->isReadOnly());

  // Game objects do not offer event 0; it stays chosen.
  page.viewModel().sourceTypeController().init(1);
  auto* events = view->slot("eventType")->content()->findChild<ZelkShadSelect<qint64>*>();
  ASSERT_NE(events, nullptr);
  // findText gives -1 for a text that is not in the list, so "at least 0" means offered and "below
  // 0" means not offered.
  EXPECT_GE(events->findText(QStringLiteral("UPDATE_OOC")), 0);
  EXPECT_LT(events->findText(QStringLiteral("UPDATE_IC")), 0);
  // Changing the source must not change the event behind the user's back: the controller still
  // holds the record's value although the list has dropped it.
  EXPECT_EQ(page.viewModel().eventTypeController().collect(), page.viewModel().record.value()->eventType);
}

// Walks one new condition through several source types. The steps build on each other, since each
// init() changes the same view model and the slots are read again after it.
TEST_F(ScriptingPagesDbTest, ConditionDetailShowsTheSourceCellsOfTheChosenSource) {
  ConditionDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  auto& vm = page.viewModel();
  // Source 22 renames its three source cells and offers three targets, the count
  // conditionTargetOptions(22) gives.
  vm.sourceTypeController().init(22);
  EXPECT_EQ(labelOf(view->slot("sourceGroup")), QStringLiteral("SmartAI 事件"));
  EXPECT_EQ(labelOf(view->slot("sourceEntry")), QStringLiteral("SmartAI/GUID"));
  EXPECT_EQ(labelOf(view->slot("sourceId")), QStringLiteral("SmartAI类型"));
  auto* targets = view->slot("conditionTarget")->content()->findChild<ZelkShadSelect<qint64>*>();
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(targets->count(), 3);

  vm.sourceTypeController().init(30);
  // Under source 30 the group decides what the entry means: a game object for 1, a creature for 0.
  // The cells must follow the group as well as the source.
  vm.sourceGroupController().init(1);
  EXPECT_EQ(labelOf(view->slot("sourceEntry")), QStringLiteral("游戏对象"));
  EXPECT_EQ(labelOf(view->slot("sourceId")), QStringLiteral("生成 GUID"));
  vm.sourceGroupController().init(0);
  EXPECT_EQ(labelOf(view->slot("sourceEntry")), QStringLiteral("生物 Entry"));

  vm.sourceTypeController().init(17);
  // The error text can be chosen only once the error type is 172; until then the select is present
  // but disabled.
  auto* custom = view->slot("errorTextId")->content()->findChild<ZelkShadSelect<qint64>*>();
  ASSERT_NE(custom, nullptr);
  EXPECT_FALSE(custom->isEnabled());
  vm.errorTypeController().init(172);
  // Fetched anew after the error type changed, as the slot may hold another widget by then.
  custom = view->slot("errorTextId")->content()->findChild<ZelkShadSelect<qint64>*>();
  EXPECT_TRUE(custom->isEnabled());

  vm.conditionTypeController().init(15);
  EXPECT_EQ(labelOf(view->slot("conditionValue1")), QStringLiteral("职业掩码"));
  // In template mode the condition is a reference number, so the kind cell turns into that number
  // and the mask label of type 15 gives way to an unused value.
  vm.conditionModeController().init(ConditionDetailViewModel::kTemplateMode);
  EXPECT_EQ(labelOf(view->slot("conditionKind")), QStringLiteral("引用条件 ID"));
  EXPECT_EQ(labelOf(view->slot("conditionValue1")), QStringLiteral("未使用"));
}

// The modes, types and reference numbers of the condition form count as its unsaved changes (set back,
// none); an emptied reference number is refused by its label and marked.
TEST_F(ScriptingPagesDbTest, ConditionModesAndTypesAreTrackedAndAnEmptiedReferenceIsRefused) {
  ConditionDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  auto& vm = page.viewModel();
  EXPECT_FALSE(hasUnsavedChanges(&page));
  // The starting value is remembered so that setting it back restores exactly what the page opened
  // with; the form must then count as unchanged, not merely as edited twice.
  const qint64 source = vm.sourceTypeController().collect();
  vm.sourceTypeController().init(17);
  EXPECT_TRUE(hasUnsavedChanges(&page));
  vm.sourceTypeController().init(source);
  EXPECT_FALSE(hasUnsavedChanges(&page));
  vm.conditionModeController().init(ConditionDetailViewModel::kTemplateMode);
  EXPECT_TRUE(hasUnsavedChanges(&page));
  vm.conditionModeController().init(ConditionDetailViewModel::kNormalMode);
  EXPECT_FALSE(hasUnsavedChanges(&page));

  // The checksum covers the whole table, so an equal value after the refusal shows that no row was
  // written.
  const std::string before = checksum("conditions");
  // In template mode the source cell holds a number input in place of the select, hence the lookup
  // by ZelkNumberInput.
  vm.sourceModeController().init(ConditionDetailViewModel::kTemplateMode);
  auto* reference = view->slot("sourceKind")->content()->findChild<ZelkNumberInput*>();
  ASSERT_NE(reference, nullptr);
  // insert() replaces the selected text, so the field holds exactly 7 before it is emptied.
  reference->selectAll();
  reference->insert(QStringLiteral("7"));
  EXPECT_TRUE(hasUnsavedChanges(&page));
  reference->selectAll();
  reference->del();
  QTest::mouseClick(view->saveButton(), Qt::LeftButton);
  const QString refused = QStringLiteral("「引用模板 ID」不能为空，请检查后重试");
  // The refusal shows up as a message on the page, so the test waits for it before it compares the
  // table and looks for the mark.
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(refused); }));
  EXPECT_EQ(checksum("conditions"), before);
  auto* mark = page.findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), reference);
}

// The text a number input of the form holds, typed as the user types it.
void typeInto(QWidget* control, const QString& text) {
  // The ASSERT below leaves only this helper, not the test that called it. It also needs a void
  // return type.
  auto* input = qobject_cast<QLineEdit*>(control);
  ASSERT_NE(input, nullptr);
  input->selectAll();
  input->del();
  input->insert(text);
}

// A new line holds action 0, NONE: named in the form and in the list, like every other select of the form.
TEST_F(ScriptingPagesDbTest, ANewLinesActionZeroShowsByItsNameInTheFormAndTheList) {
  SmartScriptDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  // The pointer is kept for the whole test: this select belongs to the form and not to a slot, so
  // its text can be read after each change of the type.
  auto* actions = dynamic_cast<ZelkShadSelect<qint64>*>(view->form().control("actionType"));
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(page.viewModel().actionTypeController().collect(), 0);
  EXPECT_EQ(actions->currentText(), QStringLiteral("NONE"));
  // Catches any other select of a new line whose default is missing from its list, not just the
  // action's.
  for (auto* select : view->findChildren<ZelkShadSelect<qint64>*>()) {
    EXPECT_FALSE(select->currentText().startsWith(QStringLiteral("未知 ("))) << select->currentText().toStdString();
  }
  page.viewModel().actionTypeController().init(1);
  EXPECT_EQ(actions->currentText(), QStringLiteral("TALK"));
  // A number outside the list is kept and shown as unknown; it is not replaced by a listed action.
  page.viewModel().actionTypeController().init(16);
  EXPECT_EQ(actions->currentText(), QStringLiteral("未知 (16)"));

  // The columns are copied into a variable so that the iterator found below stays valid. The
  // column is found by its heading, so renaming that heading fails the assertion.
  const auto columns = SmartScriptListPage::declaration().columns;
  const auto action = std::find_if(columns.begin(), columns.end(),
                                   [](const auto& c) { return c.label == QStringLiteral("动作类型"); });
  ASSERT_NE(action, columns.end());
  // The builder is called on a row made by hand, which tests the list's text without loading the
  // list page.
  BriefSmartScriptEntity row;
  row.actionType = 0;
  EXPECT_EQ(action->builder(row).text, QStringLiteral("NONE"));
  row.actionType = 1;
  EXPECT_EQ(action->builder(row).text, QStringLiteral("TALK"));
}

TEST_F(ScriptingPagesDbTest, ANewConditionsZeroTypesShowAsNone) {
  ConditionDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  // A new condition opens with selects in both kind slots; had it opened in template mode, a
  // number input would be there and the lookup would give null.
  for (const char* slotName : {"sourceKind", "conditionKind"}) {
    SCOPED_TRACE(slotName);
    auto* select = view->slot(slotName)->content()->findChild<ZelkShadSelect<qint64>*>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->currentText(), QStringLiteral("无"));
  }
  for (auto* select : view->findChildren<ZelkShadSelect<qint64>*>()) {
    EXPECT_FALSE(select->currentText().startsWith(QStringLiteral("未知 ("))) << select->currentText().toStdString();
  }
  page.viewModel().sourceTypeController().init(1);
  // The slot is asked again after each change of type, so a rebuilt cell is read and not a stale
  // one.
  EXPECT_EQ(view->slot("sourceKind")->content()->findChild<ZelkShadSelect<qint64>*>()->currentText(),
            QStringLiteral("生物掉落"));
  page.viewModel().sourceTypeController().init(25);
  EXPECT_EQ(view->slot("sourceKind")->content()->findChild<ZelkShadSelect<qint64>*>()->currentText(),
            QStringLiteral("未知 (25)"));
}

// 新增 on the conditions list opens these defaults; 保存 stores them as shown, 无 and 无.
TEST_F(ScriptingPagesDbTest, ANewConditionsDefaultsAreSavedThroughTheForm) {
  ConditionDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  auto* comment = qobject_cast<QLineEdit*>(view->form().control("comment"));
  ASSERT_NE(comment, nullptr);
  // The comment marks the row, so the query finds this one among other rows that may also hold
  // type 0.
  comment->insert(QStringLiteral("defaults of a new row"));
  const std::string where = "SourceTypeOrReferenceId = 0 AND ConditionTypeOrReference = 0 AND Comment = "
                            "'defaults of a new row'";
  // count() returns text, hence the quotes. Zero rows before and one after prove that this save
  // wrote the row.
  ASSERT_EQ(count("conditions", where), "0");
  QTest::mouseClick(view->saveButton(), Qt::LeftButton);
  // On a timeout the messages on show are printed, which tells a refusal from a save that did not
  // answer.
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(QStringLiteral("条件已保存")); }))
      << ZelkToaster::visibleMessages(&page).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(count("conditions", where), "1");
  EXPECT_EQ(page.findChild<RefusedFieldMark*>(), nullptr);
}

// The event's chance is a percentage: outside 0 to 100 it is refused by its label and marked, and nothing is
// written; 0 and 100 are stored.
TEST_F(ScriptingPagesDbTest, AnEventChanceOutsideZeroToHundredIsRefusedByItsLabel) {
  // 101 and -1 lie just outside the range, and 100 and 0 are its two ends, so an off-by-one in
  // either bound fails.
  const struct {
    const char* typed;
    bool stored;
  } cases[] = {{"150", false}, {"101", false}, {"-1", false}, {"100", true}, {"0", true}};
  // Raised before use in each round, giving 990401 to 990405. The two stored cases thus get
  // entries of their own, 990404 and 990405, and each finds id 1 free.
  std::int64_t entry = 990400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SmartScriptDetailPage page(std::nullopt);
    auto* view = shownView(page);
    ASSERT_NE(view, nullptr);
    auto& vm = page.viewModel();
    vm.entryOrGuidController().init(++entry);
    // The id for the new entry arrives later. Saving before it is there would store the line under
    // another id, and the query below looks for id 1.
    ASSERT_TRUE(pumpUntil([&] { return vm.idController().editingController().text() == QStringLiteral("1"); }));
    QWidget* chance = view->form().control("eventChance");
    typeInto(chance, QString::fromLatin1(c.typed));
    // Taken after the typing and right before the click, so the comparison covers the save alone.
    const std::string before = checksum("smart_scripts");
    QTest::mouseClick(view->saveButton(), Qt::LeftButton);
    if (!c.stored) {
      const QString refused = QStringLiteral("「触发几率」的值必须在 0 到 100 之间，请检查后重试");
      ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(refused); }));
      EXPECT_EQ(checksum("smart_scripts"), before);
      auto* mark = page.findChild<RefusedFieldMark*>();
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->control(), chance);
      // The typed text is left as it was, so the user can correct it; it is neither cleared nor
      // moved to the nearest bound.
      EXPECT_EQ(qobject_cast<QLineEdit*>(chance)->text(), QString::fromLatin1(c.typed)) << "the text stays";
    } else {
      ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(QStringLiteral("脚本数据已保存")); }));
      // Read back from the table by the full key, so the message alone does not count as success.
      // scalar() gives text, which compares directly with the typed string.
      EXPECT_EQ(scalar("SELECT event_chance FROM " + table("smart_scripts") + " WHERE entryorguid = " +
                       std::to_string(entry) + " AND source_type = 0 AND id = 1 AND link = 0"),
                c.typed);
    }
  }
}

// A line under a key another line holds names all four parts and marks each of them.
TEST_F(ScriptingPagesDbTest, ATakenFourPartKeyMarksAllItsFields) {
  // Builds the key 95, 0, 2, 0, which the fixture already holds, in a form for a new line.
  SmartScriptDetailPage page(std::nullopt);
  auto* view = shownView(page);
  ASSERT_NE(view, nullptr);
  auto& vm = page.viewModel();
  vm.entryOrGuidController().init(95);
  ASSERT_TRUE(pumpUntil([&] { return vm.idController().editingController().text() != QStringLiteral("0"); }));
  // The proposed id is written to the field when it arrives. Waiting for a proposal to finish
  // keeps a late one from overwriting the 2 typed next.
  QFuture<void> proposal = vm.proposeId();
  ASSERT_TRUE(pumpUntil([&] { return proposal.isFinished(); }));
  typeInto(view->form().control("id"), QStringLiteral("2"));
  typeInto(view->form().control("link"), QStringLiteral("0"));
  const std::string before = checksum("smart_scripts");
  QTest::mouseClick(view->saveButton(), Qt::LeftButton);
  const QString taken = QStringLiteral(
      "相同主键的记录已存在：「实体编号」、「源类型」、「ID」与「链接事件 ID」的这组值已被占用，请换一个值后重试");
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(taken); }))
      << ZelkToaster::visibleMessages(&page).join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(checksum("smart_scripts"), before);
  // The marks are gathered in a set because findChildren's order does not matter here; a missing
  // mark or one on a foreign field makes the sets differ.
  std::set<QWidget*> marked;
  for (auto* mark : page.findChildren<RefusedFieldMark*>()) marked.insert(mark->control());
  const std::set<QWidget*> key = {view->form().control("entryOrGuid"), view->form().control("sourceType"),
                                  view->form().control("id"), view->form().control("link")};
  EXPECT_EQ(marked, key);
  // A widget has the focus only while its window is active, and the offscreen platform may not
  // activate it, so the check is dropped in that case.
  EXPECT_TRUE(view->form().control("link")->hasFocus() || !page.isActiveWindow()) << "the last part has the focus";
}

// Checks that the key survives the trip into a route and back, and that the registered builders
// turn routes into pages.
TEST_F(ScriptingPagesDbTest, DetailRoutesCarryTheCompositeKeyAndBuildTheEditorsPages) {
  const SmartScriptKey key{95, 0, 2, 0};
  const auto args = SmartScriptDetailRouteArgs{.key = std::nullopt, .recordKey = key};
  EXPECT_EQ(args.toString(), QStringLiteral("SmartScriptDetailRouteArgs{key: null, scriptKey: SmartScriptKey(entryOrGuid: "
                                            "95, sourceType: 0, id: 2, link: 0)}"));
  // The key must return with all four parts. A route without arguments gives no key at all, which
  // is how a new line is opened.
  EXPECT_EQ(SmartScriptDetailRouteArgs::fromRoute(args.route()).recordKey, key);
  EXPECT_EQ(SmartScriptDetailRouteArgs::fromRoute(Route(RouteName::SmartScriptDetailRoute)).recordKey, std::nullopt);

  RoutePageBuilders builders;
  registerScriptingRoutes(builders);
  // The smart script detail route carries the key and the condition one carries nothing, so an
  // existing record and a new one are both built.
  for (const auto& route : {Route(RouteName::SmartScriptListRoute), args.route(), Route(RouteName::ConditionListRoute),
                            Route(RouteName::ConditionDetailRoute)}) {
    ASSERT_TRUE(builders.contains(route.name()));
    // Built without a parent, so the unique_ptr is the owner and deletes the page at the end of
    // the round.
    std::unique_ptr<QWidget> page(builders[route.name()](route, nullptr));
    ASSERT_NE(page, nullptr);
    if (auto* detail = dynamic_cast<SmartScriptDetailPage*>(page.get())) {
      EXPECT_EQ(detail->recordKey(), key);
    }
    // The condition stays false on purpose: the call just runs the event loop briefly, so work the
    // page started gets a chance to run before the page is deleted.
    pumpUntil([] { return false; }, 50);
  }
}

}  // namespace
