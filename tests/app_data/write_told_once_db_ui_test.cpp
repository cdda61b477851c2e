// What became of a write of unknown outcome is told once, where the user made
// it, offscreen over the server with the write's COMMIT (or a table's one
// autocommitted statement) held by a loopback relay past the client's
// time-out, then let through or cut: a list's copy in its message, a main
// form's save in its toast, a tab's row dialog in the message over it (the
// dialog closes as saved when the save landed). Each time "…正在确认…" is
// replaced by the decision in the same place, and no notice repeats it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"
#include "app_start.hpp"
#include "app_widget/picker_test_support.hpp"
#include "di/registration.hpp"
#include "page/loot/loot_template_views.hpp"
#include "page/quest/quest_template_list_page.hpp"
#include "support/children_of_class.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/form_save.hpp"
#include "widget/zelk_header.hpp"

namespace zelk {
namespace told_once {

using test::HostWindow;
using test::TcpRelay;

bool waitLong(const std::function<bool()>& done) { return QTest::qWaitFor(done, 30000); }

// How the held write ends: it reaches the server after all, or its connection is cut.
struct Release {
  const char* name;
  bool landed;
};
const std::vector<Release> kReleases = {{"the write arrives", true}, {"the connection is cut", false}};

class WriteToldOnceDbUiTest : public test::RelayedWritePathDbTest {
 protected:
  void SetUp() override {
    RelayedWritePathDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(std::make_shared<PickpocketingLootTemplateRepository>());
    di::factory<PickpocketingLootTemplateLinkedListViewModel>(locator);
  }
  // A case over a fresh copy, in a window that shows the notices as the editor does.
  void openCase() {
    startCase();
    host = std::make_unique<HostWindow>();
    bus->on<WriteDecidedEvent>(&host->window, showWriteDecision);
  }
  void TearDown() override {
    host.reset();
    RelayedWritePathDbTest::TearDown();
  }
  void release(const Release& how) {
    if (!how.landed) relay->cut();
    relay->resume();
  }
  // The error message on top, none.
  ZelkDialog* message() {
    const auto open = host->dialogs();
    if (open.isEmpty() || open.back()->objectName() == QStringLiteral("rowDialog")) return nullptr;
    return open.back();
  }
  QString messageText() {
    ZelkDialog* shown = message();
    return shown ? shown->descriptionLabel()->text() : QString();
  }
  QStringList toasts() { return ZelkToaster::visibleMessages(&host->window); }
  // The row menu's `item` on the list's second row.
  void rowMenuAction(ListPageBase& page, const QString& item) {
    page.tableWidget()->handlePointerDown(Qt::RightButton, host->window.mapToGlobal(QPointF(300, 300)));
    page.tableWidget()->handleRowSecondaryTapDown(1);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == item) action->trigger();
    }
    menu->close();
  }
  // What the lines under `widget` say.
  QStringList lines(QWidget* widget) {
    QStringList out;
    for (ZelkInlineError* line : test::childrenOfClass<ZelkInlineError>(widget)) {
      if (line->message() && !line->isHidden()) out << *line->message();
    }
    return out;
  }
  // The quest list in the case's window, its first page loaded; null when it never loaded.
  std::unique_ptr<QuestTemplateListPage> openQuestList() {
    auto page = std::make_unique<QuestTemplateListPage>(
        std::make_unique<QuestTemplateListViewModel>(std::make_shared<QuestTemplateRepository>(), bus), &host->window);
    page->resize(1200, 800);
    page->show();
    auto& vm = static_cast<QuestTemplateListViewModel&>(page->viewModel());
    if (!waitLong([&] { return !vm.loading.value() && !vm.items.value().empty(); })) return nullptr;
    return page;
  }
  // With ZELK_SCREENSHOT_DIR set (a real window under Xvfb), the screen as the decision left it.
  void snap(const std::string& name) {
    const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QTest::qWait(300);  // the window manager places what the decision changed
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath(QString::fromStdString(name) + ".png"));
  }
  std::unique_ptr<HostWindow> host;
};

TEST_F(WriteToldOnceDbUiTest, AListCopyIsDecidedInItsMessageAlone) {
  for (const Release& how : kReleases) {
    SCOPED_TRACE(how.name);
    openCase();
    auto page = openQuestList();
    ASSERT_NE(page, nullptr) << "the quest list never loaded";
    auto& vm = static_cast<QuestTemplateListViewModel&>(page->viewModel());
    const std::string before = count("quest_template", "1 = 1");

    relay->holdWhen(TcpRelay::query("COMMIT"));
    page->table()->handlePointerDown(Qt::RightButton, host->window.mapToGlobal(QPointF(300, 300)));
    page->table()->handleRowSecondaryTapDown(1);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("复制")) action->trigger();
    }
    menu->close();
    ASSERT_TRUE(waitLong([&] { return message() != nullptr; }));
    message()->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
    ASSERT_TRUE(waitLong([&] { return messageText().startsWith(QStringLiteral("复制结果未知：")); }));
    EXPECT_TRUE(lines(page.get()).isEmpty()) << lines(page.get()).join('\n').toStdString();

    release(how);
    const QString decided = how.landed ? QStringLiteral("已复制") : QStringLiteral("复制没有写入，可以重试");
    ASSERT_TRUE(waitLong([&] { return messageText().startsWith(decided); })) << messageText().toStdString();
    ASSERT_TRUE(waitLong([&] { return !relay->holding() && !vm.busy.value() && !vm.loading.value(); }));
    test::drainEvents();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    EXPECT_TRUE(lines(page.get()).isEmpty()) << lines(page.get()).join('\n').toStdString();
    EXPECT_EQ(count("quest_template", "1 = 1"), how.landed ? std::to_string(std::stoll(before) + 1) : before);
    snap(std::string("list_copy_") + (how.landed ? "landed" : "cut"));
    // Told: the line does not say it again once the message has gone.
    message()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitLong([&] { return message() == nullptr; }));
    test::drainEvents();
    EXPECT_TRUE(lines(page.get()).isEmpty()) << lines(page.get()).join('\n').toStdString();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    page.reset();
  }
}

// A copy or delete from a list while the server does not answer (held from the
// click on): its failure is told in the message alone, never on the list's
// line, during the hold, after the server is back or after 确定.
TEST_F(WriteToldOnceDbUiTest, AListWriteThatTimesOutIsToldInItsMessageAlone) {
  for (const QString& verb : {QStringLiteral("复制"), QStringLiteral("删除")}) {
    SCOPED_TRACE(verb.toStdString());
    openCase();
    auto page = openQuestList();
    ASSERT_NE(page, nullptr) << "the quest list never loaded";
    auto& vm = static_cast<QuestTemplateListViewModel&>(page->viewModel());
    const std::string before = count("quest_template", "1 = 1");

    relay->holdWhen([](std::span<const std::uint8_t>) { return true; });
    rowMenuAction(*page, verb);
    ASSERT_TRUE(waitLong([&] { return message() != nullptr; }));
    message()->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
    // Every turn until the message says it: the line never does.
    QStringList onTheLine;
    ASSERT_TRUE(waitLong([&] {
      onTheLine << lines(page.get());
      return messageText().startsWith(verb + QStringLiteral("失败："));
    })) << messageText().toStdString();
    EXPECT_TRUE(messageText().contains(QStringLiteral("操作未完成"))) << messageText().toStdString();
    ASSERT_TRUE(vm.error.value().has_value());  // the view model's line holds it; the page shows it in the message
    EXPECT_TRUE(onTheLine.isEmpty()) << onTheLine.join('\n').toStdString();

    relay->resume();
    ASSERT_TRUE(test::settleStartedWork());
    EXPECT_TRUE(lines(page.get()).isEmpty()) << lines(page.get()).join('\n').toStdString();
    message()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitLong([&] { return message() == nullptr; }));
    test::drainEvents();
    EXPECT_TRUE(lines(page.get()).isEmpty()) << lines(page.get()).join('\n').toStdString();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    EXPECT_EQ(count("quest_template", "1 = 1"), before);
    page.reset();
  }
}

// A copy of unknown outcome whose message went before its decision: the
// list's line tells it from then on, in the toolbar's row, so the rows stay
// where they were under the pointer.
TEST_F(WriteToldOnceDbUiTest, AListsLineTellsADecisionWhoseMessageWentWithoutMovingTheRows) {
  for (const Release& how : kReleases) {
    SCOPED_TRACE(how.name);
    openCase();
    auto page = openQuestList();
    ASSERT_NE(page, nullptr) << "the quest list never loaded";
    auto& vm = static_cast<QuestTemplateListViewModel&>(page->viewModel());
    const auto rowsAt = [&] { return page->table()->mapTo(page.get(), QPoint(0, 0)); };
    const QPoint rows = rowsAt();
    const std::string before = count("quest_template", "1 = 1");

    relay->holdWhen(TcpRelay::query("COMMIT"));
    rowMenuAction(*page, QStringLiteral("复制"));
    ASSERT_TRUE(waitLong([&] { return message() != nullptr; }));
    message()->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
    ASSERT_TRUE(waitLong([&] { return messageText().startsWith(QStringLiteral("复制结果未知：")); }));
    message()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitLong([&] { return message() == nullptr; }));
    ASSERT_TRUE(waitLong([&] {
      const QStringList said = lines(page.get());
      return !said.isEmpty() && said.front().startsWith(QStringLiteral("复制结果未知："));
    })) << lines(page.get()).join('\n').toStdString();
    QApplication::processEvents();
    EXPECT_EQ(rowsAt(), rows);
    snap(std::string("list_line_looking_") + (how.landed ? "landed" : "cut"));

    release(how);
    if (how.landed) {
      // Told, and the list read again with the copy: the line goes.
      ASSERT_TRUE(waitLong([&] { return count("quest_template", "1 = 1") == std::to_string(std::stoll(before) + 1); }));
      ASSERT_TRUE(waitLong([&] { return lines(page.get()).isEmpty() && !vm.loading.value(); }))
          << lines(page.get()).join('\n').toStdString();
    } else {
      ASSERT_TRUE(waitLong([&] {
        const QStringList said = lines(page.get());
        return !said.isEmpty() && said.front() == QStringLiteral("复制没有写入，可以重试");
      })) << lines(page.get()).join('\n').toStdString();
    }
    EXPECT_EQ(rowsAt(), rows);
    snap(std::string("list_line_decided_") + (how.landed ? "landed" : "cut"));
    ASSERT_TRUE(waitLong([&] { return !relay->holding() && !vm.busy.value() && !vm.loading.value(); }));
    test::drainEvents();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    EXPECT_EQ(rowsAt(), rows);
    page.reset();
  }
}

TEST_F(WriteToldOnceDbUiTest, AMainFormsSaveIsDecidedInItsToast) {
  static const std::vector<FormSectionSpec> sections;
  for (const Release& how : kReleases) {
    SCOPED_TRACE(how.name);
    openCase();
    QuestTemplateDetailViewModel vm(std::make_shared<QuestTemplateRepository>(), bus);
    ASSERT_EQ(test::settle(vm.initSignals(1)), "");
    vm.form().intController("minLevel").init(42);

    relay->holdWhen(TcpRelay::query("COMMIT"));
    toastFormSave(&host->window, vm, sections, [](QuestTemplateDetailViewModel*) { return QStringLiteral("保存成功"); });
    ASSERT_TRUE(waitLong([&] { return !toasts().isEmpty(); }));
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_TRUE(toasts().front().startsWith(QStringLiteral("保存结果未知："))) << toasts().front().toStdString();

    release(how);
    const QString decided = how.landed ? QStringLiteral("已保存") : QStringLiteral("保存没有写入，可以重试");
    ASSERT_TRUE(waitLong([&] { return toasts().contains(decided); })) << toasts().join('\n').toStdString();
    test::drainEvents();
    EXPECT_EQ(toasts(), QStringList{decided});
    snap(std::string("main_form_") + (how.landed ? "landed" : "cut"));
    EXPECT_EQ(ZelkToaster::visibleStyle(&host->window, decided),
              how.landed ? ZelkToastStyle::primary : ZelkToastStyle::warning);
    EXPECT_EQ(rows("quest_template", "MinLevel", "ID = 1") == std::vector<std::string>{"42"}, how.landed);
  }
}

TEST_F(WriteToldOnceDbUiTest, ATabsRowDialogIsDecidedInItsMessageAndClosesAsSavedWhenItLanded) {
  for (const Release& how : kReleases) {
    SCOPED_TRACE(how.name);
    openCase();
    // A loot id's rows: the table cannot roll back, so its one UPDATE is held, not a COMMIT.
    const std::string link = scalar("SELECT MIN(Entry) FROM " + table("pickpocketing_loot_template"));
    auto* view = new PickpocketingLootTemplateView(std::stoll(link), &host->window);
    view->resize(1200, 800);
    view->show();
    ASSERT_TRUE(waitLong([&] { return !view->table()->rows().empty(); }));
    const auto key = view->table()->rows().front().key();
    const std::string where = "Entry = " + link + " AND Item = " + std::to_string(key.item);
    view->editRow(key);
    ASSERT_TRUE(waitLong([&] { return view->openDialog() != nullptr; }));
    view->viewModel().chanceController().init(42);

    // Held at the UPDATE's execution: once let through, it runs on the server.
    auto prepared = std::make_shared<std::atomic<bool>>(false);
    relay->holdWhen([prepared, update = TcpRelay::prepare("update `pickpocketing_loot_template`"),
                     execute = TcpRelay::execute()](std::span<const std::uint8_t> payload) {
      if (update(payload)) *prepared = true;
      return *prepared && execute(payload);
    });
    view->saveButton()->click();
    ASSERT_TRUE(waitLong([&] { return messageText().startsWith(QStringLiteral("保存结果未知：")); }))
        << messageText().toStdString();
    EXPECT_TRUE(lines(view).isEmpty()) << lines(view).join('\n').toStdString();

    release(how);
    const QString decided = how.landed ? QStringLiteral("已保存") : QStringLiteral("保存没有写入，可以重试");
    ASSERT_TRUE(waitLong([&] { return messageText() == decided; })) << messageText().toStdString();
    ASSERT_TRUE(waitLong([&] { return !relay->holding() && !view->viewModel().busy.value(); }));
    test::drainEvents();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    EXPECT_TRUE(lines(view).isEmpty()) << lines(view).join('\n').toStdString();
    EXPECT_EQ(view->openDialog() == nullptr, how.landed);
    snap(std::string("row_dialog_") + (how.landed ? "landed" : "cut"));
    EXPECT_EQ(rows("pickpocketing_loot_template", "Chance", where) == std::vector<std::string>{"42"}, how.landed);
    if (how.landed) {
      // The tab read its rows again.
      ASSERT_TRUE(waitLong([&] {
        for (const auto& row : view->table()->rows()) {
          if (row.key() == key) return row.chance == 42;
        }
        return false;
      }));
    }
    message()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitLong([&] { return message() == nullptr; }));
    test::drainEvents();
    EXPECT_TRUE(lines(view).isEmpty()) << lines(view).join('\n').toStdString();
    EXPECT_TRUE(toasts().isEmpty()) << toasts().join('\n').toStdString();
    delete view;
  }
}

}  // namespace told_once
}  // namespace zelk
