// Connecting from the first page: a new query builder for the form's settings,
// a probe that surfaces login and network failures, the locale decision, the
// zelk schema upgrade, the module list, and the settings written back.
// Synchronous; the connection page runs it in the background.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "entity/core/feature_entity.hpp"
#include "quib_mysql/mysql_config.hpp"

namespace zelk {

class ConfigUtil;
class ConfigMap;
class FeatureRepository;
class SettingRepository;
class VersionRepository;

struct BootstrapApplicationInput {
  std::string host;
  int port = 3306;
  std::string database;
  std::string username;
  std::string password;
};

struct BootstrapApplicationResult {
  bool hasLocaleTables = false;
  bool localeEnabled = false;
  FeatureList features;
  // config.yaml was written. The password goes elsewhere: passwordStored is
  // false when the file was written but the credential store could not keep
  // it, so it is only known for this session.
  bool configSaved = false;
  bool passwordStored = true;

  friend bool operator==(const BootstrapApplicationResult&, const BootstrapApplicationResult&) = default;
};

class BootstrapApplicationUseCase {
 public:
  BootstrapApplicationUseCase(std::shared_ptr<ConfigUtil> config, std::shared_ptr<FeatureRepository> features,
                              std::shared_ptr<SettingRepository> settings, std::shared_ptr<VersionRepository> versions);

  BootstrapApplicationResult execute(const BootstrapApplicationInput& input);

  // Each statement's limit while connecting and after (10 s); a test shortens it.
  void setStatementLimit(std::chrono::milliseconds limit) { statementLimit_ = limit; }

  // false without locale tables; else locale_enabled when present (true only
  // for the boolean true), true when absent.
  static bool decideLocaleEnabled(bool hasLocaleTables, const ConfigMap& config);

 private:
  std::shared_ptr<ConfigUtil> config_;
  std::shared_ptr<FeatureRepository> features_;
  std::shared_ptr<SettingRepository> settings_;
  std::shared_ptr<VersionRepository> versions_;
  std::chrono::milliseconds statementLimit_ = quib::MysqlConfig{}.commandTimeout;
};

}  // namespace zelk
