// In-memory stand-ins for the core repositories, and a locator filled as at
// start-up with them in place, for the view-model and page tests.
#pragma once

#include <QTemporaryDir>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "di/di.hpp"
#include "quib/quib_exception.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/config/config_util.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "router/router_facade.hpp"
#include "router/zelk_router.hpp"
#include "support/fake_activity_log.hpp"
#include "view_model/core/feature_state_view_model.hpp"

namespace zelk::test {

inline FeaturePtr feature(std::int64_t id, const std::string& name, const std::string& menu, bool pinned = false,
                          bool favorite = false, const std::string& category = "database") {
  auto f = std::make_shared<FeatureEntity>();
  f->id = id;
  f->name = name;
  f->description = name + " description";
  f->icon = "pawPrint";
  f->routerMenu = menu;
  f->category = category;
  f->isPinned = pinned;
  f->isFavorite = favorite;
  return f;
}

class FakeFeatureRepository : public FeatureRepository {
 public:
  FeatureList getFeatures() override { return features; }
  std::int64_t countFeatures() override { return static_cast<std::int64_t>(features.size()); }
  void updateFavorite(std::int64_t id, bool flag) override { write(id, flag, "favorite"); }
  void updatePinned(std::int64_t id, bool flag) override { write(id, flag, "pinned"); }

  FeatureList features;
  bool fail = false;
  std::mutex mutex;
  std::vector<std::string> writes;

 private:
  void write(std::int64_t id, bool flag, const char* what) {
    if (fail) throw std::runtime_error("write refused");
    std::lock_guard lock(mutex);
    writes.push_back(std::string(what) + " " + std::to_string(id) + "=" + (flag ? "1" : "0"));
  }
};

class FakeVersionRepository : public VersionRepository {
 public:
  void connect() override {}
  VersionEntity getVersion() override {
    if (empty) throw quib::QuibException("No record found");  // as the query builder fails on an empty table
    return VersionEntity{"core 1", "rev 2", "db 3", 0};
  }
  bool empty = false;
};

// The locator as start-up fills it, with the fakes above and a private config.yaml.
struct CoreServices {
  CoreServices() {
    auto& locator = ServiceLocator::instance();
    locator.reset();
    DI::registerAll(locator);
    locator.registerSingleton<FeatureRepository>(features);
    locator.registerSingleton<ActivityLogRepository>(logs);
    locator.registerSingleton<VersionRepository>(versions);
    locator.registerSingleton<ConfigUtil>(
        std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), dir.path()));
    // The eager view models were built over the real repository: rebuild over the fake.
    featureState = std::make_shared<FeatureStateViewModel>(features);
    locator.registerSingleton<FeatureStateViewModel>(featureState);
    facade = locator.getShared<RouterFacade>();
  }
  ~CoreServices() {
    router().setShellRouter(nullptr);
    ServiceLocator::instance().reset();
  }

  QTemporaryDir dir;
  std::shared_ptr<FakeFeatureRepository> features = std::make_shared<FakeFeatureRepository>();
  std::shared_ptr<FakeActivityLogRepository> logs = std::make_shared<FakeActivityLogRepository>();
  std::shared_ptr<FakeVersionRepository> versions = std::make_shared<FakeVersionRepository>();
  std::shared_ptr<FeatureStateViewModel> featureState;
  std::shared_ptr<RouterFacade> facade;
};

// The labels of the breadcrumb, first to last.
inline std::vector<QString> trail(const RouterFacade& facade) {
  std::vector<QString> out;
  for (const auto& node : facade.nodes.value()) out.push_back(node->label);
  return out;
}

}  // namespace zelk::test
