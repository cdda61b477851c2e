// The real shell in a real window, for tests that leave pages through it: the
// left bar with the given features pinned, the breadcrumb, the routes that are
// drawn plainly (pages whose services a test does not give), clicks through
// the window as the window system delivers them, and the question
// "放弃未保存的修改？" found and answered with the mouse. Header-only; for ui
// tests, after the test's services are registered.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

#include "app_core/core_fakes.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/window/main_window.hpp"
#include "router/route_pages.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

namespace zelk::test {

class ShellHarness {
 public:
  ShellHarness(std::vector<FeaturePtr> pinned, std::vector<RouteName> plain) : plain_(std::move(plain)) {
    auto& locator = ServiceLocator::instance();
    featureState_ = std::make_shared<FeatureStateViewModel>(features_);
    locator.registerSingleton<FeatureStateViewModel>(featureState_);
    facade = std::make_shared<RouterFacade>();
    locator.registerSingleton<RouterFacade>(facade);
    featureState_->replaceFeatures(std::move(pinned));
    for (RouteName name : plain_) {
      router().setPageBuilder(name, [](const Route& route, QWidget* parent) -> QWidget* {
        auto* page = new QWidget(parent);
        page->setObjectName(routeNameText(route.name()));
        return page;
      });
    }
    window = std::make_unique<MainWindow>();
    window->resize(MainWindow::kMinimumWidth, MainWindow::kMinimumHeight);
    DialogUtil::instance().setRootWindow(window.get());
    shell = new ScaffoldPage();
    window->setContent(shell);
    window->show();
    QCoreApplication::processEvents();
  }
  ~ShellHarness() {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(window.get())) d->dismiss();
    DialogUtil::instance().setRootWindow(nullptr);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    router().setShellRouter(nullptr);
    for (RouteName name : plain_) {
      router().setPageBuilder(name, [](const Route& r, QWidget* p) { return buildRoutePage(r, p); });
    }
  }
  ShellHarness(const ShellHarness&) = delete;
  ShellHarness& operator=(const ShellHarness&) = delete;

  StackRouter* stack() const { return shell->nestedRouter(); }
  std::optional<RouteName> top() const {
    const auto routes = stack()->stack();
    return routes.empty() ? std::nullopt : std::optional<RouteName>(routes.back().name());
  }
  ZelkDialog* question() const {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(window.get())) {
      if (d->titleLabel()->text() == QStringLiteral("放弃未保存的修改？")) return d;
    }
    return nullptr;
  }
  // The shown button of that name (the bars are made again with each trail; the new ones show from the loop).
  QAbstractButton* shown(const QString& objectName) const {
    QAbstractButton* target = nullptr;
    pumpUntil([&] {
      for (auto* b : window->findChildren<QAbstractButton*>(objectName)) {
        if (b->isVisible()) target = b;
      }
      return target != nullptr;
    });
    return target;
  }
  // Through the window, as the window system delivers a click: whatever lies on top at that point takes it.
  // A button below the fold is scrolled to first, as a user does.
  void click(QAbstractButton* target) const {
    ASSERT_NE(target, nullptr);
    for (QWidget* w = target->parentWidget(); w; w = w->parentWidget()) {
      if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(target);
    }
    QCoreApplication::processEvents();
    const QPoint at = target->mapTo(window.get(), target->rect().center());
    ASSERT_EQ(window->childAt(at), target) << "the click would land elsewhere";
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
  }
  void answer(bool discard) const {
    ASSERT_TRUE(pumpUntil([&] { return question() != nullptr; })) << "no question asked";
    auto* button = question()->findChild<QPushButton*>(discard ? QStringLiteral("confirmAccept")
                                                               : QStringLiteral("confirmCancel"));
    ASSERT_NE(button, nullptr);
    click(button);
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }));
  }
  // With ZELK_SCREENSHOT_DIR set (a real window under Xvfb), the window as the question shows.
  void saveShot(const QString& name) const {
    const QByteArray dir = qgetenv("ZELK_SCREENSHOT_DIR");
    if (dir.isEmpty() || !pumpUntil([&] { return question() != nullptr; })) return;
    window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name + QStringLiteral(".png"));
  }

  std::shared_ptr<RouterFacade> facade;
  std::unique_ptr<MainWindow> window;
  ScaffoldPage* shell = nullptr;

 private:
  std::vector<RouteName> plain_;
  std::shared_ptr<FakeFeatureRepository> features_ = std::make_shared<FakeFeatureRepository>();
  std::shared_ptr<FeatureStateViewModel> featureState_;
};

}  // namespace zelk::test
