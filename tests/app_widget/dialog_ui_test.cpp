// Dialog presentation, the standard messages and the row menu.
#include "picker_test_support.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "app_start.hpp"
#include "event/event_bus.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "widget/zelk_theme.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
namespace {

using test::HostWindow;
using test::waitFor;

QWidget* barrierOf(ZelkDialog* dialog) { return dialog->parentWidget(); }

TEST(Dialogs, ConfirmAnswersAndDismissalIsFalse) {
  HostWindow host;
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
  ASSERT_TRUE(waitFor([&] { return yes.isFinished(); }));
  EXPECT_TRUE(yes.result());

  auto escaped = DialogUtil::instance().confirm(QStringLiteral("复制"), QStringLiteral("确定要复制这条记录吗？"),
                                                QStringLiteral("确认复制"));
  dialog = host.top<ZelkDialog>();
  QTest::keyClick(dialog, Qt::Key_Escape);
  ASSERT_TRUE(waitFor([&] { return escaped.isFinished(); }));
  EXPECT_FALSE(escaped.result());

  auto outside = DialogUtil::instance().confirm(QStringLiteral("复制"), QStringLiteral("确定要复制这条记录吗？"),
                                                QStringLiteral("确认复制"));
  dialog = host.top<ZelkDialog>();
  QTest::mouseClick(barrierOf(dialog), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(waitFor([&] { return outside.isFinished(); }));
  EXPECT_FALSE(outside.result());
}

TEST(Dialogs, ErrorStaysWithinLimits) {
  HostWindow host;
  DialogUtil::instance().error(QStringLiteral("很长的错误。").repeated(400));
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("错误"));
  EXPECT_LE(dialog->width(), 720);
  EXPECT_LE(dialog->height(), 640);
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
  LoadingHandle first = DialogUtil::instance().loading();
  ZelkDialog* spinner = host.top<ZelkDialog>();
  ASSERT_NE(spinner, nullptr);
  QTest::mouseClick(barrierOf(spinner), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClick(spinner, Qt::Key_Escape);
  EXPECT_TRUE(first.isOpen());

  // An error opened over the spinner is not what dismiss closes.
  DialogUtil::instance().error(QStringLiteral("失败"));
  ASSERT_EQ(host.dialogs().size(), 2);
  DialogUtil::instance().dismiss(first);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().size() == 1; }));
  EXPECT_EQ(host.top<ZelkDialog>()->titleLabel()->text(), QStringLiteral("错误"));
  EXPECT_FALSE(first.isOpen());
  DialogUtil::instance().dismiss(first);  // twice is harmless
  LoadingHandle never;
  DialogUtil::instance().dismiss(never);
  EXPECT_EQ(host.dialogs().size(), 1);
  host.top<ZelkDialog>()->dismiss();
}

TEST(Dialogs, AlertAndSuccess) {
  HostWindow host;
  QFuture<void> closed = DialogUtil::instance().alert();
  ZelkDialog* dialog = host.top<ZelkDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("警告"));
  EXPECT_EQ(dialog->descriptionLabel()->text(),
            QStringLiteral("数据库连接成功，但配置文件保存失败。本次可继续使用；下次启动可能需要重新填写连接信息。"));
  dialog->findChild<QPushButton*>()->click();
  ASSERT_TRUE(waitFor([&] { return closed.isFinished(); }));

  DialogUtil::instance().success(QStringLiteral("保存成功"));
  EXPECT_EQ(ZelkToaster::visibleMessages(&host.window), QStringList{QStringLiteral("保存成功")});
  ASSERT_TRUE(waitFor([&] { return ZelkToaster::visibleMessages(&host.window).isEmpty(); }));
}

// What became of a write of unknown outcome, as the application shows it: landed is a success toast, not
// landed a warning (nothing was written, the user may retry), whichever verb and page told it.
TEST(Dialogs, AWriteDecisionIsASuccessWhenItLandedAndAWarningWhenNot) {
  HostWindow host;
  auto bus = std::make_shared<EventBus>();
  bus->on<WriteDecidedEvent>(&host.window, showWriteDecision);
  const ActivityLogPoster poster(bus, "creature_template");
  struct Case {
    std::function<void()> tell;
    QString text;
    ZelkToastStyle style;
  };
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
    ASSERT_TRUE(waitFor([&] { return ZelkToaster::visibleStyle(&host.window, c.text).has_value(); }))
        << ZelkToaster::visibleMessages(&host.window).join(u'|').toStdString();
    EXPECT_EQ(ZelkToaster::visibleStyle(&host.window, c.text), c.style);
  }
  // The warning is drawn in its own colours, not in the success toast's.
  for (QLabel* toast : host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly)) {
    const bool warning = toast->text().contains(QStringLiteral("可以重试"));
    EXPECT_EQ(toast->styleSheet().contains(theme::css(theme::warningSurface())), warning) << toast->text().toStdString();
  }
}

TEST(Dialogs, ToastsStackAtTheTopCentre) {
  HostWindow host;
  ZelkToaster::show(&host.window, QStringLiteral("保存成功"));
  ZelkToaster::show(&host.window, QStringLiteral("复制成功"));
  const auto toasts = [&] { return host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly); };
  const auto check = [&] {
    const auto shown = toasts();
    ASSERT_EQ(shown.size(), 2);
    for (QLabel* toast : shown) {
      EXPECT_LE(std::abs(toast->geometry().center().x() - host.window.rect().center().x()), 1) << toast->text().toStdString();
    }
    EXPECT_EQ(shown[0]->text(), QStringLiteral("保存成功"));
    EXPECT_EQ(shown[0]->y(), 16);
    EXPECT_EQ(shown[1]->y(), shown[0]->geometry().bottom() + 1 + 8);
  };
  check();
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
  QTest::keyClicks(input, QStringLiteral("abc"));
  EXPECT_EQ(input->text(), QString());
  host.top<ZelkDialog>()->dismiss();
  ASSERT_TRUE(waitFor([&] { return answer.isFinished(); }));
}

TEST(ContextMenu, OpensAtPositionRunsActionAndGoesAway) {
  HostWindow host;
  int copied = 0;
  QPointer<QMenu> menu = showZelkContextMenu(
      &host.window,
      {{QStringLiteral("复制"), std::nullopt, true, [&] { ++copied; }},
       {QStringLiteral("删除"), std::nullopt, false, [] {}}},
      host.window.mapToGlobal(QPoint(100, 100)));
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  menu->actions()[0]->trigger();
  menu->close();
  EXPECT_EQ(copied, 1);
  ASSERT_TRUE(waitFor([&] { return menu.isNull(); }));
  // A second menu can open at once.
  QPointer<QMenu> again = showZelkContextMenu(&host.window, {{QStringLiteral("复制"), std::nullopt, true, {}}},
                                              host.window.mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(again->isVisible());
  again->close();
}

}  // namespace
}  // namespace zelk
