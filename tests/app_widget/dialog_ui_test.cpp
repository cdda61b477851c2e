// Dialog presentation, the standard messages, the row menu and the keyboard in dialogs.
#include "picker_test_support.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "app_start.hpp"
#include "event/event_bus.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "widget/zelk_theme.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
namespace {

using test::HostWindow;
using test::waitFor;

// The tests take a dialog's parent widget as the barrier around the panel: they click it to hit
// outside the panel, or give it the focus so that no button has it. The dialog must not be null.
QWidget* barrierOf(ZelkDialog* dialog) { return dialog->parentWidget(); }

TEST(Dialogs, ConfirmAnswersAndDismissalIsFalse) {
  HostWindow host;
  // The first text is also the label of the accept button, as the check for 删除 below shows. The
  // last argument marks the question destructive; the two later questions leave it out.
  auto yes = DialogUtil::instance().confirm(QStringLiteral("删除"), QStringLiteral("确定要删除这条记录吗？此操作不可撤销。"),
                                            QStringLiteral("确认删除"), true);
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("confirmCancel"));
  auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
  ASSERT_TRUE(cancel && accept);
  EXPECT_LT(cancel->x(), accept->x());  // "取消" comes first
  EXPECT_TRUE(accept->property("zelkDestructive").toBool());
  EXPECT_EQ(accept->text(), QStringLiteral("删除"));
  accept->click();
  // result() on an unfinished QFuture blocks, which on this thread would also stop the event loop
  // that has to finish it. The asserted wait ends the test before that can happen.
  ASSERT_TRUE(waitFor([&] { return yes.isFinished(); }));
  EXPECT_TRUE(yes.result());

  auto escaped = DialogUtil::instance().confirm(QStringLiteral("复制"), QStringLiteral("确定要复制这条记录吗？"),
                                                QStringLiteral("确认复制"));
  // The host is asked again for its top dialog, because the old pointer belongs to the question
  // that has just been answered.
  dialog = host.top<ZelkDialog>();
  QTest::keyClick(dialog, Qt::Key_Escape);
  ASSERT_TRUE(waitFor([&] { return escaped.isFinished(); }));
  // Dismissal still gives the future a result, false, so a caller can read the answer without
  // first telling a refusal from an escape.
  EXPECT_FALSE(escaped.result());

  auto outside = DialogUtil::instance().confirm(QStringLiteral("复制"), QStringLiteral("确定要复制这条记录吗？"),
                                                QStringLiteral("确认复制"));
  dialog = host.top<ZelkDialog>();
  // The point is in the barrier's own coordinates, close to its top left corner and so clear of
  // the panel.
  QTest::mouseClick(barrierOf(dialog), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(waitFor([&] { return outside.isFinished(); }));
  EXPECT_FALSE(outside.result());
}

TEST(Dialogs, ErrorStaysWithinLimits) {
  HostWindow host;
  // Six characters repeated 400 times make 2400 characters without a line break, enough to push
  // against both the width and the height limit.
  DialogUtil::instance().error(QStringLiteral("很长的错误。").repeated(400));
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("错误"));
  EXPECT_LE(dialog->width(), 720);
  EXPECT_LE(dialog->height(), 640);
  // These are the limits worked out for this host window. The form dialog further down passes the
  // same function's result to setMaximumPanelSize.
  EXPECT_EQ(zelkDialogConstraints(&host.window), QSize(720, 640));
  auto* ok = dialog->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("确定"));
  ok->click();
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
}

// A message leaves on the escape key, also pressed on the page beneath it.
TEST(Dialogs, TheEscapeKeyClosesAMessage) {
  HostWindow host;
  DialogUtil::instance().error(QStringLiteral("失败"));
  ASSERT_NE(host.top<ZelkDialog>(), nullptr);
  QTest::keyClick(&host.window, Qt::Key_Escape);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
}

TEST(Dialogs, LoadingClosesOnlyItsOwnDialog) {
  HostWindow host;
  // Loading gives back a handle instead of a future. The handle stands for this one spinner, and
  // dismiss needs it to know which dialog to close.
  LoadingHandle first = DialogUtil::instance().loading();
  ZelkDialog* spinner = host.top<ZelkDialog>();
  ASSERT_NE(spinner, nullptr);
  // Unlike a question, the spinner must survive both ways a user can dismiss a dialog, the click
  // outside and the escape key. Otherwise the user could get at the page while work is still going
  // on.
  QTest::mouseClick(barrierOf(spinner), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClick(spinner, Qt::Key_Escape);
  EXPECT_TRUE(first.isOpen());

  // An error opened over the spinner is not what dismiss closes.
  DialogUtil::instance().error(QStringLiteral("失败"));
  // Two dialogs are open now, the spinner below and the error on top. Dismissing by handle must
  // leave one, and the title check proves that it is the error, not the spinner.
  ASSERT_EQ(host.dialogs().size(), 2);
  DialogUtil::instance().dismiss(first);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().size() == 1; }));
  EXPECT_EQ(host.top<ZelkDialog>()->titleLabel()->text(), QStringLiteral("错误"));
  EXPECT_FALSE(first.isOpen());
  DialogUtil::instance().dismiss(first);  // twice is harmless
  // A default-constructed handle belongs to no dialog, so dismissing it must change nothing. The
  // count stays at 1, the error that is still open.
  LoadingHandle never;
  DialogUtil::instance().dismiss(never);
  EXPECT_EQ(host.dialogs().size(), 1);
  host.top<ZelkDialog>()->dismiss();
}

TEST(Dialogs, AlertAndSuccess) {
  HostWindow host;
  // Without an argument the alert is the warning about the configuration file that could not be
  // saved. The other kind, passwordNotStored, is opened in the keyboard tests.
  QFuture<void> closed = DialogUtil::instance().alert();
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("警告"));
  EXPECT_EQ(dialog->descriptionLabel()->text(),
            QStringLiteral("数据库连接成功，但配置文件保存失败。本次可继续使用；下次启动可能需要重新填写连接信息。"));
  dialog->findChild<QPushButton*>()->click();
  ASSERT_TRUE(waitFor([&] { return closed.isFinished(); }));

  DialogUtil::instance().success(QStringLiteral("保存成功"));
  // Success is a toast and not a dialog, and it is there as soon as the call returns. Comparing
  // the whole list also shows that no other toast is up.
  EXPECT_EQ(ZelkToaster::visibleMessages(&host.window), QStringList{QStringLiteral("保存成功")});
  // Nothing clicks the toast: it has to leave by itself, while the wait keeps the event loop
  // running.
  ASSERT_TRUE(waitFor([&] { return ZelkToaster::visibleMessages(&host.window).isEmpty(); }));
}

// What became of a write of unknown outcome, as the application shows it: landed is a success toast, not
// landed a warning (nothing was written, the user may retry), whichever verb and page told it.
TEST(Dialogs, AWriteDecisionIsASuccessWhenItLandedAndAWarningWhenNot) {
  HostWindow host;
  auto bus = std::make_shared<EventBus>();
  // The bus joins the two halves under test: the poster posts a WriteDecidedEvent, and
  // showWriteDecision turns it into a toast on the window. The cases therefore check the wording
  // and the style together.
  bus->on<WriteDecidedEvent>(&host.window, showWriteDecision);
  const ActivityLogPoster poster(bus, "creature_template");
  struct Case {
    std::function<void()> tell;
    QString text;
    ZelkToastStyle style;
  };
  // A key adds the number to the text, so "5" gives 已保存（编号 5）, while a landed write without a key
  // is just 已删除. A delete that did not land has its own wording, since the record is still there.
  const std::vector<Case> cases = {
      {[&] { poster.tellLanded("保存", std::string("5")); }, QStringLiteral("已保存（编号 5）"), ZelkToastStyle::primary},
      {[&] { poster.tellLanded("删除"); }, QStringLiteral("已删除"), ZelkToastStyle::primary},
      {[&] { poster.tellNotLanded("保存"); }, QStringLiteral("保存没有写入，可以重试"), ZelkToastStyle::warning},
      {[&] { poster.tellNotLanded("复制"); }, QStringLiteral("复制没有写入，可以重试"), ZelkToastStyle::warning},
      {[&] { poster.tellNotLanded("删除"); }, QStringLiteral("删除没有执行，记录仍在，可以重试"), ZelkToastStyle::warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    c.tell();
    // The toast is looked up by its text because those of earlier cases are still on the window: a
    // decision stays until it is clicked.
    ASSERT_TRUE(waitFor([&] { return ZelkToaster::visibleStyle(&host.window, c.text).has_value(); }))
        << ZelkToaster::visibleMessages(&host.window).join(u'|').toStdString();
    EXPECT_EQ(ZelkToaster::visibleStyle(&host.window, c.text), c.style);
  }
  // The warning is drawn in its own colours, not in the success toast's.
  for (QLabel* toast : host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly)) {
    // 可以重试 occurs in the three warning texts and in neither success text, so it tells which style
    // to expect. Comparing the two booleans checks both directions: warnings must have the warning
    // surface colour, successes must not.
    const bool warning = toast->text().contains(QStringLiteral("可以重试"));
    EXPECT_EQ(toast->styleSheet().contains(theme::css(theme::warningSurface())), warning) << toast->text().toStdString();
  }
}

// The decision may come while the user is on another page: it outlasts a
// short toast shown with it and goes when clicked.
TEST(Dialogs, AWriteDecisionStaysUntilClicked) {
  HostWindow host;
  auto bus = std::make_shared<EventBus>();
  bus->on<WriteDecidedEvent>(&host.window, showWriteDecision);
  // The poster is a temporary that is gone after this statement. The toast does not need it, since
  // the event has already been handed to the bus.
  ActivityLogPoster(bus, "creature_template").tellNotLanded("保存");
  const QString decision = QStringLiteral("保存没有写入，可以重试");
  ASSERT_TRUE(waitFor([&] { return ZelkToaster::visibleMessages(&host.window).contains(decision); }));
  // This toast is shown after the decision, so if it goes first, the decision did not merely have
  // more time left.
  DialogUtil::instance().success(QStringLiteral("保存成功"));
  // The limit is three times a toast's normal duration, which leaves room for a slow machine.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !ZelkToaster::visibleMessages(&host.window).contains(QStringLiteral("保存成功")); },
      ZelkToaster::kDurationMs * 3));
  EXPECT_EQ(ZelkToaster::visibleMessages(&host.window), QStringList{decision});
  // All toasts share one object name, so the text picks the one to click.
  for (QLabel* toast : host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly)) {
    if (toast->text() == decision) QTest::mouseClick(toast, Qt::LeftButton);
  }
  // There is no wait here: the click itself must take the toast out of the visible messages.
  EXPECT_TRUE(ZelkToaster::visibleMessages(&host.window).isEmpty());
}

TEST(Dialogs, ToastsStackAtTheTopCentre) {
  HostWindow host;
  ZelkToaster::show(&host.window, QStringLiteral("保存成功"));
  ZelkToaster::show(&host.window, QStringLiteral("复制成功"));
  // The children are looked up anew at each call. The checks below rely on their order, with the
  // toast shown first at index 0.
  const auto toasts = [&] { return host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly); };
  // A fatal assertion in a lambda leaves the lambda, not the test. Here that is enough to keep
  // shown[1] from being read when there are fewer than two toasts.
  const auto check = [&] {
    const auto shown = toasts();
    ASSERT_EQ(shown.size(), 2);
    for (QLabel* toast : shown) {
      // QRect::center() rounds to whole pixels, so the two centres may differ by one although the
      // toast is placed correctly.
      EXPECT_LE(std::abs(toast->geometry().center().x() - host.window.rect().center().x()), 1) << toast->text().toStdString();
    }
    EXPECT_EQ(shown[0]->text(), QStringLiteral("保存成功"));
    EXPECT_EQ(shown[0]->y(), 16);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 8. A
    // first toast at 16 with a height of 40 ends at row 55, so the second starts at 64.
    EXPECT_EQ(shown[1]->y(), shown[0]->geometry().bottom() + 1 + 8);
  };
  check();
  // Toasts already on screen must follow the window when it changes size. Pending events are run
  // before the same checks are made again.
  host.window.resize(1500, 900);
  QApplication::processEvents();
  check();
}

TEST(Dialogs, KeysBeneathAnOpenDialogDoNotReachTheWindow) {
  HostWindow host;
  auto* input = new QLineEdit(&host.window);
  input->show();
  input->setFocus();
  auto answer = DialogUtil::instance().confirm(QStringLiteral("删除"), QStringLiteral("?"), QStringLiteral("确认删除"));
  // QTest sends the keys straight to the given widget, whatever has the focus. The empty text thus
  // shows that the keys are stopped on their way, not merely that the focus has moved to the
  // dialog.
  QTest::keyClicks(input, QStringLiteral("abc"));
  EXPECT_EQ(input->text(), QString());
  host.top<ZelkDialog>()->dismiss();
  ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
}

TEST(ContextMenu, OpensAtPositionRunsActionAndGoesAway) {
  HostWindow host;
  int copied = 0;
  // The QPointer turns null when the menu is destroyed. That is how the wait further down sees
  // that a closed menu deletes itself, with no caller owning it.
  QPointer<QMenu> menu = showZelkContextMenu(
      &host.window,
      {{QStringLiteral("复制"), std::nullopt, true, [&] { ++copied; }},
       {QStringLiteral("删除"), std::nullopt, false, [] {}}},
      host.window.mapToGlobal(QPoint(100, 100)));
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 2);
  // The third value of an entry is whether it can be chosen: 删除 was given false and is shown
  // greyed out, not left out.
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  menu->actions()[0]->trigger();
  // Triggering an action from code does not close a QMenu as a click would, so the menu is closed
  // by hand.
  menu->close();
  EXPECT_EQ(copied, 1);
  ASSERT_TRUE(waitFor([&] { return menu.isNull(); }));
  // A second menu can open at once.
  QPointer<QMenu> again = showZelkContextMenu(&host.window, {{QStringLiteral("复制"), std::nullopt, true, {}}},
                                              host.window.mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(again->isVisible());
  again->close();
}

// The keyboard in dialogs: Enter presses the focused button, else the dialog's
// default (never a destructive one unasked), a field that searches keeps its
// Enter, and the focus goes back where it was when the dialog closes. Runs
// offscreen and, for a real window manager's focus, under Xvfb with xcb:
//   QT_QPA_PLATFORM=xcb build/tests/app_widget/app_widget_ui_tests --gtest_filter='DialogKeyboard.*'
// With ZELK_SCREENSHOT_DIR set, the focused delete question is saved there.


// Enter as the keyboard gives it: to the widget that has the focus.
void keyboardEnter(Qt::Key key = Qt::Key_Return) {
  // The focus widget is null while no window of the application is active, so callers need a
  // KeyboardHost. A failed assertion leaves this helper only, and the calling test goes on.
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "nothing has the focus";
  QTest::keyClick(target, key);
}

// A shown host whose window is the active one, so focus behaves as for the user.
struct KeyboardHost : HostWindow {
  KeyboardHost() {
    window.activateWindow();
    // Googletest's fatal assertions cannot be used in a constructor, so a window that never
    // becomes active is reported without ending the test.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

// A form dialog as the row dialogs build theirs: a field, then 取消 and 保存 in the footer.
struct KeyboardFormDialog {
  QLineEdit* field = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* save = nullptr;
  ZelkDialog* dialog = nullptr;
  QFuture<std::optional<QString>> result;

  // The builder stores the widgets through the captured this, so the struct must stay where it was
  // constructed. The tests use the pointers straight after construction, which means the builder
  // has run by then.
  explicit KeyboardFormDialog(QWidget* context) {
    result = showZelkDialog<QString>(context, [this, context] {
      dialog = new ZelkDialog();
      dialog->setTitle(QStringLiteral("编辑"));
      dialog->setMaximumPanelSize(zelkDialogConstraints(context));
      field = new QLineEdit(dialog);
      dialog->contentLayout()->addWidget(field);
      // The stretch pushes the buttons to the right, and their order matters: 保存 is added last,
      // which makes it the dialog's default.
      dialog->footerLayout()->addStretch();
      cancel = new QPushButton(QStringLiteral("取消"), dialog);
      save = new QPushButton(QStringLiteral("保存"), dialog);
      dialog->footerLayout()->addWidget(cancel);
      dialog->footerLayout()->addWidget(save);
      // Each button closes the dialog with its own label, so the result tells which one was
      // pressed. With the dialog as context object, the connection ends when the dialog does.
      QObject::connect(cancel, &QPushButton::clicked, dialog, [d = dialog] { d->closeWith(QStringLiteral("取消")); });
      QObject::connect(save, &QPushButton::clicked, dialog, [d = dialog] { d->closeWith(QStringLiteral("保存")); });
      return dialog;
    });
  }
};

TEST(DialogKeyboard, EnterPressesTheFocusedButtonElseTheDefault) {
  KeyboardHost host;
  const struct {
    const char* focus;  // what has the focus when Enter comes
    Qt::Key key;
    const char* closedWith;
  } cases[] = {
      {"field", Qt::Key_Return, "保存"},  // a field's Enter is the dialog's default: its last button
      {"field", Qt::Key_Enter, "保存"},   // the keypad's Enter alike
      {"save", Qt::Key_Return, "保存"},
      {"cancel", Qt::Key_Return, "取消"},  // a focused button is the one pressed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    KeyboardFormDialog form(&host.window);
    ASSERT_NE(form.dialog, nullptr);
    // The form never names a default button, so this checks the one the dialog picked from its
    // footer.
    EXPECT_EQ(form.dialog->defaultButton(), form.save);
    EXPECT_TRUE(form.field->hasFocus()) << "the dialog opens on its first field";
    const std::string wanted = c.focus;
    // Any name other than save or cancel means the field. The casts give the three branches one
    // common type.
    QWidget* focus = wanted == "save" ? static_cast<QWidget*>(form.save)
                     : wanted == "cancel" ? static_cast<QWidget*>(form.cancel)
                                          : static_cast<QWidget*>(form.field);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return focus->hasFocus(); }));
    keyboardEnter(c.key);
    ASSERT_TRUE(waitFor([&] { return form.result.isFinished(); }));
    EXPECT_EQ(form.result.result(), std::optional<QString>(QString::fromUtf8(c.closedWith)));
  }
}

TEST(DialogKeyboard, MessagesAndTheConnectWarningCloseOnEnter) {
  KeyboardHost host;
  // The list holds functions, not futures, so each message opens when its turn comes. Opened
  // together they would stack, and Enter would go to the topmost one.
  const std::vector<std::pair<const char*, std::function<QFuture<void>()>>> messages = {
      {"error", [] { return DialogUtil::instance().error(QStringLiteral("失败")); }},
      {"config warning", [] { return DialogUtil::instance().alert(); }},
      {"password warning",
       [] { return DialogUtil::instance().alert(DialogUtil::ConnectWarning::passwordNotStored); }},
  };
  for (const auto& [name, open] : messages) {
    SCOPED_TRACE(name);
    QFuture<void> closed = open();
    ZelkDialog* dialog = host.top<ZelkDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->defaultButton()->text(), QStringLiteral("确定"));
    keyboardEnter();
    ASSERT_TRUE(waitFor([&] { return closed.isFinished(); }));
    // By the time the future has finished, the dialog must also be off the host's list, so the
    // next message starts on a clear window.
    EXPECT_TRUE(host.dialogs().isEmpty());
  }
}

TEST(DialogKeyboard, TheDeleteQuestionDefaultsToCancelAndOtherQuestionsToTheirAction) {
  KeyboardHost host;
  const struct {
    bool destructive;
    const char* defaultName;
    bool enterAnswers;
  } cases[] = {{true, "confirmCancel", false}, {false, "confirmAccept", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destructive);
    QFuture<bool> answer = DialogUtil::instance().confirm(QStringLiteral("删除"), QStringLiteral("确定要删除这条记录吗？"),
                                                          QStringLiteral("确认删除"), c.destructive);
    ZelkDialog* dialog = host.top<ZelkDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->defaultButton(), nullptr);
    EXPECT_EQ(dialog->defaultButton()->objectName(), QString::fromLatin1(c.defaultName));
    // With no button focused (the barrier holds the focus), Enter still answers with the default.
    dialog->parentWidget()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitFor([&] { return dialog->parentWidget()->hasFocus(); }));
    keyboardEnter();
    ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
    // For the destructive question Enter presses confirmCancel, which gives false. For the other
    // one it presses confirmAccept, which gives true.
    EXPECT_EQ(answer.result(), c.enterAnswers);
  }

  // The focused 删除 is still what Enter presses: the user moved there on purpose.
  QFuture<bool> answer = DialogUtil::instance().confirm(QStringLiteral("删除"), QStringLiteral("确定要删除这条记录吗？"),
                                                        QStringLiteral("确认删除"), true);
  auto* accept = host.top<ZelkDialog>()->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
  accept->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return accept->hasFocus(); }));
  keyboardEnter();
  ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
  EXPECT_TRUE(answer.result());
}

// A question opens with the focus on the button Enter presses, so Enter and Space answer alike: the copy question
// on 复制, the delete question on 取消.
TEST(DialogKeyboard, AQuestionOpensOnItsDefaultButton) {
  KeyboardHost host;
  const struct {
    const char* label;
    bool destructive;
    const char* focused;
    bool spaceAnswers;
  } cases[] = {{"复制", false, "confirmAccept", true}, {"删除", true, "confirmCancel", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QFuture<bool> answer = DialogUtil::instance().confirm(QString::fromUtf8(c.label), QStringLiteral("确定吗？"),
                                                          QStringLiteral("确认"), c.destructive);
    ZelkDialog* dialog = host.top<ZelkDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    // A QPushButton takes Space as a click on itself, with no part played by the dialog's default.
    // If the question opened on the wrong button, the answer would be the opposite one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
    EXPECT_EQ(answer.result(), c.spaceAnswers);
  }
}

TEST(DialogKeyboard, TheLeaveQuestionDefaultsToKeepEditing) {
  KeyboardHost host;
  int left = 0;
  int stayed = 0;
  // The first callback runs when the user leaves, the second when he keeps editing. Both write to
  // locals of this test, so the question is answered before the test ends.
  askBeforeLeaving(&host.window, [&] { ++left; }, [&] { ++stayed; });
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->defaultButton(), nullptr);
  EXPECT_EQ(dialog->defaultButton()->text(), QStringLiteral("继续编辑"));
  keyboardEnter();
  ASSERT_TRUE(waitFor([&] { return stayed == 1; }));
  EXPECT_EQ(left, 0);
}

TEST(DialogKeyboard, AFieldThatOwnsEnterKeepsIt) {
  KeyboardHost host;
  KeyboardFormDialog form(&host.window);
  int searched = 0;
  // The property takes effect although the dialog is already open when it is set.
  form.field->setProperty("zelkOwnsEnter", true);
  QObject::connect(form.field, &QLineEdit::returnPressed, [&] { ++searched; });
  form.field->setFocus();
  ASSERT_TRUE(waitFor([&] { return form.field->hasFocus(); }));
  keyboardEnter();
  // A close that was merely queued gets its chance to run here; without this the check that the
  // form is still open could pass too early.
  QApplication::processEvents();
  EXPECT_EQ(searched, 1);
  EXPECT_FALSE(form.result.isFinished());
  // Enter did not close the form, so it is dismissed here, and its future must finish that way
  // too.
  form.dialog->dismiss();
  ASSERT_TRUE(waitFor([&] { return form.result.isFinished(); }));
}

TEST(DialogKeyboard, TheFocusGoesBackWhereItWasWhenTheDialogCloses) {
  KeyboardHost host;
  auto* column = new QVBoxLayout(&host.window);
  auto* first = new QLineEdit(&host.window);
  auto* second = new QLineEdit(&host.window);
  column->addWidget(first);
  column->addWidget(second);
  column->addStretch();
  first->show();
  second->show();
  // The second field is used on purpose: focus that merely fell to the first field of the window
  // would otherwise look like focus that was given back.
  second->setFocus();
  ASSERT_TRUE(waitFor([&] { return second->hasFocus(); }));
  QFuture<void> closed = DialogUtil::instance().error(QStringLiteral("数据库拒绝登录"));
  // Enter goes to whatever has the focus, so the test waits until the field has lost it. Pressed
  // too early, the key would land in the field and leave the message open.
  ASSERT_TRUE(waitFor([&] { return !second->hasFocus(); })) << "the dialog takes the focus";
  keyboardEnter();
  ASSERT_TRUE(waitFor([&] { return closed.isFinished(); }));
  // The focus may come back a little after the future finishes, so it has a wait of its own.
  ASSERT_TRUE(waitFor([&] { return second->hasFocus(); }));
  EXPECT_FALSE(first->hasFocus());
}

// A message that Enter in a field opened is not answered by that same Enter on its way up the window.
TEST(DialogKeyboard, TheEnterThatOpensAMessageDoesNotCloseIt) {
  KeyboardHost host;
  auto* field = new QLineEdit(&host.window);
  field->show();
  QFuture<void> closed;
  // returnPressed is emitted while the key press is still being handled, so the message opens in
  // the middle of that event's delivery.
  QObject::connect(field, &QLineEdit::returnPressed, [&] { closed = DialogUtil::instance().error(QStringLiteral("失败")); });
  field->setFocus();
  ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
  QTest::keyClick(field, Qt::Key_Return);
  QApplication::processEvents();
  // Exactly one dialog shows two things: the message was not closed by the Enter that opened it,
  // and that Enter did not open a second one.
  ASSERT_EQ(host.dialogs().size(), 1);
  // A default-constructed QFuture counts as finished, so this also shows that the handler has
  // replaced it with the message's own future.
  EXPECT_FALSE(closed.isFinished());
  keyboardEnter();  // the next Enter, in the message, answers it
  ASSERT_TRUE(waitFor([&] { return closed.isFinished(); }));
  ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
}

// The delete question over a window, its 取消 focused, as a picture to look at.
TEST(DialogKeyboard, Screenshot) {
  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ZELK_SCREENSHOT_DIR to save the picture";
  QDir().mkpath(dir);
  KeyboardHost host;
  host.window.resize(900, 500);
  QFuture<bool> answer = DialogUtil::instance().confirm(QStringLiteral("删除"), QStringLiteral("确定要删除这条记录吗？"),
                                                        QStringLiteral("确认删除"), true);
  // The fixed wait lets the window and the question be painted before the screen is grabbed.
  QTest::qWait(300);
  QScreen* screen = host.window.screen();
  // Window id 0 grabs the whole screen, not just the host window. save() returns false when the
  // file cannot be written, and that fails the test.
  ASSERT_TRUE(screen->grabWindow(0).save(dir + QStringLiteral("/dialog_delete_question.png")));
  keyboardEnter();
  ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
  // Enter pressed the focused 取消, so the delete question is answered with false.
  EXPECT_FALSE(answer.result());
}

}  // namespace
}  // namespace zelk
