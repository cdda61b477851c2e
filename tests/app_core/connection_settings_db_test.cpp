// The TLS and public-key switches of config.yaml as the bootstrap and the DBC
// import read them: only the boolean true turns one on, and TLS really is
// used then (MariaDB's test certificate names only localhost, MySQL's none).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database/database.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "support/on_worker.hpp"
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
  // On a worker, as the connection page runs it.
  void execute(const BootstrapApplicationInput& in) {
    test::onWorker([&] { useCase_->execute(in); });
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

  // MySQL's generated certificate names no host: there its CA is named and
  // the host-name check turned off, as its users would.
  const bool namesHost = !dbEnv().serverName.empty();
  writeConfig(namesHost ? std::string("use_ssl: true\n")
                        : "use_ssl: true\nssl_ca: " + dbEnv().caFile + "\nssl_verify_identity: false\n");
  execute(input(namesHost ? dbEnv().serverName : "127.0.0.1", world.name()));
  ASSERT_TRUE(Database::instance().config());
  EXPECT_TRUE(Database::instance().config()->secure);
  EXPECT_TRUE(config_->loadNow().isTrue("use_ssl"));  // written back as it was used
  Database::instance().disconnect();

  // Over TLS the certificate is checked: 127.0.0.1 is not the name it carries.
  writeConfig("use_ssl: true\n");
  try {
    execute(input("127.0.0.1", world.name()));
    FAIL() << "connected over TLS to a host the certificate does not name";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("TLS"), std::string::npos) << e.what();
  }
  Database::instance().disconnect();

  for (const char* text : {"use_ssl: \"true\"\n", "use_ssl: yes\n", "use_ssl: 1\n", "\n"}) {
    SCOPED_TRACE(text);
    writeConfig(text);
    execute(input("127.0.0.1", world.name()));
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
    execute(input(dbEnv().host, world.name()));
    EXPECT_EQ(Database::instance().config()->allowPublicKeyRetrieval, c.allowed);
    Database::instance().disconnect();
  }
}

// ssl_ca names the CA the server's certificate must come from; the host-name
// check stays on unless ssl_verify_identity is the boolean false. Neither
// server's certificate names 127.0.0.1.
TEST_F(ConnectionSettingsTest, BootstrapChecksTheCertificateAgainstSslCaAndTheHostName) {
  test::ScratchDatabase world({"version"});
  ::setenv("SSL_CERT_FILE", "/nonexistent/ca.pem", 1);  // only the file config.yaml names is trusted
  ::setenv("SSL_CERT_DIR", "/nonexistent", 1);
  const std::string ca = "use_ssl: true\nssl_ca: " + dbEnv().caFile + "\n";
  const auto refusal = [&](const std::string& text) {
    writeConfig(text);
    try {
      execute(input("127.0.0.1", world.name()));
    } catch (...) {
      Database::instance().disconnect();
      return zelkErrorMessage(std::current_exception());
    }
    Database::instance().disconnect();
    return std::string("connected");
  };
  for (const std::string& text : {ca, ca + "ssl_verify_identity: \"false\"\n", ca + "ssl_verify_identity: true\n"}) {
    SCOPED_TRACE(text);
    const std::string message = refusal(text);
    EXPECT_EQ(message.rfind("数据库服务器的证书没有写明所连接的主机 127.0.0.1", 0), 0u) << message;
    EXPECT_NE(message.find("ssl_verify_identity 设为 false"), std::string::npos) << message;
  }
  const std::string untrusted = refusal("use_ssl: true\n");
  EXPECT_EQ(untrusted.rfind("数据库服务器的证书不受本机信任：请在 config.yaml 的 ssl_ca 中指定签发它的 CA 证书（MySQL "
                            "自动生成的在其数据目录的 ca.pem）",
                            0),
            0u)
      << untrusted;

  writeConfig(ca + "ssl_verify_identity: false\n");
  execute(input("127.0.0.1", world.name()));
  ASSERT_TRUE(Database::instance().config());
  EXPECT_TRUE(Database::instance().config()->secure);
  EXPECT_EQ(Database::instance().config()->sslCa, dbEnv().caFile);
  EXPECT_FALSE(Database::instance().config()->sslVerifyIdentity);
  const auto cipher = Database::instance().quib().select("SHOW SESSION STATUS LIKE 'Ssl_cipher'", {});
  EXPECT_NE(cipher.at(0)["Value"], quib::Value(std::string()));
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
  // The connection the import builds from a config.yaml of this text.
  const auto builtFrom = [&](const char* text) {
    std::ofstream(std::filesystem::path(dir.path().toStdString()) / "config.yaml") << text;
    const ConfigMap map = config.loadNow();
    QVariantMap loaded;
    for (const auto& [key, value] : map.entries()) loaded.insert(QString::fromStdString(key), value);
    return ImportDbcUseCase::buildConfig(loaded);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const quib::MysqlConfig built = builtFrom(c.text);
    EXPECT_EQ(built.secure, c.secure);
    EXPECT_EQ(built.allowPublicKeyRetrieval, c.publicKey);
  }
  // The CA file as written (trimmed), and the host-name check off only for the boolean false.
  struct Tls {
    const char* text;
    std::string ca;
    bool verifyIdentity;
  };
  const Tls tls[] = {
      {"\n", "", true},
      {"ssl_ca: \" /srv/mysql/ca.pem \"\n", "/srv/mysql/ca.pem", true},
      {"ssl_verify_identity: false\n", "", false},
      {"ssl_verify_identity: \"false\"\n", "", true},
      {"ssl_verify_identity: no\n", "", true},
      {"ssl_verify_identity: true\n", "", true},
  };
  for (const auto& c : tls) {
    SCOPED_TRACE(c.text);
    const quib::MysqlConfig built = builtFrom(c.text);
    EXPECT_EQ(built.sslCa, c.ca);
    EXPECT_EQ(built.sslVerifyIdentity, c.verifyIdentity);
  }
}

}  // namespace
}  // namespace zelk
