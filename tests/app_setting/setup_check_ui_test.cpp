// The shell's set-up check and the settings page as the service locator
// builds them: the wizard opens only while set-up is incomplete, and every
// tool of the page is wired to its process-wide view model.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "page/client_data/dbc_import_dialog.hpp"
#include "page/setting/setting_page.hpp"
#include "page/setting/setup_check.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "setting_fixture.hpp"
#include "view_model/setting/setup_status_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

class SetupCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& locator = ServiceLocator::instance();
    locator.reset();
    DI::registerAll(locator);
    locator.registerSingleton<ConfigUtil>(env_.config);
    setup_ = std::make_shared<SetupStatusViewModel>(env_.config);
    locator.registerSingleton<SetupStatusViewModel>(setup_);
    window_.resize(1100, 900);
    window_.show();
  }
  void TearDown() override {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(&window_)) d->closeWith(false);
    pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); });
    // The page's first show started the tools' reads on the pool; they finish
    // before the view models they report to go with the locator. Events keep
    // running meanwhile: a read may wait for a job on this thread.
    pumpUntil([] { return zelk::backgroundPool()->activeThreadCount() == 0; }, 30000);
    QCoreApplication::processEvents();
    ServiceLocator::instance().reset();
  }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window_); }

  test::SettingConfig env_;
  std::shared_ptr<SetupStatusViewModel> setup_;
  QWidget window_;
};

TEST_F(SetupCheck, TheWizardOpensOnlyWhileSetUpIsIncomplete) {
  const std::string dirs = "client_dir: " + env_.makeDir("client").toStdString() +
                           "\ndbc_path: " + env_.makeDir("dbc").toStdString() + "\n";
  env_.writeConfig(dirs + "icons_extracted: true\n");
  runSetupCheck(&window_);
  ASSERT_TRUE(pumpUntil([&] { return setup_->iconsExtracted.value(); }));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs().isEmpty());

  env_.writeConfig(dirs + "icons_extracted: 'true'\n");
  runSetupCheck(&window_);
  ASSERT_TRUE(pumpUntil([&] { return !dialogs().isEmpty(); }));
  auto* wizard = qobject_cast<SetupWizardDialog*>(dialogs().back());
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return wizard->loaded(); }));
  EXPECT_EQ(wizard->step(), 2);
}

TEST_F(SetupCheck, ThePageFromTheLocatorWiresEveryTool) {
  auto page = std::make_unique<SettingPage>(&window_);
  page->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->importButton()->isEnabled());
  EXPECT_TRUE(page->exportButton()->isEnabled());
  EXPECT_TRUE(page->iconButton()->isEnabled());
  EXPECT_TRUE(page->updateButton()->isEnabled());
  page->importButton()->click();
  ASSERT_EQ(dialogs().size(), 1);
  EXPECT_NE(qobject_cast<DbcImportDialog*>(dialogs().back()), nullptr);
}

}  // namespace
}  // namespace zelk
