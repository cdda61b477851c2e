// The translations dialogs over a save whose COMMIT answer was lost: the
// dialog says it is not yet known (never "失败") and stays "保存中..." until
// the write's receipt decides; a save that landed then closes the dialog as
// saved, one that did not leaves it open, unchanged, to save again.
#include "picker_test_support.hpp"
#include "app_start.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "support/test_receipt.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/database_locale_editor.hpp"

#include <QComboBox>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <memory>
#include <vector>

namespace zelk {
namespace {

using test::HostWindow;
using test::TestReceipt;
using test::waitFor;

// The first save's COMMIT answer is lost (its receipt given); later ones succeed.
struct LostFirstSave {
  std::shared_ptr<TestReceipt> receipt;
  std::shared_ptr<std::atomic<int>> saves = std::make_shared<std::atomic<int>>(0);
  void run(LocaleWrite& write) const {
    if (saves->fetch_add(1) > 0) return;
    test::throwCommitUnknown(write.context(), receipt, 9);
  }
};

const QStringList kUnknownSaveKeys = {QStringLiteral("locale"), QStringLiteral("name")};
const QStringList kUnknownSaveHeaders = {QStringLiteral("语言"), QStringLiteral("名称")};

TEST(LocaleDialogsUnknownSave, TheDialogWaitsForTheDecisionThenClosesOrStaysToSaveAgain) {
  for (const bool landed : {true, false}) {
    SCOPED_TRACE(landed ? "landed" : "not landed");
    HostWindow host;
    // What became of it reaches the window as the application shows every write's decision.
    auto bus = std::make_shared<EventBus>();
    ServiceLocator::instance().registerSingleton(bus);
    bus->on<WriteDecidedEvent>(&host.window, showWriteDecision);
    LostFirstSave save{.receipt = std::make_shared<TestReceipt>(landed)};
    auto result = DatabaseLocaleEditor::show(
        &host.window, kUnknownSaveHeaders, kUnknownSaveKeys, [] { return std::vector<DatabaseLocaleRow>{}; },
        DatabaseLocaleEditor::Save{WriteSubject::translations("names", 1),
                                   [save](LocaleWrite& write, const DatabaseLocaleChanges&) { save.run(write); }},
        QStringLiteral("名称"));
    ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
    auto* editor = host.top<DatabaseLocaleEditor>();
    editor->addButton()->click();
    editor->localeSelect(0)->setCurrentText(QStringLiteral("zhCN"));
    editor->input(0, 1)->setText(QStringLiteral("名字"));
    editor->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return editor->error().has_value(); }));
    const QString unknown = *editor->error();
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("保存结果未知："))) << unknown.toStdString();
    EXPECT_FALSE(unknown.contains(QStringLiteral("失败"))) << unknown.toStdString();
    // Nothing may change what may have been written until that is known.
    EXPECT_TRUE(editor->saving());
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    EXPECT_FALSE(editor->cancelButton()->isEnabled());

    save.receipt->ended = true;  // the write's session went
    if (landed) {
      ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
      EXPECT_EQ(result.result(), std::optional<bool>(true));
      // Told as every write's decision is, by the notice the application shows.
      EXPECT_TRUE(waitFor([&] { return ZelkToaster::visibleMessages(&host.window).contains(QStringLiteral("已保存")); }));
      EXPECT_EQ(save.saves->load(), 1);
      continue;
    }
    ASSERT_TRUE(waitFor([&] { return !editor->saving(); }));
    EXPECT_EQ(editor->error(), QStringLiteral("保存没有写入，可以重试"));
    EXPECT_EQ(editor->input(0, 1)->text(), QStringLiteral("名字"));
    EXPECT_FALSE(result.isFinished());
    editor->saveButton()->click();
    ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
    EXPECT_EQ(result.result(), std::optional<bool>(true));
    EXPECT_EQ(save.saves->load(), 2);
  }
}

// A save about the translations of an owner whose last save is of unknown
// outcome waits for that one's decision, whichever dialog made it: it ends
// the first write's session and goes ahead once that is decided. A save about
// another owner does not wait.
TEST(LocaleDialogsUnknownSave, ASaveAboutTheSameOwnerWaitsForTheDecisionOfTheOneBefore) {
  HostWindow host;
  const auto receipt = std::make_shared<TestReceipt>(false);
  struct Seen {
    std::atomic<int> saves{0};
    std::atomic<bool> firstDecidedBeforeSecond{false};
  };
  const auto seen = std::make_shared<Seen>();
  const auto open = [&](qint64 owner, qsizetype shown) {
    DatabaseLocaleEditor::show(
        &host.window, kUnknownSaveHeaders, kUnknownSaveKeys, [] { return std::vector<DatabaseLocaleRow>{}; },
        DatabaseLocaleEditor::Save{WriteSubject::translations("names", owner),
                                   [receipt, seen](LocaleWrite& write, const DatabaseLocaleChanges&) {
                                     if (seen->saves.fetch_add(1) == 0) test::throwCommitUnknown(write.context(), receipt, 9);
                                     seen->firstDecidedBeforeSecond = receipt->ended.load();
                                   }},
        QStringLiteral("名称"));
    // The new one is the top of the dialogs open.
    EXPECT_TRUE(waitFor([&] { return host.dialogs().size() == shown; })) << "owner " << owner;
    auto* editor = host.top<DatabaseLocaleEditor>();
    if (editor) {
      editor->addButton()->click();
      editor->localeSelect(0)->setCurrentText(QStringLiteral("zhCN"));
      editor->input(0, 1)->setText(QStringLiteral("名字"));
    }
    return editor;
  };
  auto* first = open(1, 1);
  ASSERT_NE(first, nullptr);
  first->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return first->error().has_value(); }));
  ASSERT_TRUE(first->saving());
  ASSERT_FALSE(receipt->ended);

  // Another owner's save goes ahead at once.
  auto* other = open(2, 2);
  ASSERT_NE(other, nullptr);
  other->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return seen->saves.load() == 2; }));
  EXPECT_FALSE(seen->firstDecidedBeforeSecond);
  EXPECT_FALSE(receipt->ended);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().size() == 1; })) << "the other owner's dialog closes as saved";

  auto* second = open(1, 2);
  ASSERT_NE(second, nullptr);
  second->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return seen->saves.load() == 3; }));
  EXPECT_TRUE(seen->firstDecidedBeforeSecond) << "the second save ran before the first was decided";
  ASSERT_TRUE(waitFor([&] { return !first->saving(); }));
  EXPECT_EQ(first->error(), QStringLiteral("保存没有写入，可以重试"));
}

}  // namespace
}  // namespace zelk
