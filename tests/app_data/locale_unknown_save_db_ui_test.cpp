// The translations dialog over a save whose COMMIT answer was lost, against
// the server: lost at the driver (the write landed, or it did not) or held by
// a loopback relay until the client gives up (the COMMIT arrives after all,
// or the connection is cut). The dialog says it is not yet known, never
// "失败"; a save that landed closes it as saved with one activity entry, one
// that did not leaves it open, unchanged, and the next 保存 writes it once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "app_start.hpp"
#include "app_widget/picker_test_support.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "support/children_of_class.hpp"
#include "support/relayed_config.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"
#include "widget/zelk_header.hpp"

namespace zelk {
namespace {

using test::activityActions;
using test::HostWindow;
using test::LostCommitDriver;
using test::TcpRelay;

class LocaleUnknownSaveDbTest : public test::WritePathDbTest {
 protected:
  void SetUp() override {
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(locale_);
    ServiceLocator::instance().registerSingleton(std::make_shared<QuestTemplateLocaleRepository>());
  }
  void TearDown() override {
    if (relay) relay->resume();
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }

 public:
  // A fresh copy of the fixture's rows, reached through a relay (which ends a
  // held answer's link) and the lost-answer hook.
  void startCase() {
    Database::instance().disconnect();
    copyTables();
    const quib::MysqlConfig config = test::throughRelay(test::editorConfig(scratch_->name()), relay);
    driver = std::make_shared<LostCommitDriver>(config);
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  std::unique_ptr<TcpRelay> relay;
  std::shared_ptr<LostCommitDriver> driver;

  // A quest of the copy with no translation yet.
  std::string untranslatedQuest() {
    return scalar("SELECT MIN(ID) FROM " + table("quest_template") + " q WHERE NOT EXISTS (SELECT 1 FROM " +
                  table("quest_template_locale") + " l WHERE l.ID = q.ID)");
  }
  // The translations dialog of `quest`'s title, opened over `host`, with a
  // deDE row "Titel" typed and not yet saved.
  QFuture<std::optional<bool>> openTitleTranslations(HostWindow& host, const std::string& quest);
};

// How the answer is lost: armed before the save, released once the dialog says it is not known.
struct Loss {
  const char* name;
  std::function<void(LocaleUnknownSaveDbTest&)> arm;
  std::function<void(LocaleUnknownSaveDbTest&)> release;
  bool landed;
};

bool waitLong(const std::function<bool()>& done) { return QTest::qWaitFor(done, 30000); }

QFuture<std::optional<bool>> LocaleUnknownSaveDbTest::openTitleTranslations(HostWindow& host, const std::string& quest) {
  const DatabaseLocaleEditorDelegate& delegate = QuestLocalePickerDelegates::questTemplateTitle();
  const qint64 owner = std::stoll(quest);
  auto result = DatabaseLocaleEditor::show(
      &host.window, delegate.headers, delegate.keys, [&delegate, owner] { return delegate.loadRows(owner); },
      DatabaseLocaleEditor::Save{delegate.subject(owner),
                                 [&delegate, owner](LocaleWrite& write, const DatabaseLocaleChanges& changes) {
                                   delegate.save(write, owner, changes);
                                 }},
      QStringLiteral("标题"));
  if (!waitLong([&] { return host.top<DatabaseLocaleEditor>() != nullptr; })) return result;
  auto* editor = host.top<DatabaseLocaleEditor>();
  editor->addButton()->click();
  editor->localeSelect(0)->setCurrentText(QStringLiteral("deDE"));
  editor->input(0, 1)->setText(QStringLiteral("Titel"));
  return result;
}

// What the dialog's error line says each time it comes up, and whether the
// save still ran then. A lost answer is decided at once, so on a slow machine
// the decision can follow the "结果未知" line before a wait gets to look.
class ShownErrors : public QObject {
 public:
  explicit ShownErrors(DatabaseLocaleEditor* editor) : editor_(editor) {
    for (ZelkInlineError* box : test::childrenOfClass<ZelkInlineError>(editor)) box->installEventFilter(this);
  }
  struct Shown {
    QString text;
    bool saving;
  };
  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) {
      shown.push_back({dynamic_cast<ZelkInlineError*>(watched)->message().value_or(QString()), editor_->saving()});
    }
    return false;
  }

 private:
  DatabaseLocaleEditor* editor_;
};

TEST_F(LocaleUnknownSaveDbTest, TheDialogTellsWhatBecameOfASaveOfUnknownOutcomeAndSavesOnce) {
  const std::vector<Loss> losses = {
      {"answer lost, landed", [](auto& t) { t.driver->armed = LostCommitDriver::Loss::landed; }, [](auto&) {}, true},
      {"answer lost, not landed", [](auto& t) { t.driver->armed = LostCommitDriver::Loss::notLanded; }, [](auto&) {},
       false},
      {"held, the COMMIT arrives", [](auto& t) { t.relay->holdWhen(TcpRelay::query("COMMIT")); },
       [](auto& t) { t.relay->resume(); }, true},
      {"held, the connection is cut", [](auto& t) { t.relay->holdWhen(TcpRelay::query("COMMIT")); },
       [](auto& t) {
         t.relay->cut();
         t.relay->resume();
       },
       false},
  };
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    startCase();
    const std::string quest = untranslatedQuest();
    const auto stored = [&] { return rows("quest_template_locale", "locale, Title", "ID = " + quest); };
    HostWindow host;
    bus->on<WriteDecidedEvent>(&host.window, showWriteDecision);
    auto result = openTitleTranslations(host, quest);
    auto* editor = host.top<DatabaseLocaleEditor>();
    ASSERT_NE(editor, nullptr);

    ShownErrors errors(editor);
    loss.arm(*this);
    editor->saveButton()->click();
    ASSERT_TRUE(waitLong([&] { return !errors.shown.empty(); }));
    const QString unknown = errors.shown.front().text;
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("保存结果未知："))) << unknown.toStdString();
    EXPECT_FALSE(unknown.contains(QStringLiteral("失败"))) << unknown.toStdString();
    EXPECT_TRUE(errors.shown.front().saving);

    loss.release(*this);
    const std::vector<std::string> saved = {"deDE|Titel"};
    // The quest had no translation: its first one is created.
    const std::vector<std::string> logged = {"quest_template_locale create"};
    if (loss.landed) {
      ASSERT_TRUE(waitLong([&] { return result.isFinished(); }));
      EXPECT_EQ(result.result(), std::optional<bool>(true));
      EXPECT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
      EXPECT_EQ(recorder.notices, std::vector<std::string>{"已保存"});
      EXPECT_EQ(stored(), saved);
      EXPECT_EQ(activityActions(activity()), logged);
      // Told once, as the dialog closed: no notice stays behind it.
      test::drainEvents();
      EXPECT_EQ(ZelkToaster::visibleMessages(&host.window), QStringList{QStringLiteral("已保存")});
      EXPECT_TRUE(test::pumpUntil([&] { return ZelkToaster::visibleMessages(&host.window).isEmpty(); }, 10000));
      continue;
    }
    ASSERT_TRUE(waitLong([&] { return !editor->saving(); }));
    EXPECT_EQ(editor->error(), QStringLiteral("保存没有写入，可以重试"));
    EXPECT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
    EXPECT_EQ(recorder.notices, std::vector<std::string>{"保存没有写入，可以重试"});
    // Told in the dialog alone.
    test::drainEvents();
    EXPECT_TRUE(ZelkToaster::visibleMessages(&host.window).isEmpty())
        << ZelkToaster::visibleMessages(&host.window).join('\n').toStdString();
    EXPECT_EQ(editor->input(0, 1)->text(), QStringLiteral("Titel"));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(activity().empty());
    editor->saveButton()->click();
    ASSERT_TRUE(waitLong([&] { return result.isFinished(); }));
    EXPECT_EQ(result.result(), std::optional<bool>(true));
    EXPECT_EQ(stored(), saved);
    EXPECT_EQ(activityActions(activity()), logged);
  }
}

// The dialog goes while the save's outcome is being looked for, with the
// server stopped (the relay holds every connection): once it answers again,
// the save is decided as every other write and the user is told what became
// of it through the same notice, once; what landed is logged.
TEST_F(LocaleUnknownSaveDbTest, ADialogClosedBeforeTheDecisionIsStillToldWhatBecameOfTheSave) {
  for (const bool arrives : {true, false}) {
    SCOPED_TRACE(arrives ? "the COMMIT arrives" : "the connection is cut");
    startCase();
    const std::string quest = untranslatedQuest();
    const auto stored = [&] { return rows("quest_template_locale", "locale, Title", "ID = " + quest); };
    HostWindow host;
    auto result = openTitleTranslations(host, quest);
    auto* editor = host.top<DatabaseLocaleEditor>();
    ASSERT_NE(editor, nullptr);

    ShownErrors errors(editor);
    relay->holdWhen(TcpRelay::query("COMMIT"));
    editor->saveButton()->click();
    ASSERT_TRUE(waitLong([&] { return !errors.shown.empty(); }));
    EXPECT_TRUE(errors.shown.front().text.startsWith(QStringLiteral("保存结果未知：")));
    // The page under it goes (the dialog cannot be left while it saves).
    delete editor;

    if (!arrives) relay->cut();
    relay->resume();
    ASSERT_TRUE(waitLong([&] { return !recorder.notices.empty(); }));
    EXPECT_EQ(recorder.notices, std::vector<std::string>{arrives ? "已保存" : "保存没有写入，可以重试"});
    EXPECT_EQ(stored(), arrives ? std::vector<std::string>{"deDE|Titel"} : std::vector<std::string>{});
    EXPECT_EQ(activityActions(activity()),
              arrives ? std::vector<std::string>{"quest_template_locale create"} : std::vector<std::string>{});
    test::drainEvents();
    EXPECT_EQ(recorder.notices.size(), 1u);
  }
}

}  // namespace
}  // namespace zelk
