// A DBC record's translations are columns of its own row: a save of them and
// the record form's 保存 are writes of the same row, so when the answer of one
// is lost for real (a loopback relay holds its COMMIT past the client's
// time-out, then the COMMIT arrives after all or the connection is cut) the
// other waits for its decision before it is sent. The lost-answer hook only
// holds the watch's first look at the write's session, so nothing but the
// other write can decide it meanwhile.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "dbc_item_editor_support.hpp"
#include "infrastructure/async/background_task.hpp"
#include "support/relayed_config.hpp"
#include "support/tcp_relay.hpp"
#include "view_model/dbc_item/item_set_view_model.hpp"
#include "widget/locale/locale_save.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk::test {
namespace {

constexpr std::int64_t kRecord = 2;

class HeldDbcLocaleSaveDbTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    importRecords({{"dbc_item_set", syntheticRecords(definitionOf("dbc_item_set").schema, 3)}});
    bus->on<WriteDecidedEvent>(&recorder, [this](const WriteDecidedEvent& event) { notices.push_back(event.text); });
    // The held look keeps one worker; the other write needs another.
    QThreadPool* pool = zelk::backgroundPool();
    pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
    admin_.exec("CREATE TABLE IF NOT EXISTS zelk.write_receipts (token char(32) character set ascii not null primary "
                "key, written_at timestamp not null default current_timestamp, key written_at (written_at)) "
                "engine=InnoDB default charset=utf8mb4 collate=utf8mb4_unicode_ci");
    driver = std::make_shared<LostCommitDriver>(throughRelay(editorConfig(scratch_.name()), relay));
    Database::instance().connect(driver, nullptr);
    Database::instance().useWriteReceipts();
  }
  void TearDown() override {
    if (relay) relay->resume();
    Database::instance().disconnect();
    relay.reset();
    DbcItemEditorTest::TearDown();
  }

  // The record's koKR name saved as its translations dialog saves it; true once the save ended (saved or not).
  std::shared_ptr<bool> saveKoreanName(QWidget* dialog) {
    auto ended = std::make_shared<bool>(false);
    const auto& d = ZelkLocalePickerDelegates::dbcItemSetName();
    const std::vector<DbcLocaleFieldValue> values = {{.locale = DbcLocale::koKR, .value = QStringLiteral("한국어")}};
    runLocaleSave(
        dialog, d.subject(kRecord), [&d, values](LocaleWrite& write) { d.save(write, kRecord, values); },
        QStringLiteral("保存翻译失败"),
        {.saved = [ended] { *ended = true; },
         .stopped = [ended](const QString&, bool) { *ended = true; },
         .pending = [ended](const QString&) { *ended = true; }});
    return ended;
  }
  // The record's form with a new zhCN name typed.
  std::unique_ptr<ItemSetDetailViewModel> openForm() {
    auto vm = std::make_unique<ItemSetDetailViewModel>(ServiceLocator::instance().getShared<ItemSetRepository>(), bus);
    EXPECT_EQ(settle(vm->initSignals(kRecord)), "");
    vm->nameLangZhCNController().init(QStringLiteral("新名称"));
    return vm;
  }
  // The activity entries so far: the translations save's names the language written.
  std::vector<std::string> logged() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) {
      const bool translations = e.entityName.find("koKR") != std::string::npos;
      out.push_back(e.module + " " + activityActionTypeName(e.actionType) + (translations ? " koKR" : ""));
    }
    return out;
  }

  std::unique_ptr<TcpRelay> relay;
  std::shared_ptr<LostCommitDriver> driver;
  ActivityRecorder recorder{*bus};
  std::vector<std::string> notices;
};

// The form's 保存 held at its COMMIT, which never arrives: the translations
// save waits for its decision, so when the save has ended the user was told
// the form's save did not land, and only the translation was written.
TEST_F(HeldDbcLocaleSaveDbTest, ATranslationsSaveWaitsForTheHeldSaveOfTheRecordsForm) {
  const std::string storedZhCN = cell("dbc_item_set", kRecord, "Name_lang_zhCN");
  const auto form = openForm();
  driver->holdFirstLook();
  relay->holdWhen(TcpRelay::query("COMMIT"));
  const std::string failure = settle(form->persist());
  EXPECT_EQ(failure.rfind("保存结果未知：", 0), 0u) << failure;
  relay->cut();
  relay->resume();
  // Pumped: a look that failed while the relay held is tried again on a timer of this thread.
  ASSERT_TRUE(pumpUntil([&] { return driver->firstLookHeld(std::chrono::milliseconds(0)); }, 30000))
      << "the watch never looked";

  QWidget dialog;
  const auto ended = saveKoreanName(&dialog);
  ASSERT_TRUE(pumpUntil([&] { return *ended; }, 30000));
  drainEvents();
  EXPECT_EQ(notices, std::vector<std::string>{"保存没有写入，可以重试"});
  EXPECT_EQ(logged(), std::vector<std::string>{"dbc_item_set update koKR"});
  EXPECT_EQ(cell("dbc_item_set", kRecord, "Name_lang_koKR"), "한국어");
  EXPECT_EQ(cell("dbc_item_set", kRecord, "Name_lang_zhCN"), storedZhCN);
  driver->releaseLooks();
  drainEvents();
  EXPECT_EQ(notices.size(), 1u);
}

// The other way round: the translations save is held at its COMMIT, which
// arrives after all; the form's 保存 waits for the save's decision, so the
// translations are told and logged before the form's save is.
TEST_F(HeldDbcLocaleSaveDbTest, TheRecordsFormSaveWaitsForItsHeldTranslationsSave) {
  const auto form = openForm();
  driver->holdFirstLook();
  relay->holdWhen(TcpRelay::query("COMMIT"));
  QWidget dialog;
  const auto ended = saveKoreanName(&dialog);
  ASSERT_TRUE(pumpUntil([&] { return *ended; }, 30000));
  EXPECT_TRUE(notices.empty());
  relay->resume();
  // Landed on the server before the form's save decides it: that save ends no session still committing.
  ASSERT_TRUE(pumpUntil([&] { return cell("dbc_item_set", kRecord, "Name_lang_koKR") == "한국어"; }, 30000));
  // Pumped: a look that failed while the relay held is tried again on a timer of this thread.
  ASSERT_TRUE(pumpUntil([&] { return driver->firstLookHeld(std::chrono::milliseconds(0)); }, 30000))
      << "the watch never looked";

  ASSERT_EQ(settle(form->persist()), "");
  drainEvents();
  EXPECT_EQ(notices, std::vector<std::string>{"已保存"});
  EXPECT_EQ(logged(), (std::vector<std::string>{"dbc_item_set update koKR", "dbc_item_set update"}));
  EXPECT_EQ(cell("dbc_item_set", kRecord, "Name_lang_zhCN"), "新名称");
  EXPECT_EQ(cell("dbc_item_set", kRecord, "Name_lang_koKR"), "한국어");
  driver->releaseLooks();
  drainEvents();
  EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace zelk::test
