// The text editors' pages offscreen against the server: the text services
// registered, and a shown window that dialogs open over.
#pragma once

#include <QWidget>

#include <memory>

#include "app_text_editor/text_editor_db.hpp"
#include "database/database_transaction.hpp"
#include "di/subsystem_registration.hpp"
#include "event/activity_log_service.hpp"
#include "support/fake_activity_log.hpp"
#include "widget/dialog/dialog_util.hpp"

namespace zelk::test {

class TextEditorUiTest : public TextEditorDbTest {
 protected:
  void SetUp() override {
    TextEditorDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(bus);
    // Not the server's zelk.activity_log: a suite that takes that schema whole counts its entries meanwhile.
    locator.registerSingleton(std::make_shared<ActivityLogService>(std::make_shared<FakeActivityLogRepository>()));
    locator.registerSingleton(std::make_shared<DatabaseTransaction>());
    for (auto group : {di::Group::Repositories, di::Group::UseCases, di::Group::InteractionViewModels}) {
      registerTextServices(locator, group);
    }
    window = std::make_unique<QWidget>();
    window->resize(1400, 900);
    window->show();
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    DialogUtil::instance().setRootWindow(nullptr);
    window.reset();
    TextEditorDbTest::TearDown();
  }

  std::unique_ptr<QWidget> window;
};

}  // namespace zelk::test
