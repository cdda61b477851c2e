// The load-failure dialog of a detail page when the load failed before the
// page attached to it: that failure reaches the page inside its constructor,
// before the caller shows it, and must still open the dialog once the page is
// shown; a page that is never shown opens none.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <exception>
#include <memory>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/detail_page.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// A page whose load had already failed when its constructor attached to it.
class AlreadyFailedPage : public DetailPageBase {
 public:
  explicit AlreadyFailedPage(QWidget* parent) : DetailPageBase(QStringLiteral("生物"), parent) {
    reportLoad(failedFuture<void>(std::make_exception_ptr(RecordNotFoundException())));
  }
  bool loading() const override { return false; }
};

class DetailPageLoadFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(1200, 800);
    window->show();
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    page.reset();
    DialogUtil::instance().setRootWindow(nullptr);
    window.reset();
  }

  std::unique_ptr<QWidget> window;
  std::unique_ptr<AlreadyFailedPage> page;
};

TEST_F(DetailPageLoadFailureTest, AFailureInBeforeThePageIsShownOpensTheDialogOnceShown) {
  page = std::make_unique<AlreadyFailedPage>(window.get());
  page->show();
  ASSERT_TRUE(pumpUntil([&] { return !ZelkDialogPresenter::openDialogs(window.get()).isEmpty(); }));
  bool found = false;
  for (QLabel* label : ZelkDialogPresenter::openDialogs(window.get()).back()->findChildren<QLabel*>()) {
    found = found || label->text() == QStringLiteral("加载失败：记录不存在，可能已被其他操作修改或删除");
  }
  EXPECT_TRUE(found);
}

TEST_F(DetailPageLoadFailureTest, APageNeverShownOpensNoDialog) {
  page = std::make_unique<AlreadyFailedPage>(window.get());
  // Every event posted so far, the page's deferred check among them, runs.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ZelkDialogPresenter::openDialogs(window.get()).isEmpty());
}

}  // namespace
