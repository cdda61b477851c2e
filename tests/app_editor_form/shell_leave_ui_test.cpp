// Leaving a changed form through the shell itself, offscreen: the window's
// real left bar and breadcrumb bar, clicked with the mouse, over a detail page
// whose form has a field typed into. Each way out asks "放弃未保存的修改？";
// "继续编辑" stays on the page with the text as typed and the trail as it was,
// "放弃" goes where the click pointed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "app_core/core_fakes.hpp"
#include "app_editor_form/sample_record.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/window/main_window.hpp"
#include "router/route_pages.hpp"
#include "router/stack_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk {
namespace shell_leave {
namespace {

using test::pumpUntil;
using test::SampleOwner;
using test::SampleRecord;

const QString kQuestion = QStringLiteral("放弃未保存的修改？");
// The routes this test draws itself: a list and a detail page with the form, and plain pages for the rest.
const RouteName kDrawn[] = {RouteName::DashboardRoute, RouteName::CreatureTemplateListRoute,
                            RouteName::CreatureTemplateDetailRoute, RouteName::QuestTemplateListRoute};

class ShellLeaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate", true),
                                             test::feature(2, "任务", "questTemplate", true)});
    for (RouteName name : kDrawn) {
      router().setPageBuilder(name, [this](const Route& route, QWidget* parent) -> QWidget* {
        auto* page = new QWidget(parent);
        page->setObjectName(routeNameText(route.name()));
        if (route.name() == RouteName::CreatureTemplateDetailRoute) {
          auto* column = new QVBoxLayout(page);
          built_ = FormBuilder::build({{QStringLiteral("基础"),
                                        {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID")),
                                          form::input(QStringLiteral("名称"), "name", QStringLiteral("Name"))}}}},
                                      owner_.form, std::nullopt, page);
          column->addWidget(built_.widget);
        }
        return page;
      });
    }
    window_.resize(1296, 783);
    DialogUtil::instance().setRootWindow(&window_);
    shell_ = new ScaffoldPage();
    window_.setContent(shell_);
    window_.show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(&window_)) d->dismiss();
    DialogUtil::instance().setRootWindow(nullptr);
    for (RouteName name : kDrawn) router().setPageBuilder(name, [](const Route& r, QWidget* p) { return buildRoutePage(r, p); });
  }

  StackRouter* stack() const { return shell_->nestedRouter(); }
  QString top() const { return stack()->topPage() ? stack()->topPage()->objectName() : QString(); }
  ZelkDialog* question() const {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(const_cast<MainWindow*>(&window_))) {
      if (d->titleLabel()->text() == kQuestion) return d;
    }
    return nullptr;
  }
  // The list, then a row's detail page with its record, as the list opens it.
  void openDetail() {
    services_.facade->navigateToMenu(RouterMenu::creatureTemplate);
    services_.facade->navigateToDetail(RouterMenu::creatureTemplate, Route(RouteName::CreatureTemplateDetailRoute));
    SampleRecord record{};
    record.id = 5;
    record.name = "狼";
    owner_.form.apply(record);
    ASSERT_EQ(top(), routeNameText(RouteName::CreatureTemplateDetailRoute));
  }
  // The name field, typed into as a user types.
  QLineEdit* nameField() const {
    for (auto* edit : stack()->topPage()->findChildren<QLineEdit*>()) {
      if (edit->text() == QStringLiteral("狼") || edit->text().startsWith(QStringLiteral("狼"))) return edit;
    }
    return nullptr;
  }
  // A tile of the left bar or a link of the breadcrumb, clicked with the mouse.
  void click(const QString& objectName) {
    // The bars are made again with each trail; their new buttons show from the loop.
    QAbstractButton* target = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
      target = nullptr;
      for (auto* b : window_.findChildren<QAbstractButton*>(objectName)) {
        if (b->isVisible()) target = b;
      }
      return target != nullptr;
    })) << objectName.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
  }
  // With ZELK_SCREENSHOT_DIR set (a real window under Xvfb), the window as the question shows.
  void saveShot(const QString& name) {
    const QByteArray dir = qgetenv("ZELK_SCREENSHOT_DIR");
    if (dir.isEmpty() || !pumpUntil([&] { return question() != nullptr; })) return;
    window_.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/leave-") + name + QStringLiteral(".png"));
  }
  void answer(bool discard) {
    ASSERT_TRUE(pumpUntil([&] { return question() != nullptr; })) << "no question asked";
    ZelkDialog* asked = question();
    auto* button = asked->findChild<QPushButton*>(discard ? QStringLiteral("confirmAccept") : QStringLiteral("confirmCancel"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }));
  }

  test::CoreServices services_;
  MainWindow window_;
  ScaffoldPage* shell_ = nullptr;
  SampleOwner owner_;
  BuiltForm built_;
};

TEST_F(ShellLeaveTest, EveryWayOutThroughTheShellAsksAndGoesOnlyOnDiscard) {
  const struct {
    const char* way;
    QString button;
    QString arrives;  // the page shown after "放弃"
  } ways[] = {
      {"the 任务 tile", QStringLiteral("tile_questTemplate"), routeNameText(RouteName::QuestTemplateListRoute)},
      {"the 工作台 tile", QStringLiteral("tile_dashboard"), routeNameText(RouteName::DashboardRoute)},
      {"the list's breadcrumb", QStringLiteral("crumb_1"), routeNameText(RouteName::CreatureTemplateListRoute)},
      {"the dashboard's breadcrumb", QStringLiteral("crumb_0"), routeNameText(RouteName::DashboardRoute)},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    ASSERT_NO_FATAL_FAILURE(openDetail());
    QLineEdit* name = nameField();
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("x"));
    ASSERT_EQ(name->text(), QStringLiteral("狼x"));
    const auto trail = test::trail(*services_.facade);

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    saveShot(w.button);
    ASSERT_NO_FATAL_FAILURE(answer(false));
    EXPECT_EQ(top(), routeNameText(RouteName::CreatureTemplateDetailRoute));
    EXPECT_EQ(test::trail(*services_.facade), trail);
    EXPECT_EQ(name->text(), QStringLiteral("狼x"));

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_TRUE(pumpUntil([&] { return top() == w.arrives; })) << top().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ShellLeaveTest, AnUnchangedFormLeavesThroughTheShellWithoutAsking) {
  ASSERT_NO_FATAL_FAILURE(openDetail());
  ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("tile_questTemplate")));
  EXPECT_EQ(top(), routeNameText(RouteName::QuestTemplateListRoute));
  EXPECT_EQ(question(), nullptr);
}

}  // namespace
}  // namespace shell_leave
}  // namespace zelk
