// An activity log that stores nothing and reads what the test set: the
// server's zelk schema belongs to the suites that take it whole. Header-only.
#pragma once

#include <cstdint>
#include <vector>

#include "repository/core/activity_log_repository.hpp"

namespace zelk::test {

class FakeActivityLogRepository : public ActivityLogRepository {
 public:
  void storeActivityLog(const ActivityLogEntity&, const std::optional<quib::Quib>&) override {}
  std::int64_t countActivityLogs() override { return count; }
  std::vector<ActivityLogEntity> getActivityLogs() override { return rows; }
  std::int64_t count = 0;
  std::vector<ActivityLogEntity> rows;
};

}  // namespace zelk::test
