// Leaving a form with unsaved edits, offscreen: the router's three ways out of
// a page (going back as "取消" does, a breadcrumb, a menu) and the row dialog's
// (its "取消", Escape, the close icon) and closing the window ask "放弃未保存的修改？"; "继续编辑"
// stays with the text as typed, "放弃" leaves; an unchanged form, or one typed
// back to what it was, leaves without a question. The question is the real
// dialog, answered by its buttons. A refusal of the row dialog's save names
// the field by its label and marks it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

#include "app_editor_form/sample_record.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "page/window/main_window.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/editor/row_dialog_builder.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::SampleOwner;
using test::SampleRecord;

// Has to match the application's title exactly: `question()` recognises the dialog by this text
// alone, and the tests that expect no question depend on it just as much.
const QString kQuestion = QStringLiteral("放弃未保存的修改？");

// Rebuilt for each detail page over the same form. The tests change only "name"; "id" is the field
// the refused save points at.
std::vector<FormSectionSpec> sections() {
  return {{QStringLiteral("基础"),
           {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID")),
             form::input(QStringLiteral("名称"), "name", QStringLiteral("Name"))}}}};
}

// `owner` holds the values and outlives every page and dialog, while `built` refers to the latest
// detail page only. `router()` and `DialogUtil::instance()` live longer than a test, so whatever a
// test points at its window has to be cleared again in TearDown.
class UnsavedChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->resize(1200, 800);
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    // The shell is created with the window as its parent, so the router has to let go of it before
    // `window.reset()` destroys both.
    router().setShellRouter(nullptr);
    shell = nullptr;
    window.reset();
    DialogUtil::instance().setRootWindow(nullptr);
  }

  QList<ZelkDialog*> dialogs() const { return ZelkDialogPresenter::openDialogs(window.get()); }
  // Searches by title because a row dialog may be open underneath; that one is titled "编辑" and is
  // passed over. Null means no question is open at this moment, without waiting for one.
  ZelkDialog* question() const {
    for (ZelkDialog* d : dialogs()) {
      if (d->titleLabel()->text() == kQuestion) return d;
    }
    return nullptr;
  }
  // Waits for the question and presses one of its buttons.
  void answer(bool discard) {
    // The question may appear some event-loop turns after the attempt to leave. A failed ASSERT
    // returns from this helper only, so the calling test goes on to its own checks.
    ASSERT_TRUE(pumpUntil([&] { return question() != nullptr; })) << "no question asked";
    ZelkDialog* asked = question();
    auto* leave = asked->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
    auto* stay = asked->findChild<QPushButton*>(QStringLiteral("confirmCancel"));
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(leave->text(), QStringLiteral("放弃"));
    EXPECT_EQ(stay->text(), QStringLiteral("继续编辑"));
    (discard ? leave : stay)->click();
    // Waits until the question is gone, so that a following attempt to leave cannot be answered
    // through the old dialog.
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }));
  }

  // The shell's stack with the form on its detail page, opened through the facade.
  void mountShell() {
    shell = new StackRouter(
        [this](const Route& route, QWidget* parent) -> QWidget* {
          auto* page = new QWidget(parent);
          // The object name is what `onDetail()` compares, so every page gets its route's name,
          // including those that stay empty.
          page->setObjectName(routeNameText(route.name()));
          if (route.name() == RouteName::CreatureTemplateDetailRoute) {
            auto* column = new QVBoxLayout(page);
            // Opening the page again overwrites `built`. The earlier widgets belong to the earlier
            // page, so `built` must not be used for a page that has been left.
            built = FormBuilder::build(sections(), owner.form, std::nullopt, page);
            column->addWidget(built.widget);
          }
          return page;
        },
        window.get());
    // The router needs its shell before the facade can navigate. The dashboard goes in first,
    // giving the stack a page beneath those the tests open.
    router().setShellRouter(shell);
    shell->navigate(Route(RouteName::DashboardRoute));
    window->show();
  }
  void openDetail() {
    facade.navigateToMenu(RouterMenu::creatureTemplate);
    SampleRecord record{};
    record.id = 5;
    record.name = "狼";
    // Applying a record sets the baseline that changes are measured against. It also clears text
    // typed in an earlier round, so the page opens unchanged however the last one was left.
    owner.form.apply(record);
    facade.navigateToDetail(RouterMenu::creatureTemplate, Route(RouteName::CreatureTemplateDetailRoute));
    ASSERT_TRUE(onDetail());
  }
  bool onDetail() const {
    // An empty stack has no top page; the null check comes first and makes that case false.
    return shell->topPage() && shell->topPage()->objectName() == routeNameText(RouteName::CreatureTemplateDetailRoute);
  }
  // Edits go through the controller, not a line edit, so the same helper serves the page and the
  // row dialog.
  TextEditingController& name() { return owner.form.stringController("name").editingController(); }

  std::unique_ptr<MainWindow> window;
  StackRouter* shell = nullptr;
  SampleOwner owner;
  BuiltForm built;
  RouterFacade facade;
};

TEST_F(UnsavedChangesTest, EveryWayOutOfAChangedPageAsksAndStaysOnContinueEditing) {
  mountShell();
  const std::vector<std::pair<const char*, std::function<void(RouterFacade&)>>> ways = {
      {"取消 (back)", [](RouterFacade& f) { f.goBack(); }},
      {"breadcrumb", [](RouterFacade& f) { f.navigateToBreadcrumb(1); }},
      {"sidebar", [](RouterFacade& f) { f.navigateToMenu(RouterMenu::questTemplate); }},
  };
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    openDetail();
    // Taken on the detail page. The same length after "继续编辑" shows that the breadcrumb was not
    // shortened before the answer came.
    const auto trail = facade.nodes.value().size();
    name().setText(QStringLiteral("一整段任务文本"));
    leave(facade);
    answer(false);
    EXPECT_TRUE(onDetail());
    EXPECT_EQ(facade.nodes.value().size(), trail);
    EXPECT_EQ(name().text(), QStringLiteral("一整段任务文本"));
    // The same way out is tried again: having chosen to stay must not count as leave to go, so the
    // question has to come a second time.
    leave(facade);
    answer(true);
    EXPECT_FALSE(onDetail());
    EXPECT_NE(facade.nodes.value().size(), trail);
  }
}

TEST_F(UnsavedChangesTest, AnUnchangedPageOrOneTypedBackLeavesWithoutAsking) {
  mountShell();
  openDetail();
  facade.goBack();
  // Checked without running the event loop, so with nothing to ask the page must be left within
  // the call itself.
  EXPECT_FALSE(onDetail());
  EXPECT_EQ(question(), nullptr);

  openDetail();
  name().setText(QStringLiteral("别的"));
  // "狼" is the name `openDetail()` applied. Changes are judged by comparing values: after "别的" the
  // form differs, after "狼" it no longer does, although it was edited twice.
  name().setText(QStringLiteral("狼"));
  facade.navigateToBreadcrumb(0);
  EXPECT_FALSE(onDetail());
  EXPECT_EQ(question(), nullptr);
}

TEST_F(UnsavedChangesTest, ClosingTheWindowOverAChangedPageAsksFirst) {
  mountShell();
  openDetail();
  name().setText(QStringLiteral("未保存"));
  // The close request is held back while the question is open; after "继续编辑" the window must still
  // be visible, and a new request has to ask again.
  window->close();
  answer(false);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(name().text(), QStringLiteral("未保存"));
  window->close();
  answer(true);
  EXPECT_FALSE(window->isVisible());
}

// The row dialog of a tab over `owner`'s form, as a tab opens it.
ZelkDialog* openDialog(QWidget* window, SampleOwner& owner, std::function<QFuture<void>()> save = {}) {
  // `form` and `unsaved` capture the owner by reference, so it must outlive the dialog; the
  // fixture's owner does, as TearDown destroys the window first. `unsaved` is a callback, so it
  // gives the state at the time it is called, not at opening. Without a `save` argument, saving
  // succeeds at once.
  RowDialogSpec spec;
  spec.texts = {QStringLiteral("编辑"), QString()};
  spec.rows = {RowDialogRow({numberField(QStringLiteral("编号"), QStringLiteral("ID"), owner.form.intController("id")),
                             stringField(QStringLiteral("名称"), QStringLiteral("Name"),
                                         owner.form.stringController("name"))})};
  spec.save = save ? std::move(save) : [] { return QtFuture::makeReadyFuture(); };
  spec.form = [&owner]() -> const RecordFormFields* { return &owner.form; };
  spec.unsaved = [&owner] { return owner.form.hasChanges(); };
  return openRowDialog(window, std::move(spec));
}

TEST_F(UnsavedChangesTest, ClosingAChangedRowDialogAsksByEachWayAndKeepsTheText) {
  window->show();
  owner.form.apply(SampleRecord{});
  // A QPointer, because a closed dialog may be deleted: it then turns null, which the checks below
  // accept as closed.
  QPointer<ZelkDialog> dialog = openDialog(window.get(), owner);
  name().setText(QStringLiteral("草稿"));
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"取消", [&] { dialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click(); }},
      {"Escape",
       [&] {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         // Sent straight to the dialog, so the key arrives whichever widget has the focus.
         QApplication::sendEvent(dialog, &escape);
       }},
      {"close icon", [&] { dialog->findChild<QToolButton*>(QStringLiteral("zelkDialogClose"))->click(); }},
  };
  // One dialog serves all three ways, since each round ends with "继续编辑" and must leave it open
  // with the draft intact for the next.
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    close();
    answer(false);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(name().text(), QStringLiteral("草稿"));
  }
  ways.front().second();
  answer(true);
  // The question disappearing does not mean that the dialog has finished closing, so this waits
  // for either sign of it.
  EXPECT_TRUE(pumpUntil([&] { return !dialog || dialog->isClosed(); }));
}

TEST_F(UnsavedChangesTest, AnUnchangedRowDialogClosesWithoutAsking) {
  window->show();
  owner.form.apply(SampleRecord{});
  QPointer<ZelkDialog> dialog = openDialog(window.get(), owner);
  name().setText(QStringLiteral("x"));
  // Back to the empty name of the applied record, so no change is left and the click below must
  // close the dialog without a turn of the event loop.
  name().setText(QString());
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
  EXPECT_TRUE(!dialog || dialog->isClosed());
  EXPECT_EQ(question(), nullptr);
}

TEST_F(UnsavedChangesTest, ARowDialogNamesAndMarksTheFieldItsSaveRefused) {
  window->show();
  owner.form.apply(SampleRecord{});
  QPointer<ZelkDialog> dialog = openDialog(window.get(), owner, [] {
    // The exception carries the column name "ID", but the message has to show the label "编号". The
    // dialog's spec links the two: its first field is declared with that label, that column and
    // the controller of "id".
    return failedFuture<void>(std::make_exception_ptr(RequiredValueException("ID")));
  });
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->click();
  const QString text = QStringLiteral("保存失败：「编号」不能为空，请检查后重试");
  ASSERT_TRUE(pumpUntil([&] {
    // The row dialog is still open beside the message, so all open dialogs are searched for the
    // text.
    for (ZelkDialog* d : dialogs()) {
      if (d->descriptionLabel()->text() == text) return true;
    }
    return false;
  }));
  auto* mark = window->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  // Beyond the message, the mark must sit on the control that the form itself gives for "id", not
  // merely on some field of the dialog.
  EXPECT_EQ(mark->control(), findFieldControl(owner.form, "id"));
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->isClosed()) << "the dialog stays open with what was typed";
}

}  // namespace
}  // namespace zelk
