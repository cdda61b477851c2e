// A main form's update that renumbers its record (a changed ID), held at its
// COMMIT by a loopback relay until the client gives up: its answer is lost.
// The COMMIT then arrives (landed) or the connection is cut (not landed). The
// write is kept about the old key and the new one: a write to either waits
// for its decision. Landed, the form holds the new key and its next save
// updates the renumbered row; not landed, it keeps the old one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "support/relayed_config.hpp"

namespace zelk {
namespace {

using test::LostCommitDriver;
using test::pumpUntil;
using test::settle;
using test::TcpRelay;
using Detail = QuestTemplateDetailViewModel;
using List = QuestTemplateListViewModel;

// The relay in front of the server, and the driver over it, which can hold
// the watch's first look at the write's session (nothing else of it is armed).
class RenumberedWriteDbTest : public test::WritePathDbTest {
 protected:
  void TearDown() override {
    if (driver) driver->releaseLooks();
    if (relay) relay->resume();
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }

  // A fresh copy of the rows, and quest 1 open in the form, its ID changed to
  // the next free one and its minimum level to 55, saved with the COMMIT held:
  // the save's outcome is unknown.
  void renumberHeld(bool holdLook) {
    Database::instance().disconnect();
    copyTables();
    driver = std::make_shared<LostCommitDriver>(test::throughRelay(test::editorConfig(scratch_->name()), relay));
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
    next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
    minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
    form = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), events());
    ASSERT_EQ(settle(form->initSignals(1)), "");
    form->idController().init(std::stoll(next));
    form->form().intController("minLevel").init(55);

    relay->holdWhen(TcpRelay::query("COMMIT"));
    if (holdLook) driver->holdFirstLook();
    const std::string failure = settle(form->persist());
    EXPECT_EQ(failure.rfind("保存结果未知：", 0), 0u) << failure;
    ASSERT_TRUE(relay->holding());
  }

  // The held COMMIT arrives (and is seen stored from another session), or
  // the connection is cut, so it never does.
  void letGo(bool arrives) {
    if (!arrives) relay->cut();
    relay->resume();
    if (!arrives) return;
    ASSERT_TRUE(pumpUntil([&] { return renumbered() == std::vector<std::string>{next + "|55"}; }, 30000));
  }


 public:
  // The rows of the old key and of the new one.
  std::vector<std::string> renumbered() { return rows("quest_template", "ID, MinLevel", "ID IN (1, " + next + ")"); }
  std::vector<std::string> actions() { return test::activityActions(activity()); }
  std::int64_t key(const std::string& id) const { return std::stoll(id); }

 protected:

  std::unique_ptr<TcpRelay> relay;
  std::shared_ptr<LostCommitDriver> driver;
  std::shared_ptr<Detail> form;
  std::string minLevel;
};

// Decided by the form's watch, or by the form's next save before the watch
// could look: either way the next save (minimum level 56) succeeds and
// updates the row where it is.
TEST_F(RenumberedWriteDbTest, TheNextSaveUpdatesTheRowWhereTheRenumberingLeftIt) {
  for (const bool landed : {true, false}) {
    for (const bool byTheWatch : {true, false}) {
      SCOPED_TRACE(std::string(landed ? "landed" : "not landed") +
                   (byTheWatch ? ", decided by the watch" : ", decided by the next save"));
      renumberHeld(!byTheWatch);
      letGo(landed);
      const std::string told = landed ? "已保存" : "保存没有写入，可以重试";
      if (byTheWatch) {
        // The form's line says the decision once the form has taken it.
        ASSERT_TRUE(pumpUntil([&] { return form->error.value() == QString::fromStdString(told); }, 30000))
            << form->error.value().value_or(QString()).toStdString() << "; " << driver->failures();
        // Landed: the form holds the row under its new key.
        EXPECT_EQ(form->storedKey.value(), key(landed ? next : "1"));
      } else {
        ASSERT_TRUE(driver->firstLookHeld()) << "the watch never looked; " << driver->failures();
      }
      EXPECT_EQ(renumbered(), std::vector<std::string>{landed ? next + "|55" : "1|" + minLevel});

      form->form().intController("minLevel").init(56);
      EXPECT_EQ(settle(form->persist()), "");
      EXPECT_EQ(form->storedKey.value(), key(next));
      EXPECT_EQ(renumbered(), std::vector<std::string>{next + "|56"});
      driver->releaseLooks();
      ASSERT_TRUE(pumpUntil([&] { return !recorder.notices.empty(); }, 30000));
      EXPECT_EQ(recorder.notices, std::vector<std::string>{told});
      const std::vector<std::string> once{"quest_template update"};
      const std::vector<std::string> twice{"quest_template update", "quest_template update"};
      EXPECT_EQ(actions(), landed ? twice : once);
      Database::instance().disconnect();
      form.reset();
    }
  }
}

// After the renumbering landed, before its decision (the watch's look is
// held), a write to the new key from another page waits for that decision
// and goes ahead after it: the renumbering's entry is logged first.
TEST_F(RenumberedWriteDbTest, AWriteToTheNewKeyWaitsForTheDecision) {
  struct Case {
    const char* name;
    std::function<std::string(RenumberedWriteDbTest&)> write;
    std::vector<std::string> rows, log;
  };
  const std::vector<Case> cases = {
      {"a form opened on the new key saves",
       [](RenumberedWriteDbTest& t) {
         auto other = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
         EXPECT_EQ(settle(other->initSignals(t.key(t.next))), "");
         other->form().intController("minLevel").init(60);
         return settle(other->persist());
       },
       {"<next>|60"},
       {"quest_template update", "quest_template update"}},
      {"the list deletes the new key",
       [](RenumberedWriteDbTest& t) {
         auto list = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
         EXPECT_EQ(settle(list->initSignals()), "");
         return settle(list->destroy(t.key(t.next)));
       },
       {},
       {"quest_template update", "quest_template delete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renumberHeld(true);
    letGo(true);
    ASSERT_TRUE(driver->firstLookHeld());
    EXPECT_EQ(c.write(*this), "");
    EXPECT_EQ(actions(), c.log);
    EXPECT_EQ(renumbered(), test::filled(c.rows, next, minLevel));
    driver->releaseLooks();
    ASSERT_TRUE(pumpUntil([&] { return !recorder.notices.empty(); }, 30000));
    EXPECT_EQ(recorder.notices, std::vector<std::string>{"已保存"});
    EXPECT_EQ(actions(), c.log);
    Database::instance().disconnect();
    form.reset();
  }
}

}  // namespace
}  // namespace zelk
