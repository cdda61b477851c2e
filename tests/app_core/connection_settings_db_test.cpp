// The TLS and public-key switches of config.yaml as the bootstrap and the DBC
// import read them: only the boolean true turns one on, and TLS really is
// used then (the server's certificate names only localhost).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database/database.hpp"
#include "infrastructure/config/config_util.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::dbEnv;

class ConnectionSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SSL_CERT_FILE", dbEnv().caFile.c_str(), 1);  // the test CA as the platform's trust
    config_ = std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), dir_.path());
    useCase_ = std::make_unique<BootstrapApplicationUseCase>(config_, std::make_shared<FeatureRepository>(),
                                                             std::make_shared<SettingRepository>(),
                                                             std::make_shared<VersionRepository>());
  }
  void TearDown() override { Database::instance().disconnect(); }

  void writeConfig(const std::string& text) {
    std::ofstream(std::filesystem::path(dir_.path().toStdString()) / "config.yaml") << text;
  }
  BootstrapApplicationInput input(const std::string& host, const std::string& database) const {
    const auto& env = dbEnv();
    return {host, env.port, database, env.user, env.password};
  }

  test::ZelkSchemaGuard guard_;
  QTemporaryDir dir_;
  std::shared_ptr<ConfigUtil> config_;
  std::unique_ptr<BootstrapApplicationUseCase> useCase_;
};

TEST_F(ConnectionSettingsTest, BootstrapUsesTlsOnlyForTheBooleanTrue) {
  test::ScratchDatabase world({"version"});

  writeConfig("use_ssl: true\n");
  useCase_->execute(input(dbEnv().serverName, world.name()));
  ASSERT_TRUE(Database::instance().config());
  EXPECT_TRUE(Database::instance().config()->secure);
  EXPECT_TRUE(config_->loadNow().isTrue("use_ssl"));  // written back as it was used
  Database::instance().disconnect();

  // Over TLS the certificate is checked: 127.0.0.1 is not the name it carries.
  writeConfig("use_ssl: true\n");
  try {
    useCase_->execute(input("127.0.0.1", world.name()));
    FAIL() << "connected over TLS to a host the certificate does not name";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("TLS"), std::string::npos) << e.what();
  }
  Database::instance().disconnect();

  for (const char* text : {"use_ssl: \"true\"\n", "use_ssl: yes\n", "use_ssl: 1\n", "\n"}) {
    SCOPED_TRACE(text);
    writeConfig(text);
    useCase_->execute(input("127.0.0.1", world.name()));
    EXPECT_FALSE(Database::instance().config()->secure);
    Database::instance().disconnect();
  }
}

TEST_F(ConnectionSettingsTest, BootstrapAllowsPublicKeyRetrievalOnlyWhenAskedFor) {
  test::ScratchDatabase world({"version"});
  struct Case {
    const char* text;
    bool allowed;
  };
  for (const Case& c : {Case{"allow_public_key_retrieval: true\n", true},
                        Case{"allow_public_key_retrieval: \"true\"\n", false},
                        Case{"allow_public_key_retrieval: on\n", false}, Case{"host: x\n", false}}) {
    SCOPED_TRACE(c.text);
    writeConfig(c.text);
    useCase_->execute(input(dbEnv().host, world.name()));
    EXPECT_EQ(Database::instance().config()->allowPublicKeyRetrieval, c.allowed);
    Database::instance().disconnect();
  }
}

TEST(DbcImportConnectionSettings, TlsAndPublicKeyFromTheLoadedConfiguration) {
  struct Case {
    const char* text;
    bool secure;
    bool publicKey;
  };
  const Case cases[] = {
      {"use_ssl: true\n", true, false},
      {"use_ssl: true\nallow_public_key_retrieval: true\n", true, false},  // never beside TLS
      {"allow_public_key_retrieval: true\n", false, true},
      {"use_ssl: \"true\"\nallow_public_key_retrieval: yes\n", false, false},
      {"\n", false, false},
  };
  QTemporaryDir dir;
  ConfigUtil config(std::make_shared<InMemoryCredentialStore>(), dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(std::filesystem::path(dir.path().toStdString()) / "config.yaml") << c.text;
    const ConfigMap map = config.loadNow();
    QVariantMap loaded;
    for (const auto& [key, value] : map.entries()) loaded.insert(QString::fromStdString(key), value);
    const quib::MysqlConfig built = ImportDbcUseCase::buildConfig(loaded);
    EXPECT_EQ(built.secure, c.secure);
    EXPECT_EQ(built.allowPublicKeyRetrieval, c.publicKey);
  }
}

}  // namespace
}  // namespace zelk
