// The write-path families of the editor, for the tests over writes of
// unknown outcome: each family's set-up, the write, the user's next try,
// the rows that tell what landed, and the activity entries and notices the
// decision gives. Shared by the lost-answer tests (the driver hook) and the
// held-server tests (the loopback relay), so both play the same table.
#pragma once

#include <gtest/gtest.h>

#include <QFuture>
#include <QObject>
#include <QProperty>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "support/relayed_config.hpp"
#include "app_quest_editor/quest_db.hpp"
#include "app_text_editor/text_editor_db.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "use_case/text/destroy_npc_text_use_case.hpp"
#include "use_case/text/save_npc_text_use_case.hpp"
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"
#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"
#include "view_model/text/npc_text_linked_detail_view_model.hpp"

namespace zelk::test {

inline std::vector<std::string> writePathTables() {
  std::vector<std::string> tables = kQuestTables;
  for (const char* t : {"creature_questitem", "item_template", "item_template_locale", "pickpocketing_loot_template"}) {
    tables.emplace_back(t);
  }
  for (const auto& t : kTextTables) tables.push_back(t);
  return tables;
}

// A fixture over the tables every family writes; a subclass connects the editor.
class WritePathDbTest : public EditorDbTest {
 protected:
  WritePathDbTest() : EditorDbTest(writePathTables()) {}
  // The bus and the locale switch, as the editor registers them; each case
  // copies the tables and connects itself.
  void SetUp() override {
    ensureCoreApplication();
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(locale_);
  }

 public:
  std::shared_ptr<EventBus> events() const { return bus; }
  // The NPC text tab's use cases, whose own entries go to the bus as the app's do.
  std::shared_ptr<NpcTextTabServices> npcTextServices() const {
    auto texts = std::make_shared<NpcTextRepository>();
    auto locales = std::make_shared<NpcTextLocaleRepository>();
    ActivityRecord record = [events = bus](const ActivityLogEntity& e) { events->fire(EntityWrittenEvent(e)); };
    return std::make_shared<NpcTextTabServices>(NpcTextTabServices{
        .texts = texts,
        .save = std::make_shared<SaveNpcTextUseCase>(texts, locales, record),
        .destroy = std::make_shared<DestroyNpcTextUseCase>(std::make_shared<DatabaseTransaction>(), texts, locales,
                                                           record)});
  }
  ActivityRecorder& activityRecorder() { return recorder; }
  // The view model of the family under test.
  std::shared_ptr<QObject> vm;
  std::string next;  // the key a new record lands under
};

// The write paths over a connection whose next COMMIT answer is lost once
// armed, with write receipts as the editor's start-up sets them up.
class LostAnswerDbTest : public WritePathDbTest {
 protected:
  void TearDown() override {
    disconnectEditor();
    scratch_.reset();
  }

  // A fresh copy of the fixture's rows and a connection to it.
  void startCase() {
    copyTables();
    connect();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  void connect() {
    driver = std::make_shared<LostCommitDriver>(editorConfig(scratch_->name()));
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
  }
  std::shared_ptr<LostCommitDriver> driver;
};

// The write paths reached through a loopback relay in front of the shared
// test server (the server itself never stops), which holds or cuts the
// stream at a chosen command, with write receipts as the editor's start-up
// sets them up. A subclass adds what it watches.
class RelayedWritePathDbTest : public WritePathDbTest {
 protected:
  void TearDown() override {
    if (relay) relay->resume();
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }
  // A fresh copy of the fixture's rows, reached through a new relay under the
  // editor's own limits; `prepare` runs first on a direct connection to the
  // same database (a schema's migrations), so nothing of its set-up passes the
  // relay.
  void startCase(const std::function<void()>& prepare = {}) {
    Database::instance().disconnect();
    copyTables();
    if (prepare) {
      Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
      prepare();
      Database::instance().disconnect();
    }
    quib::MysqlConfig config = editorConfig(scratch_->name());
    if (statementLimit) config.commandTimeout = *statementLimit;
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(throughRelay(config, relay, heldAnswer)),
                                 nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  std::unique_ptr<TcpRelay> relay;
  // A held answer ends at once (its client loses the link, as at the end of
  // its limit); a test of the limit itself lets it wait that limit out.
  HeldAnswer heldAnswer = HeldAnswer::ends;
  // A test that waits out many held statements' limits may shorten them; its
  // set-up then runs under that limit too, so keep it well above a loaded
  // machine's read of one record.
  std::optional<std::chrono::milliseconds> statementLimit;
};

// One write path: its set-up, the write whose answer is lost, the user's next
// try, the rows that tell what landed, and the log lines of the write and of
// the try ("module action"). After each, the try leaves what one write would
// have left; a copy or delete tried again after it landed writes and logs
// nothing and says what the write did.
struct Family {
  const char* name;
  const char* verb;
  std::function<void(WritePathDbTest&)> setUp;
  std::function<QFuture<void>(WritePathDbTest&)> write;
  std::function<QFuture<void>(WritePathDbTest&)> retry;
  std::function<std::vector<std::string>(WritePathDbTest&)> rows;
  std::function<QProperty<std::optional<QString>>&(WritePathDbTest&)> errorLine;
  std::vector<std::string> before, landed, afterRetry;
  const char* log;       // the write's entry
  const char* retryLog;  // the try's entry after the write landed; none: the try logs nothing
  std::string landedNotice;
  // What the try told the user (none: a save, whose dialog says "保存成功"), after
  // the write landed and after it did not.
  std::function<std::string(WritePathDbTest&)> told = nullptr;
  std::string toldLanded = {}, toldWritten = {};
};

template <class VM>
VM& the(WritePathDbTest& t) {
  return *std::static_pointer_cast<VM>(t.vm);
}

// What a list or tab's copy or delete told: "已复制（编号 N）" / "已删除" for the
// one that had landed, else its own toast; as the pages say it.
template <class VM>
std::string toldByCopy(WritePathDbTest& t) {
  const VM& vm = the<VM>(t);
  if (vm.lastWriteLanded()) return writeLandedText("复制", vm.lastCopiedTo());
  return "复制成功" + (vm.lastCopiedTo() ? "（编号 " + *vm.lastCopiedTo() + "）" : std::string());
}
template <class VM>
std::string toldByDelete(WritePathDbTest& t) {
  return the<VM>(t).lastWriteLanded() ? writeLandedText("删除") : "删除成功";
}

inline std::vector<std::string> activityActions(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    const auto second = line.find(' ', line.find(' ') + 1);
    out.push_back(line.substr(0, second));
  }
  return out;
}

inline std::vector<Family> families() {
  using Detail = QuestTemplateDetailViewModel;
  using Starters = CreatureQuestStarterLinkedListViewModel;
  using Items = CreatureQuestItemLinkedListViewModel;
  using Reward = QuestOfferRewardLinkedDetailViewModel;
  using List = QuestTemplateListViewModel;
  using NpcText = NpcTextLinkedDetailViewModel;
  const auto quest = [](WritePathDbTest& t) {
    return t.rows("quest_template", "ID, MinLevel", "ID >= " + t.next);
  };
  // A new quest typed in the main form, minimum level 3.
  const auto newQuest = [](WritePathDbTest& t) {
    t.next = t.scalar("SELECT MAX(ID) + 1 FROM " + t.table("quest_template"));
    auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
    EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "");
    vm->logTitleController().init(QStringLiteral("新任务"));
    vm->form().intController("minLevel").init(3);
    t.vm = vm;
  };
  // A new quest item row of creature 3 in its dialog (Idx 2, the next free one), item 25.
  const auto newItemRow = [](WritePathDbTest& t) {
    t.next = "2";
    auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
    EXPECT_EQ(settle(vm->setLinkKey(3)), "");
    EXPECT_EQ(settle(vm->create()), "");
    EXPECT_EQ(vm->idxController().collect(), 2);
    vm->itemIdController().init(25);
    t.vm = vm;
  };
  const auto itemRows = [](WritePathDbTest& t) {
    return t.rows("creature_questitem", "Idx, ItemId", "CreatureEntry = 3");
  };
  return {
      {.name = "main form, new record",
       .verb = "保存",
       .setUp = newQuest,
       .write = [](WritePathDbTest& t) { return the<Detail>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<Detail>(t).form().intController("minLevel").init(7);
             return the<Detail>(t).persist();
           },
       .rows = quest,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Detail>(t).error; },
       .before = {},
       .landed = {"<next>|3"},
       .afterRetry = {"<next>|7"},
       .log = "quest_template create",
       .retryLog = "quest_template update",
       .landedNotice = "已保存（编号 <next>）"},
      {.name = "main form, new record, saved again unchanged",
       .verb = "保存",
       .setUp = newQuest,
       .write = [](WritePathDbTest& t) { return the<Detail>(t).persist(); },
       .retry = [](WritePathDbTest& t) { return the<Detail>(t).persist(); },
       .rows = quest,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Detail>(t).error; },
       .before = {},
       .landed = {"<next>|3"},
       .afterRetry = {"<next>|3"},
       .log = "quest_template create",
       .retryLog = nullptr,
       .landedNotice = "已保存（编号 <next>）"},
      {.name = "main form, new record under a taken key",
       .verb = "保存",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = t.scalar("SELECT MAX(ID) + 1 FROM " + t.table("quest_template"));
             auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "");
             vm->logTitleController().init(QStringLiteral("新任务"));
             vm->idController().init(1);  // taken: the store moves it to the next free ID
             vm->form().intController("minLevel").init(3);
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Detail>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<Detail>(t).form().intController("minLevel").init(7);
             return the<Detail>(t).persist();
           },
       .rows =
           [](WritePathDbTest& t) {
             auto rows = t.rows("quest_template", "ID, MinLevel", "ID = 1");
             for (auto& row : t.rows("quest_template", "ID, MinLevel", "ID >= " + t.next)) rows.push_back(row);
             return rows;
           },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Detail>(t).error; },
       .before = {"1|<minLevel>"},
       .landed = {"1|<minLevel>", "<next>|3"},
       .afterRetry = {"1|<minLevel>", "<next>|7"},
       .log = "quest_template create",
       .retryLog = "quest_template update",
       .landedNotice = "已保存（编号 <next>）"},
      {.name = "main form, update",
       .verb = "保存",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals(1)), "");
             vm->form().intController("minLevel").init(55);
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Detail>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<Detail>(t).form().intController("minLevel").init(56);
             return the<Detail>(t).persist();
           },
       .rows = [](WritePathDbTest& t) { return t.rows("quest_template", "ID, MinLevel", "ID = 1"); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Detail>(t).error; },
       .before = {"1|<minLevel>"},
       .landed = {"1|55"},
       .afterRetry = {"1|56"},
       .log = "quest_template update",
       .retryLog = "quest_template update",
       .landedNotice = "已保存"},
      {.name = "row dialog, given key",
       .verb = "保存",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<Starters>(std::make_shared<CreatureQuestStarterRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(1)), "");
             EXPECT_EQ(settle(vm->create()), "");
             vm->idController().init(424242);
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Starters>(t).persist(); },
       .retry = [](WritePathDbTest& t) { return the<Starters>(t).persist(); },
       .rows = [](WritePathDbTest& t) { return t.rows("creature_queststarter", "id, quest", "id = 424242"); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Starters>(t).error; },
       .before = {},
       .landed = {"424242|1"},
       .afterRetry = {"424242|1"},
       .log = "creature_queststarter create",
       .retryLog = nullptr,  // saved again unchanged: nothing to write or log
       .landedNotice = "已保存"},
      {.name = "row dialog, next free number",
       .verb = "保存",
       .setUp = newItemRow,
       .write = [](WritePathDbTest& t) { return the<Items>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<Items>(t).itemIdController().init(17);
             return the<Items>(t).persist();
           },
       .rows = itemRows,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Items>(t).error; },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884", "1|1129", "2|25"},
       .afterRetry = {"0|884", "1|1129", "2|17"},
       .log = "creature_questitem create",
       .retryLog = "creature_questitem update",
       .landedNotice = "已保存"},  // the dialog showed Idx 2 already,
      // The same dialog saved again, nothing changed: the row that landed under
      // the next free number is the one saved, and nothing is written again.
      {.name = "row dialog, next free number, saved again unchanged",
       .verb = "保存",
       .setUp = newItemRow,
       .write = [](WritePathDbTest& t) { return the<Items>(t).persist(); },
       .retry = [](WritePathDbTest& t) { return the<Items>(t).persist(); },
       .rows = itemRows,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Items>(t).error; },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884", "1|1129", "2|25"},
       .afterRetry = {"0|884", "1|1129", "2|25"},
       .log = "creature_questitem create",
       .retryLog = nullptr,
       .landedNotice = "已保存"},
      // The dialog closed meanwhile: "新增" again is the try, and opens what landed.
      {.name = "row dialog, next free number, opened again",
       .verb = "保存",
       .setUp = newItemRow,
       .write = [](WritePathDbTest& t) { return the<Items>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             Items& vm = the<Items>(t);
             EXPECT_EQ(settle(vm.create()), "");
             // What landed, or what was typed: never a blank form under the next index.
             EXPECT_EQ(vm.idxController().collect(), 2);
             EXPECT_EQ(vm.itemIdController().collect(), 25);
             vm.itemIdController().init(17);
             return vm.persist();
           },
       .rows = itemRows,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Items>(t).error; },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884", "1|1129", "2|25"},
       .afterRetry = {"0|884", "1|1129", "2|17"},
       .log = "creature_questitem create",
       .retryLog = "creature_questitem update",
       .landedNotice = "已保存"},
      {.name = "tab copy",
       .verb = "复制",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "2";
             auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(3)), "");
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Items>(t).copy({.creatureEntry = 3, .idx = 0}); },
       .retry = [](WritePathDbTest& t) { return the<Items>(t).copy({.creatureEntry = 3, .idx = 0}); },
       .rows = itemRows,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Items>(t).error; },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884", "1|1129", "2|884"},
       .afterRetry = {"0|884", "1|1129", "2|884"},
       .log = "creature_questitem copy",
       .retryLog = nullptr,
       .landedNotice = "已复制（编号 2）",
       .told = toldByCopy<Items>,
       .toldLanded = "已复制（编号 2）",
       .toldWritten = "复制成功（编号 2）"},
      {.name = "tab delete",
       .verb = "删除",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(3)), "");
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Items>(t).destroy({.creatureEntry = 3, .idx = 1}); },
       .retry = [](WritePathDbTest& t) { return the<Items>(t).destroy({.creatureEntry = 3, .idx = 1}); },
       .rows = itemRows,
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Items>(t).error; },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884"},
       .afterRetry = {"0|884"},
       .log = "creature_questitem delete",
       .retryLog = nullptr,
       .landedNotice = "已删除",
       .told = toldByDelete<Items>,
       .toldLanded = "已删除",
       .toldWritten = "删除成功"},
      // A transactional table: a MyISAM one (quest_template_addon) keeps a row its
      // rolled-back transaction wrote, which no receipt can tell.
      {.name = "one-row tab",
       .verb = "保存",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "9999";
             auto vm = std::make_shared<Reward>(std::make_shared<QuestOfferRewardRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(9999)), "");
             EXPECT_EQ(vm->storedKey.value(), std::nullopt);
             vm->form().intController("emote1").init(30);
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<Reward>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<Reward>(t).form().intController("emote1").init(31);
             return the<Reward>(t).persist();
           },
       .rows = [](WritePathDbTest& t) { return t.rows("quest_offer_reward", "ID, Emote1", "ID = 9999"); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<Reward>(t).error; },
       .before = {},
       .landed = {"9999|30"},
       .afterRetry = {"9999|31"},
       .log = "quest_offer_reward create",
       .retryLog = "quest_offer_reward update",
       .landedNotice = "已保存（编号 9999）"},
      {.name = "text use case (NPC text)",
       .verb = "保存",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "987654";
             auto vm = std::make_shared<NpcTextLinkedDetailViewModel>(t.npcTextServices(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(987654)), "");
             EXPECT_FALSE(vm->storedKey.value());
             vm->form().stringController("text00").init(QStringLiteral("你好"));
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<NpcText>(t).persist(); },
       .retry =
           [](WritePathDbTest& t) {
             the<NpcText>(t).form().stringController("text00").init(QStringLiteral("再见"));
             return the<NpcText>(t).persist();
           },
       .rows = [](WritePathDbTest& t) { return t.rows("npc_text", "ID, text0_0", "ID = 987654"); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<NpcText>(t).error; },
       .before = {},
       .landed = {"987654|你好"},
       .afterRetry = {"987654|再见"},
       .log = "npc_text create",
       .retryLog = "npc_text update",
       .landedNotice = "已保存（编号 987654）"},
      {.name = "list copy",
       .verb = "复制",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = t.scalar("SELECT MAX(ID) + 1 FROM " + t.table("quest_template"));
             auto vm = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals()), "");
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<List>(t).copy(1); },
       .retry = [](WritePathDbTest& t) { return the<List>(t).copy(1); },
       .rows = [](WritePathDbTest& t) { return t.rows("quest_template", "ID", "ID >= " + t.next); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<List>(t).error; },
       .before = {},
       .landed = {"<next>"},
       .afterRetry = {"<next>"},
       .log = "quest_template copy",
       .retryLog = nullptr,
       .landedNotice = "已复制（编号 <next>）",
       .told = toldByCopy<List>,
       .toldLanded = "已复制（编号 <next>）",
       .toldWritten = "复制成功（编号 <next>）"},
      {.name = "list delete",
       .verb = "删除",
       .setUp =
           [](WritePathDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals()), "");
             t.vm = vm;
           },
       .write = [](WritePathDbTest& t) { return the<List>(t).destroy(1); },
       .retry = [](WritePathDbTest& t) { return the<List>(t).destroy(1); },
       .rows = [](WritePathDbTest& t) { return t.rows("quest_template", "ID", "ID = 1"); },
       .errorLine = [](WritePathDbTest& t) -> auto& { return the<List>(t).error; },
       .before = {"1"},
       .landed = {},
       .afterRetry = {},
       .log = "quest_template delete",
       .retryLog = nullptr,
       .landedNotice = "已删除",
       .told = toldByDelete<List>,
       .toldLanded = "已删除",
       .toldWritten = "删除成功"},
  };
}

// A new row of creature 3's pickpocketing loot (loot id 3), item 25, in its
// dialog: a table that cannot roll back, written by one autocommitted INSERT.
inline Family pickpocketLootStore() {
  using Loot = PickpocketingLootTemplateLinkedListViewModel;
  return {.name = "tab row dialog, table that cannot roll back",
          .verb = "保存",
          .setUp =
              [](WritePathDbTest& t) {
                t.next = "25";
                auto vm = std::make_shared<Loot>(std::make_shared<PickpocketingLootTemplateRepository>(), t.events());
                EXPECT_EQ(settle(vm->setLinkKey(3)), "");
                EXPECT_EQ(settle(vm->create()), "");
                vm->itemController().init(25);
                t.vm = vm;
              },
          .write = [](WritePathDbTest& t) { return the<Loot>(t).persist(); },
          .retry =
              [](WritePathDbTest& t) {
                the<Loot>(t).chanceController().init(50);
                return the<Loot>(t).persist();
              },
          .rows = [](WritePathDbTest& t) { return t.rows("pickpocketing_loot_template", "Item, Chance", "Entry = 3 AND Item = 25"); },
          .errorLine = [](WritePathDbTest& t) -> auto& { return the<Loot>(t).error; },
          .before = {},
          .landed = {"25|100"},
          .afterRetry = {"25|50"},
          .log = "pickpocketing_loot_template create",
          .retryLog = "pickpocketing_loot_template update",
          .landedNotice = "已保存"};
}

inline std::string filled(std::string text, const std::string& next, const std::string& minLevel) {
  using Hole = std::pair<std::string, std::string>;
  for (const auto& [hole, value] : {Hole{"<next>", next}, Hole{"<minLevel>", minLevel}}) {
    for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole)) text.replace(at, hole.size(), value);
  }
  return text;
}

inline std::vector<std::string> filled(std::vector<std::string> lines, const std::string& next, const std::string& minLevel) {
  for (auto& line : lines) line = filled(line, next, minLevel);
  return lines;
}

inline std::string notLandedNotice(const std::string& verb) {
  return verb == "删除" ? "删除没有执行，记录仍在，可以重试" : verb + "没有写入，可以重试";
}

// Every value a view model's error line takes from now on. The form's own
// watch may decide the outcome and change the line before the write's caller
// looks, so what the write showed is kept, not read afterwards.
class LineHistory {
 public:
  explicit LineHistory(QProperty<std::optional<QString>>& line)
      : notifier_(line.addNotifier([this, &line] { values.push_back(line.value()); })) {}
  LineHistory(const LineHistory&) = delete;
  LineHistory& operator=(const LineHistory&) = delete;
  std::vector<std::optional<QString>> values;

 private:
  QPropertyNotifier notifier_;
};

// The write's own failure and the line it showed say that its outcome is not
// yet known, and no line the write or its decision shows says "失败".
inline void expectNotYetKnown(const Family& family, const std::string& failure, const LineHistory& shown) {
  const std::string unknown = std::string(family.verb) + "结果未知：";
  EXPECT_EQ(failure.rfind(unknown, 0), 0u) << failure;
  std::string first;
  for (const auto& value : shown.values) {
    if (!value) continue;
    const std::string text = value->toStdString();
    if (first.empty()) first = text;
    EXPECT_EQ(text.find("失败"), std::string::npos) << text;
  }
  EXPECT_EQ(first.rfind(unknown, 0), 0u) << first;
}

// After the user's next try: the rows one write would have left, the try's
// own entry (none for a copy or delete that had landed) after `log`, and
// what the try told.
inline void expectTriedOnce(WritePathDbTest& t, const Family& family, bool landed, std::vector<std::string> log,
                            const std::string& minLevel) {
  EXPECT_EQ(family.rows(t), filled(family.afterRetry, t.next, minLevel));
  if (!landed) log.push_back(family.log);
  if (landed && family.retryLog) log.push_back(family.retryLog);
  EXPECT_EQ(activityActions(t.activity()), log);
  if (family.told) {
    EXPECT_EQ(family.told(t), filled(landed ? family.toldLanded : family.toldWritten, t.next, minLevel));
  }
}

// The error line that said the outcome was being looked for says what became
// of the write: `decided` (not landed, given up) as told; landed: as told, or
// nothing once the rows that show it were read again.
inline void expectLineDecided(WritePathDbTest& t, const Family& family, const std::string& decided,
                              bool landed = false) {
  auto& line = family.errorLine(t);
  const QString told = QString::fromStdString(decided);
  ASSERT_TRUE(pumpUntil([&] { return line.value() == told || (landed && !line.value()); }, 30000))
      << line.value().value_or(QStringLiteral("(none)")).toStdString();
}

// Once decided: the one notice, the error line and the rows and the log of
// what landed; then the user's next try updates what landed or writes what
// did not.
inline void expectDecidedThenTriedAgain(WritePathDbTest& t, const Family& family, bool landed, int waitMs,
                                        const std::string& minLevel) {
  ASSERT_TRUE(pumpUntil([&] { return !t.activityRecorder().notices.empty(); }, waitMs));
  const std::string told = landed ? filled(family.landedNotice, t.next, minLevel) : notLandedNotice(family.verb);
  EXPECT_EQ(t.activityRecorder().notices, std::vector<std::string>{told});
  expectLineDecided(t, family, told, landed);
  EXPECT_EQ(family.rows(t), filled(landed ? family.landed : family.before, t.next, minLevel));
  std::vector<std::string> log = landed ? std::vector<std::string>{family.log} : std::vector<std::string>{};
  EXPECT_EQ(activityActions(t.activity()), log);
  ASSERT_EQ(settle(family.retry(t)), "");
  expectTriedOnce(t, family, landed, log, minLevel);
}


}  // namespace zelk::test
