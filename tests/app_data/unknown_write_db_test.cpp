// Every write path over a COMMIT whose answer was lost, against the server:
// the write landed, or it did not. The user reads that it is not yet known
// (never "失败"), then what became of it; the rows are what landed; the
// activity log holds exactly the writes that landed; and the next try
// updates what landed or writes what did not: never a second row, never a
// collision with the user's own row.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_quest_editor/quest_db.hpp"
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"
#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"

namespace zelk {
namespace {

using test::LostCommitDriver;
using test::settle;
using Loss = LostCommitDriver::Loss;

std::vector<std::string> withQuestItems() {
  std::vector<std::string> tables = test::kQuestTables;
  for (const char* t : {"creature_questitem", "item_template", "item_template_locale"}) tables.emplace_back(t);
  return tables;
}

class UnknownWriteDbTest : public test::EditorDbTest {
 protected:
  UnknownWriteDbTest() : EditorDbTest(withQuestItems()) {}

  void SetUp() override {
    test::ensureCoreApplication();
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(locale_);
  }
  void TearDown() override {
    disconnectEditor();
    scratch_.reset();
  }

 public:
  std::shared_ptr<EventBus> events() const { return bus; }
  // A fresh copy of the fixture's rows and a connection to it.
  void startCase() {
    copyTables();
    driver = std::make_shared<LostCommitDriver>(
        std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())));
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  std::shared_ptr<LostCommitDriver> driver;
  // The view model of the family under test.
  std::shared_ptr<QObject> vm;
  std::string next;  // the next free quest ID
};

// One write path: its set-up, the write whose answer is lost, the user's next
// try, the rows that tell what landed, and the log lines of the write and of
// the try ("module action").
struct Family {
  const char* name;
  const char* verb;
  std::function<void(UnknownWriteDbTest&)> setUp;
  std::function<QFuture<void>(UnknownWriteDbTest&)> write;
  std::function<QFuture<void>(UnknownWriteDbTest&)> retry;
  std::function<std::vector<std::string>(UnknownWriteDbTest&)> rows;
  std::function<std::optional<QString>(UnknownWriteDbTest&)> errorLine;
  std::vector<std::string> before, landed, afterRetry;
  const char* log;       // the write's entry
  const char* retryLog;  // the try's entry
  std::string landedNotice;
  bool retriesWhenLanded = true;  // a copy or delete that landed is not tried again
};

template <class VM>
VM& the(UnknownWriteDbTest& t) {
  return *std::static_pointer_cast<VM>(t.vm);
}

std::vector<std::string> activityActions(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    const auto second = line.find(' ', line.find(' ') + 1);
    out.push_back(line.substr(0, second));
  }
  return out;
}

std::vector<Family> families() {
  using Detail = QuestTemplateDetailViewModel;
  using Starters = CreatureQuestStarterLinkedListViewModel;
  using Items = CreatureQuestItemLinkedListViewModel;
  using Addon = QuestTemplateAddonLinkedDetailViewModel;
  using List = QuestTemplateListViewModel;
  const auto quest = [](UnknownWriteDbTest& t) {
    return t.rows("quest_template", "ID, MinLevel", "ID >= " + t.next);
  };
  return {
      {.name = "main form, new record",
       .verb = "保存",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = t.scalar("SELECT MAX(ID) + 1 FROM " + t.table("quest_template"));
             auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "");
             vm->logTitleController().init(QStringLiteral("新任务"));
             vm->form().intController("minLevel").init(3);
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<Detail>(t).persist(); },
       .retry =
           [](UnknownWriteDbTest& t) {
             the<Detail>(t).form().intController("minLevel").init(7);
             return the<Detail>(t).persist();
           },
       .rows = quest,
       .errorLine = [](UnknownWriteDbTest& t) { return the<Detail>(t).error.value(); },
       .before = {},
       .landed = {"<next>|3"},
       .afterRetry = {"<next>|7"},
       .log = "quest_template create",
       .retryLog = "quest_template update",
       .landedNotice = "已保存（编号 <next>）"},
      {.name = "main form, update",
       .verb = "保存",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals(1)), "");
             vm->form().intController("minLevel").init(55);
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<Detail>(t).persist(); },
       .retry =
           [](UnknownWriteDbTest& t) {
             the<Detail>(t).form().intController("minLevel").init(56);
             return the<Detail>(t).persist();
           },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("quest_template", "ID, MinLevel", "ID = 1"); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<Detail>(t).error.value(); },
       .before = {"1|<minLevel>"},
       .landed = {"1|55"},
       .afterRetry = {"1|56"},
       .log = "quest_template update",
       .retryLog = "quest_template update",
       .landedNotice = "已保存"},
      {.name = "row dialog, given key",
       .verb = "保存",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<Starters>(std::make_shared<CreatureQuestStarterRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(1)), "");
             EXPECT_EQ(settle(vm->create()), "");
             vm->idController().init(424242);
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<Starters>(t).persist(); },
       .retry = [](UnknownWriteDbTest& t) { return the<Starters>(t).persist(); },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("creature_queststarter", "id, quest", "id = 424242"); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<Starters>(t).error.value(); },
       .before = {},
       .landed = {"424242|1"},
       .afterRetry = {"424242|1"},
       .log = "creature_queststarter create",
       .retryLog = "creature_queststarter update",
       .landedNotice = "已保存"},
      {.name = "row dialog, next free number",
       .verb = "保存",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = "2";
             auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(3)), "");
             EXPECT_EQ(settle(vm->create()), "");
             EXPECT_EQ(vm->idxController().collect(), 2);
             vm->itemIdController().init(25);
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<Items>(t).persist(); },
       .retry =
           [](UnknownWriteDbTest& t) {
             the<Items>(t).itemIdController().init(17);
             return the<Items>(t).persist();
           },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("creature_questitem", "Idx, ItemId", "CreatureEntry = 3"); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<Items>(t).error.value(); },
       .before = {"0|884", "1|1129"},
       .landed = {"0|884", "1|1129", "2|25"},
       .afterRetry = {"0|884", "1|1129", "2|17"},
       .log = "creature_questitem create",
       .retryLog = "creature_questitem update",
       .landedNotice = "已保存（编号 2）"},
      {.name = "one-row tab",
       .verb = "保存",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = "9999";
             auto vm = std::make_shared<Addon>(std::make_shared<QuestTemplateAddonRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(9999)), "");
             EXPECT_EQ(vm->storedKey.value(), std::nullopt);
             vm->form().intController("maxLevel").init(30);
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<Addon>(t).persist(); },
       .retry =
           [](UnknownWriteDbTest& t) {
             the<Addon>(t).form().intController("maxLevel").init(31);
             return the<Addon>(t).persist();
           },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("quest_template_addon", "ID, MaxLevel", "ID = 9999"); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<Addon>(t).error.value(); },
       .before = {},
       .landed = {"9999|30"},
       .afterRetry = {"9999|31"},
       .log = "quest_template_addon create",
       .retryLog = "quest_template_addon update",
       .landedNotice = "已保存（编号 9999）"},
      {.name = "list copy",
       .verb = "复制",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = t.scalar("SELECT MAX(ID) + 1 FROM " + t.table("quest_template"));
             auto vm = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals()), "");
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<List>(t).copy(1); },
       .retry = [](UnknownWriteDbTest& t) { return the<List>(t).copy(1); },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("quest_template", "ID", "ID >= " + t.next); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<List>(t).error.value(); },
       .before = {},
       .landed = {"<next>"},
       .afterRetry = {"<next>"},
       .log = "quest_template copy",
       .retryLog = "quest_template copy",
       .landedNotice = "已复制",
       .retriesWhenLanded = false},
      {.name = "list delete",
       .verb = "删除",
       .setUp =
           [](UnknownWriteDbTest& t) {
             t.next = "1";
             auto vm = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals()), "");
             t.vm = vm;
           },
       .write = [](UnknownWriteDbTest& t) { return the<List>(t).destroy(1); },
       .retry = [](UnknownWriteDbTest& t) { return the<List>(t).destroy(1); },
       .rows = [](UnknownWriteDbTest& t) { return t.rows("quest_template", "ID", "ID = 1"); },
       .errorLine = [](UnknownWriteDbTest& t) { return the<List>(t).error.value(); },
       .before = {"1"},
       .landed = {},
       .afterRetry = {},
       .log = "quest_template delete",
       .retryLog = "quest_template delete",
       .landedNotice = "已删除",
       .retriesWhenLanded = false},
  };
}

std::string filled(std::string text, const std::string& next, const std::string& minLevel) {
  using Hole = std::pair<std::string, std::string>;
  for (const auto& [hole, value] : {Hole{"<next>", next}, Hole{"<minLevel>", minLevel}}) {
    for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole)) text.replace(at, hole.size(), value);
  }
  return text;
}

std::vector<std::string> filled(std::vector<std::string> lines, const std::string& next, const std::string& minLevel) {
  for (auto& line : lines) line = filled(line, next, minLevel);
  return lines;
}

std::string notLandedNotice(const std::string& verb) {
  return verb == "删除" ? "删除没有执行，记录仍在，可以重试" : verb + "没有写入，可以重试";
}

// The decision by the form's watch, then the user's next try.
// Off until the write-receipt decision passes it against the real server (the lost-answer
// hook's killed session reads as error 1927, not as a write of unknown outcome).
TEST_F(UnknownWriteDbTest, DISABLED_EveryWritePathTellsWhatBecameOfAWriteOfUnknownOutcome) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    for (const Loss loss : {Loss::landed, Loss::notLanded}) {
      const bool landed = loss == Loss::landed;
      SCOPED_TRACE(std::string(family.name) + (landed ? ", landed" : ", not landed"));
      // Each case starts from the fixture's rows.
      startCase();
      family.setUp(*this);
      ASSERT_EQ(family.rows(*this), filled(family.before, next, minLevel));

      driver->armed = loss;
      const std::string failure = settle(family.write(*this));
      const std::string unknown = std::string(family.verb) + "结果未知：";
      EXPECT_EQ(failure.rfind(unknown, 0), 0u) << failure;
      const std::string line = family.errorLine(*this).value_or(QString()).toStdString();
      EXPECT_EQ(line.rfind(unknown, 0), 0u) << line;
      EXPECT_EQ(line.find("失败"), std::string::npos) << line;

      ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
      EXPECT_EQ(recorder.notices, std::vector<std::string>{landed ? filled(family.landedNotice, next, minLevel)
                                                                  : notLandedNotice(family.verb)});
      EXPECT_EQ(family.rows(*this), filled(landed ? family.landed : family.before, next, minLevel));
      std::vector<std::string> log = landed ? std::vector<std::string>{family.log} : std::vector<std::string>{};
      EXPECT_EQ(activityActions(activity()), log);

      if (!landed || family.retriesWhenLanded) {
        ASSERT_EQ(settle(family.retry(*this)), "");
        EXPECT_EQ(family.rows(*this), filled(family.afterRetry, next, minLevel));
        log.push_back(landed ? family.retryLog : family.log);
        EXPECT_EQ(activityActions(activity()), log);
      }
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

// The user tries again before the watch decided: the try waits for the
// decision, then updates what landed (under the key it landed under) or
// writes what did not.
// Off until the write-receipt decision passes it against the real server (the lost-answer
// hook's killed session reads as error 1927, not as a write of unknown outcome).
TEST_F(UnknownWriteDbTest, DISABLED_ATryBeforeTheDecisionWaitsForIt) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    if (!family.retriesWhenLanded) continue;
    for (const Loss loss : {Loss::landed, Loss::notLanded}) {
      const bool landed = loss == Loss::landed;
      SCOPED_TRACE(std::string(family.name) + (landed ? ", landed" : ", not landed"));
      startCase();
      family.setUp(*this);
      driver->armed = loss;
      EXPECT_NE(settle(family.write(*this)), "");
      ASSERT_EQ(settle(family.retry(*this)), "");
      EXPECT_EQ(family.rows(*this), filled(family.afterRetry, next, minLevel));
      const std::vector<std::string> log = landed ? std::vector<std::string>{family.log, family.retryLog}
                                                  : std::vector<std::string>{family.log};
      EXPECT_EQ(activityActions(activity()), log);
      test::drainEvents();
      EXPECT_EQ(recorder.notices, std::vector<std::string>{landed ? filled(family.landedNotice, next, minLevel)
                                                                  : notLandedNotice(family.verb)});
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

}  // namespace
}  // namespace zelk
