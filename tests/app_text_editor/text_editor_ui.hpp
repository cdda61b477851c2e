// The text editors' pages offscreen against the server: the text services
// registered, and a shown window that dialogs open over.
#pragma once

#include <QWidget>

#include <memory>
#include <mutex>
#include <vector>

#include "app_text_editor/text_editor_db.hpp"
#include "database/database_transaction.hpp"
#include "di/subsystem_registration.hpp"
#include "event/activity_log_service.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "widget/dialog/dialog_util.hpp"

namespace zelk::test {

// Keeps the entries the use cases give the activity log in this process: the
// server's zelk schema belongs to the suites that take it whole, and one of
// them counts the entries there while this suite runs beside it.
class InProcessActivityLog final : public ActivityLogRepository {
 public:
  void storeActivityLog(const ActivityLogEntity& entity) override {
    std::lock_guard lock(mu_);
    entries_.push_back(entity);
  }

 private:
  std::mutex mu_;
  std::vector<ActivityLogEntity> entries_;
};

class TextEditorUiTest : public TextEditorDbTest {
 protected:
  void SetUp() override {
    TextEditorDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(bus);
    locator.registerSingleton(std::make_shared<ActivityLogService>(std::make_shared<InProcessActivityLog>()));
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
