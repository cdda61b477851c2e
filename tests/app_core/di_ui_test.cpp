// The registration lists as start-up runs them.
#include <gtest/gtest.h>

#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "event/activity_log_listener.hpp"
#include "event/activity_log_service.hpp"
#include "infrastructure/config/config_util.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/feature_state_view_model.hpp"

namespace zelk {
namespace {

struct NeverRegistered {};

TEST(DI, KindsOfRegistration) {
  auto& locator = ServiceLocator::instance();
  locator.reset();
  DI::ensureInitialized();
  EXPECT_TRUE(locator.isRegistered<ActivityLogListener>());
  EXPECT_TRUE(locator.isRegistered<FeatureStateViewModel>());
  auto first = locator.create<BootstrapWorkflowViewModel>();
  auto second = locator.create<BootstrapWorkflowViewModel>();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(&locator.get<ConfigUtil>(), &locator.get<ConfigUtil>());
  EXPECT_EQ(&locator.get<ActivityLogService>(), &locator.get<ActivityLogService>());
  EXPECT_THROW(locator.get<NeverRegistered>(), ServiceNotRegisteredException);
  first.reset();
  second.reset();
  locator.reset();
}

}  // namespace
}  // namespace zelk
