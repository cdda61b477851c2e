// Writes of the same rows wait for each other whichever machine or dialog
// makes them: a write of unknown outcome is kept about the rows it wrote (a
// delete of a text or option also about the translations it takes along),
// so the translations dialog of those rows, and the delete after a
// translations save, wait for its decision before they write. And a save
// after a delete that landed, whose own answer is lost, is kept as the store
// it was: its retry stores again instead of updating a row that is gone.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "infrastructure/async/background_task.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "support/relayed_config.hpp"
#include "view_model/text/gossip_menu_option_linked_list_view_model.hpp"
#include "widget/locale/locale_save.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk {
namespace {

using test::activityActions;
using test::LostCommitDriver;
using test::settle;
using test::TcpRelay;
using Lost = LostCommitDriver::Loss;

// The translations dialogs' repositories, as the editor registers them.
class SameRowsWriteDbTest : public test::LostAnswerDbTest {
 protected:
  void SetUp() override {
    LostAnswerDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(std::make_shared<NpcTextLocaleRepository>());
  }
};

// A translations save as its dialog runs it, with a line added in a language
// the owner has no text in yet; true once it ended (saved or not).
std::shared_ptr<bool> saveTranslation(QWidget* dialog, WriteSubject subject, QStringList keys,
                                      std::vector<DatabaseLocaleRow> loaded,
                                      std::function<void(LocaleWrite&, const DatabaseLocaleChanges&)> save) {
  auto ended = std::make_shared<bool>(false);
  QString locale;
  for (const char* code : {"deDE", "esES", "esMX", "frFR", "koKR", "ruRU", "zhTW"}) {
    const QString candidate = QString::fromLatin1(code);
    if (std::none_of(loaded.begin(), loaded.end(), [&](const DatabaseLocaleRow& r) { return r.locale() == candidate; })) {
      locale = candidate;
      break;
    }
  }
  DatabaseLocaleChanges changes{std::move(loaded), {}};
  changes.rows.emplace_back(std::nullopt, QMap<QString, QString>{{keys[0], locale}, {keys[1], QStringLiteral("Hallo")}});
  runLocaleSave(
      dialog, std::move(subject), [save, changes](LocaleWrite& write) { save(write, changes); },
      QStringLiteral("保存翻译失败"),
      {.saved = [ended] { *ended = true; },
       .stopped = [ended](const QString&, bool) { *ended = true; },
       .pending = [ended](const QString&) { *ended = true; }});
  return ended;
}

// One machine's write of some rows and the translations save of the same rows.
struct Pair {
  const char* name;
  std::function<void(test::WritePathDbTest&)> setUp;
  std::function<QFuture<void>(test::WritePathDbTest&)> destroy;
  std::function<std::shared_ptr<bool>(test::WritePathDbTest&, QWidget*)> translate;
  const char* destroyLog;    // the delete's entry, once it is known to have landed
  const char* translateLog;  // the translations save's entry
};

std::vector<Pair> pairs() {
  using Text = NpcTextLinkedDetailViewModel;
  struct Ids {
    std::int64_t text = 0;
  };
  static Ids ids;
  return {
      {.name = "NPC text",
       .setUp =
           [](test::WritePathDbTest& t) {
             ids.text = std::stoll(t.scalar("SELECT MIN(ID) FROM " + t.table("npc_text")));
             auto vm = std::make_shared<Text>(t.npcTextServices(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(ids.text)), "");
             t.vm = vm;
           },
       .destroy = [](test::WritePathDbTest& t) { return test::the<Text>(t).destroy(); },
       .translate =
           [](test::WritePathDbTest&, QWidget* dialog) {
             const auto& d = ZelkLocalePickerDelegates::npcTextText(0, 0);
             return saveTranslation(dialog, d.subject(ids.text), d.keys, d.loadRows(ids.text),
                                    [&d](LocaleWrite& w, const DatabaseLocaleChanges& c) { d.save(w, ids.text, c); });
           },
       .destroyLog = "npc_text delete",
       // The text has no translation yet: its first is created.
       .translateLog = "npc_text_locale create"},
  };
}

// The delete's answer is lost and its watch's first look held: the
// translations save of the same rows decides it before it writes, so when
// the save has ended the user has been told what became of the delete.
TEST_F(SameRowsWriteDbTest, ATranslationsSaveWaitsForTheDeleteOfTheRowsItWrites) {
  // The held look keeps one worker; the save needs another.
  QThreadPool* pool = zelk::backgroundPool();
  pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
  copyTables();
  for (const auto& pair : pairs()) {
    SCOPED_TRACE(pair.name);
    startCase();
    pair.setUp(*this);
    driver->armed = Lost::notLanded;
    driver->holdFirstLook();
    const std::string failure = settle(pair.destroy(*this));
    EXPECT_EQ(failure.rfind("删除结果未知：", 0), 0u) << failure;
    ASSERT_TRUE(driver->firstLookHeld()) << "the watch never looked";

    QWidget dialog;
    const auto ended = pair.translate(*this, &dialog);
    ASSERT_TRUE(test::pumpUntil([&] { return *ended; }, 30000));
    test::drainEvents();
    EXPECT_EQ(recorder.notices, std::vector<std::string>{"删除没有执行，记录仍在，可以重试"});
    EXPECT_EQ(activityActions(activity()), std::vector<std::string>{pair.translateLog});
    driver->releaseLooks();
    test::drainEvents();
    EXPECT_EQ(recorder.notices.size(), 1u);
    Database::instance().disconnect();
    vm.reset();
  }
}

// The other way round: the translations save's answer is lost, and the
// delete of the same rows waits for its decision.
TEST_F(SameRowsWriteDbTest, ADeleteWaitsForTheTranslationsSaveOfItsRows) {
  QThreadPool* pool = zelk::backgroundPool();
  pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
  copyTables();
  for (const auto& pair : pairs()) {
    SCOPED_TRACE(pair.name);
    startCase();
    pair.setUp(*this);
    driver->armed = Lost::landed;
    driver->holdFirstLook();
    QWidget dialog;
    const auto ended = pair.translate(*this, &dialog);
    ASSERT_TRUE(test::pumpUntil([&] { return *ended; }, 30000));
    ASSERT_TRUE(driver->firstLookHeld()) << "the watch never looked";

    ASSERT_EQ(settle(pair.destroy(*this)), "");
    test::drainEvents();
    // The save's decision came first: its entry and notice, then the delete's own entry.
    EXPECT_EQ(recorder.notices, std::vector<std::string>{"已保存"});
    EXPECT_EQ(activityActions(activity()), (std::vector<std::string>{pair.translateLog, pair.destroyLog}));
    driver->releaseLooks();
    test::drainEvents();
    EXPECT_EQ(recorder.notices.size(), 1u);
    Database::instance().disconnect();
    vm.reset();
  }
}

// The list deletes quest 1 (it lands, its answer lost) while its detail is
// open; the detail's save then stores the record again, and that answer is
// lost too and it did not land: the retry stores it again, it does not
// update the gone row ("记录不存在").
TEST_F(SameRowsWriteDbTest, ASaveAfterADeleteThatLandedIsKeptAsTheStoreItWas) {
  copyTables();
  startCase();
  auto list = std::make_shared<QuestTemplateListViewModel>(std::make_shared<QuestTemplateRepository>(), events());
  ASSERT_EQ(settle(list->initSignals()), "");
  auto detail = std::make_shared<QuestTemplateDetailViewModel>(std::make_shared<QuestTemplateRepository>(), events());
  ASSERT_EQ(settle(detail->initSignals(1)), "");

  driver->armed = Lost::landed;
  EXPECT_EQ(settle(list->destroy(1)).rfind("删除结果未知：", 0), 0u);
  ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
  EXPECT_TRUE(rows("quest_template", "ID", "ID = 1").empty());

  detail->form().intController("minLevel").init(42);
  driver->armed = Lost::notLanded;
  EXPECT_EQ(settle(detail->persist()).rfind("保存结果未知：", 0), 0u);
  ASSERT_TRUE(test::pumpUntil([&] { return recorder.notices.size() == 2; }));
  EXPECT_EQ(recorder.notices.back(), "保存没有写入，可以重试");

  ASSERT_EQ(settle(detail->persist()), "");
  EXPECT_EQ(rows("quest_template", "ID, MinLevel", "ID = 1"), std::vector<std::string>{"1|42"});
  EXPECT_EQ(activityActions(activity()), (std::vector<std::string>{"quest_template delete", "quest_template create"}));
}

// The same waits with the answer lost for real: a loopback relay holds the
// write's COMMIT until the client gives up (the server stalls), then the
// COMMIT arrives after all or the connection is cut. The lost-answer hook
// only holds the watch's first look at the write's session, so nothing but
// the next write of the same rows can decide it meanwhile.
class HeldSameRowsWriteDbTest : public test::WritePathDbTest {
 protected:
  void SetUp() override {
    WritePathDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(std::make_shared<GossipMenuOptionLocaleRepository>());
    // The held look keeps one worker; the next write needs another.
    QThreadPool* pool = zelk::backgroundPool();
    pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
  }
  void TearDown() override {
    if (relay) relay->resume();
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }
  void startCase() {
    Database::instance().disconnect();
    copyTables();
    driver = std::make_shared<LostCommitDriver>(test::throughRelay(test::editorConfig(scratch_->name()), relay));
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  // The option of the copy the case writes: one with no translation yet, of a stored menu (not 0).
  GossipMenuOptionKey untranslatedOption() {
    const std::string found = scalar("SELECT CONCAT(o.MenuID, '|', o.OptionID) FROM " + table("gossip_menu_option") +
                                     " o WHERE NOT EXISTS (SELECT 1 FROM " + table("gossip_menu_option_locale") +
                                     " l WHERE l.MenuID = o.MenuID AND l.OptionID = o.OptionID) AND o.MenuID <> 0 "
                                     "ORDER BY o.MenuID, o.OptionID LIMIT 1");
    const auto bar = found.find('|');
    EXPECT_NE(bar, std::string::npos) << found;
    GossipMenuOptionKey option;
    option.menuId = static_cast<decltype(option.menuId)>(std::stoll(found.substr(0, bar)));
    option.optionId = static_cast<decltype(option.optionId)>(std::stoll(found.substr(bar + 1)));
    return option;
  }
  // The options tab of the option's menu, and the option's text translations saved as its dialog saves them.
  std::shared_ptr<GossipMenuOptionLinkedListViewModel> openOptions(const GossipMenuOptionKey& option) {
    auto options = std::make_shared<GossipMenuOptionRepository>();
    auto locales = std::make_shared<GossipMenuOptionLocaleRepository>();
    ActivityRecord record = [events = bus](const ActivityLogEntity& e) { events->fire(EntityWrittenEvent(e)); };
    auto tab = std::make_shared<GossipMenuOptionLinkedListViewModel>(
        std::make_shared<GossipMenuOptionServices>(GossipMenuOptionServices{
            .options = options,
            .save = std::make_shared<SaveGossipMenuOptionUseCase>(options, locales, record),
            .destroy = std::make_shared<DestroyGossipMenuOptionUseCase>(options, locales, record)}),
        bus);
    EXPECT_EQ(settle(tab->setLinkKey(option.menuId)), "");
    return tab;
  }
  std::shared_ptr<bool> translate(QWidget* dialog, const GossipMenuOptionKey& option) {
    const auto& d = ZelkLocalePickerDelegates::gossipMenuOptionOptionText();
    return saveTranslation(dialog, d.subject(option), d.keys, d.loadRows(option),
                           [&d, option](LocaleWrite& w, const DatabaseLocaleChanges& c) { d.save(w, option, c); });
  }
  std::unique_ptr<TcpRelay> relay;
  std::shared_ptr<LostCommitDriver> driver;
};

// A gossip option's delete held at its COMMIT, which never arrives: the
// option's translations save waits for its decision before it is sent, so
// when the save has ended the user was told the delete did not happen, and
// the save wrote the translation of the option that is still there.
TEST_F(HeldSameRowsWriteDbTest, AnOptionsTranslationsSaveWaitsForTheHeldDeleteOfTheOption) {
  startCase();
  const GossipMenuOptionKey option = untranslatedOption();
  const auto tab = openOptions(option);
  driver->holdFirstLook();
  relay->holdWhen(TcpRelay::query("COMMIT"));
  const std::string failure = settle(tab->destroy(option));
  EXPECT_EQ(failure.rfind("删除结果未知：", 0), 0u) << failure;
  relay->cut();
  relay->resume();
  // Pumped: a look that failed while the relay held is tried again on a timer of this thread.
  ASSERT_TRUE(test::pumpUntil([&] { return driver->firstLookHeld(std::chrono::milliseconds(0)); }, 30000))
      << "the watch never looked";

  QWidget dialog;
  const auto ended = translate(&dialog, option);
  ASSERT_TRUE(test::pumpUntil([&] { return *ended; }, 30000));
  test::drainEvents();
  EXPECT_EQ(recorder.notices, std::vector<std::string>{"删除没有执行，记录仍在，可以重试"});
  EXPECT_EQ(activityActions(activity()), std::vector<std::string>{"gossip_menu_option_locale create"});
  const std::string where =
      "MenuID = " + std::to_string(option.menuId) + " AND OptionID = " + std::to_string(option.optionId);
  EXPECT_EQ(rows("gossip_menu_option", "OptionID", where).size(), 1u);
  EXPECT_EQ(rows("gossip_menu_option_locale", "OptionText", where), std::vector<std::string>{"Hallo"});
  driver->releaseLooks();
  test::drainEvents();
  EXPECT_EQ(recorder.notices.size(), 1u);
}

// The other way round: the translations save is held at its COMMIT, which
// arrives after all; the delete of the option waits for the save's decision,
// so the save is told and logged before the delete is.
TEST_F(HeldSameRowsWriteDbTest, AnOptionsDeleteWaitsForTheHeldTranslationsSaveOfTheOption) {
  startCase();
  const GossipMenuOptionKey option = untranslatedOption();
  const auto tab = openOptions(option);
  const std::string where =
      "MenuID = " + std::to_string(option.menuId) + " AND OptionID = " + std::to_string(option.optionId);
  driver->holdFirstLook();
  relay->holdWhen(TcpRelay::query("COMMIT"));
  QWidget dialog;
  const auto ended = translate(&dialog, option);
  ASSERT_TRUE(test::pumpUntil([&] { return *ended; }, 30000));
  EXPECT_TRUE(recorder.notices.empty());
  relay->resume();
  // Landed on the server before the delete decides it: the delete ends no session still committing.
  ASSERT_TRUE(test::pumpUntil([&] { return !rows("gossip_menu_option_locale", "OptionText", where).empty(); }, 30000));
  ASSERT_TRUE(driver->firstLookHeld()) << "the watch never looked";

  ASSERT_EQ(settle(tab->destroy(option)), "");
  test::drainEvents();
  EXPECT_EQ(recorder.notices, std::vector<std::string>{"已保存"});
  EXPECT_EQ(activityActions(activity()),
            (std::vector<std::string>{"gossip_menu_option_locale create", "gossip_menu_option delete"}));
  EXPECT_TRUE(rows("gossip_menu_option", "OptionID", where).empty());
  EXPECT_TRUE(rows("gossip_menu_option_locale", "OptionText", where).empty());
  driver->releaseLooks();
  test::drainEvents();
  EXPECT_EQ(recorder.notices.size(), 1u);
}

}  // namespace
}  // namespace zelk
