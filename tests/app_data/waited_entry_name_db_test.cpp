// An activity entry names the record as the list shows it (creature 3: its
// zhCN name "食腐者" while locales are on, not the stored "Flesh Eater"),
// however long the write it records waited: a save that landed at once, one
// whose COMMIT a loopback relay held until the client gave up and that was
// decided later, and the save made while that one was not decided yet; a save
// whose read of that name another session's lock held past its time-out is
// told as not done and logs nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_view_model/view_model_test_support.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "support/editor_db_test.hpp"
#include "support/relayed_config.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::settle;
using test::TcpRelay;

class WaitedEntryNameDbTest : public test::EditorDbTest {
 protected:
  WaitedEntryNameDbTest() : EditorDbTest({"creature_template", "creature_template_locale"}) {}
  void SetUp() override {
    test::ensureCoreApplication();
    copyTables();
    ServiceLocator::instance().registerSingleton(locale_);
    ServiceLocator::instance().registerSingleton(bus);
    const quib::MysqlConfig config = test::throughRelay(test::editorConfig(scratch_->name()), relay);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(config), nullptr);
    useWriteReceipts();
    setLocale(true);
    vm = std::make_unique<CreatureTemplateDetailViewModel>(std::make_shared<CreatureTemplateRepository>(), bus);
    ASSERT_EQ(settle(vm->initSignals(3)), "");
  }
  void TearDown() override {
    if (relay) relay->resume();
    vm.reset();
    disconnectEditor();
    relay.reset();
  }
  // A save of a level the row does not hold yet (a save that changes nothing is not logged).
  QFuture<void> save() {
    vm->form().intController("minLevel").init(++level);
    return vm->persist();
  }
  std::vector<std::string> names() {
    test::drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) out.push_back(e.entityName);
    return out;
  }

  std::unique_ptr<TcpRelay> relay;
  std::unique_ptr<CreatureTemplateDetailViewModel> vm;
  int level = 20;
};

TEST_F(WaitedEntryNameDbTest, EverySaveOfTheCreatureIsLoggedUnderTheNameTheListShows) {
  ASSERT_EQ(scalar("SELECT name FROM " + table("creature_template") + " WHERE entry = 3"), "Flesh Eater");
  // At once.
  ASSERT_EQ(settle(save()), "");
  EXPECT_EQ(names(), std::vector<std::string>{"食腐者"});

  // Its COMMIT held until the client gives up, and a second save while it is not decided.
  relay->holdWhen(TcpRelay::query("COMMIT"));
  EXPECT_NE(settle(save()), "");
  ASSERT_TRUE(relay->holding());
  // The second save waits at the relay until the test lets the first one's COMMIT go, wherever it has got to by
  // then: under a held stream a link it opened would otherwise be dropped at once.
  relay->endHeldAnswers(false);
  const auto next = save();
  relay->resume();
  ASSERT_EQ(settle(next), "");
  ASSERT_TRUE(pumpUntil([&] { return names().size() == 3; }, 30000));
  EXPECT_EQ(names(), (std::vector<std::string>{"食腐者", "食腐者", "食腐者"}));
  EXPECT_EQ(scalar("SELECT MinLevel FROM " + table("creature_template") + " WHERE entry = 3"), std::to_string(level));


  // Another session holds the translations: the read of the listed name
  // waits out the editor's own limit, and the save ends there, told as not done, before
  // it wrote (a save never waits past one statement's limit); the next save,
  // once the lock is gone, is named as the list shows it. Also as the first
  // save of a form just opened.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "a form just opened" : "after saves of the form");
    recorder.entries.clear();
    if (reopened) {
      vm = std::make_unique<CreatureTemplateDetailViewModel>(std::make_shared<CreatureTemplateRepository>(), bus);
      ASSERT_EQ(settle(vm->initSignals(3)), "");
    }
    const int stored = level;
    exec("LOCK TABLES " + table("creature_template_locale") + " WRITE");
    const std::string refused = settle(save());
    exec("UNLOCK TABLES");
    EXPECT_NE(refused.find("TimeoutException"), std::string::npos) << refused;
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(scalar("SELECT MinLevel FROM " + table("creature_template") + " WHERE entry = 3"), std::to_string(stored));
    ASSERT_EQ(settle(save()), "");
    EXPECT_EQ(names(), std::vector<std::string>{"食腐者"});
    EXPECT_EQ(scalar("SELECT MinLevel FROM " + table("creature_template") + " WHERE entry = 3"), std::to_string(level));
  }
}

}  // namespace
}  // namespace zelk
