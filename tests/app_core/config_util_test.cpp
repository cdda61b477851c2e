// config.yaml: tolerant reads, merged queued updates, the .tmp replacement,
// owner-only files, and the password kept out of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "infrastructure/config/config_util.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory and in-memory credential store, so no file or
// password carries over from one test to the next.
class ConfigUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    store_ = std::make_shared<InMemoryCredentialStore>();
    config_ = std::make_unique<ConfigUtil>(store_, dir_.path());
  }
  fs::path path(const char* name = "config.yaml") const { return fs::path(dir_.path().toStdString()) / name; }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next load. Any earlier content is truncated.
  void write(const std::string& text) { std::ofstream(path()) << text; }
  // A missing file reads as an empty string.
  std::string read(const char* name = "config.yaml") const {
    std::ifstream in(path(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Masks off the file-type bits and keeps the nine permission bits. stat follows links, so for a
  // symbolic link this is the mode of its target.
  static unsigned mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  }

  // Members are destroyed in reverse order: config_ goes first, while the directory it works in
  // still exists.
  QTemporaryDir dir_;
  std::shared_ptr<InMemoryCredentialStore> store_;
  std::unique_ptr<ConfigUtil> config_;
};

TEST_F(ConfigUtilTest, MissingFileLoadsEmptyAndCreatesNothing) {
  EXPECT_TRUE(config_->load().result().empty());
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(ConfigUtilTest, UnreadableFilesLoadEmpty) {
  struct Case {
    const char* name;
    const char* text;
    // Whether load moves the file to config.yaml.bak. Blank text is an empty configuration rather
    // than a broken one, so that file stays where it is.
    bool backedUp;
  };
  const Case cases[] = {
      {"whitespace only", "  \n\t\n   ", false},
      {"broken syntax", "host: [127.0.0.1\n", true},
      {"list root", "- a\n- b\n", true},
      {"scalar root", "just text\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a backup left by the previous case would satisfy the check below.
    fs::remove(path("config.yaml.bak"));
    write(c.text);
    EXPECT_TRUE(config_->load().result().empty());
    EXPECT_EQ(fs::exists(path("config.yaml.bak")), c.backedUp);
    // The backup is a move, not a copy: exactly one of the two names exists afterwards.
    EXPECT_EQ(fs::exists(path()), !c.backedUp);
    if (c.backedUp) {
      EXPECT_EQ(read("config.yaml.bak"), c.text);
    }
  }
}

TEST_F(ConfigUtilTest, UpdateAfterBrokenFileWritesOnlyItsKeys) {
  write("host: {oops\n");
  // No load comes first, so the update itself meets the unclosed mapping, sets the file aside and
  // starts from an empty map.
  config_->update({{"host", QStringLiteral("db.local")}}).waitForFinished();
  const ConfigMap map = config_->load().result();
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.text("host"), QStringLiteral("db.local"));
  EXPECT_TRUE(fs::exists(path("config.yaml.bak")));
}

TEST_F(ConfigUtilTest, ValuesReadBackWithTheirTypesAndUnknownKeysStay) {
  write("# a comment\ncustom: keep me\nport: 3307\nuse_ssl: true\nratio: 1.5\nnested: {a: 1}\n");
  ConfigMap map = config_->load().result();
  EXPECT_EQ(map.value("port").typeId(), QMetaType::LongLong);
  EXPECT_EQ(map.text("port"), QStringLiteral("3307"));
  EXPECT_TRUE(map.isTrue("use_ssl"));
  // Both values are text that looks like another YAML type. Unless they are written so that they
  // stay text, they would come back as a boolean and an integer.
  config_->update({{"host", QStringLiteral("true")}, {"database", QStringLiteral("3306")}}).waitForFinished();
  map = config_->load().result();
  const std::vector<std::string> keys = [&] {
    std::vector<std::string> out;
    for (const auto& e : map.entries()) out.push_back(e.first);
    return out;
  }();
  // Keys already in the file keep their order, and new ones are appended in the order of the
  // update.
  EXPECT_EQ(keys, (std::vector<std::string>{"custom", "port", "use_ssl", "ratio", "nested", "host", "database"}));
  EXPECT_EQ(map.value("host").typeId(), QMetaType::QString);
  EXPECT_EQ(map.text("host"), QStringLiteral("true"));
  EXPECT_EQ(map.value("database").typeId(), QMetaType::QString);
  EXPECT_EQ(map.value("ratio").toDouble(), 1.5);
  EXPECT_EQ(map.value("use_ssl").typeId(), QMetaType::Bool);
  EXPECT_EQ(map.value("nested").toMap().value(QStringLiteral("a")).toLongLong(), 1);
  // The file is rendered again from the parsed values, so comments do not survive an update.
  EXPECT_EQ(read().find("comment"), std::string::npos);
}

TEST_F(ConfigUtilTest, QueuedUpdatesBothLandInCallOrder) {
  auto first = config_->update({{"host", QStringLiteral("a")}, {"port", QStringLiteral("1")}});
  auto second = config_->update({{"host", QStringLiteral("b")}, {"database", QStringLiteral("world")}});
  // Waiting for the second future alone is enough, because the updates run one after the other.
  second.waitForFinished();
  EXPECT_TRUE(first.isFinished());
  const ConfigMap map = config_->load().result();
  // The second update merges into the result of the first: host goes from a to b, port 1 stays,
  // and database is added.
  EXPECT_EQ(map.text("host"), QStringLiteral("b"));
  EXPECT_EQ(map.text("port"), QStringLiteral("1"));
  EXPECT_EQ(map.text("database"), QStringLiteral("world"));
}

TEST_F(ConfigUtilTest, FilesAreOwnerOnlyAndTheTemporaryFileIsReplaced) {
  std::ofstream(path("config.yaml.tmp")) << "stale";
  config_->update({{"host", QStringLiteral("x")}}).waitForFinished();
  EXPECT_FALSE(fs::exists(path("config.yaml.tmp")));
  EXPECT_EQ(mode(path()), 0600u);
  write("[broken");
  ::chmod(path().c_str(), 0644);
  // The broken file was just made 0644, so a plain rename would leave the backup readable by
  // others. Loading has to tighten the mode too.
  config_->load().waitForFinished();
  EXPECT_EQ(mode(path("config.yaml.bak")), 0600u);
}

TEST_F(ConfigUtilTest, FailedUpdateDoesNotStopTheNextOne) {
  config_->update({{"host", QStringLiteral("x")}}).waitForFinished();
  const fs::path blocked = path("config.yaml.tmp");
  fs::create_directory(blocked);  // the temporary file cannot be written
  auto failed = config_->update({{"host", QStringLiteral("y")}});
  // The error of the queued write travels in the future and is rethrown here, in the waiting
  // thread.
  EXPECT_ANY_THROW(failed.waitForFinished());
  fs::remove(blocked);
  config_->update({{"port", QStringLiteral("9")}}).waitForFinished();
  const ConfigMap map = config_->load().result();
  // The failed value y is dropped rather than retried with the next update, which starts from what
  // the file still holds.
  EXPECT_EQ(map.text("host"), QStringLiteral("x"));
  EXPECT_EQ(map.text("port"), QStringLiteral("9"));
}

TEST_F(ConfigUtilTest, PasswordGoesToTheStoreNotTheFile) {
  config_->update({{"username", QStringLiteral("acore")}, {"password", QStringLiteral("s3cret")}}).waitForFinished();
  EXPECT_EQ(read().find("s3cret"), std::string::npos);
  EXPECT_EQ(read().find("password"), std::string::npos);
  EXPECT_EQ(store_->readPassword(), std::optional<std::string>("s3cret"));
  // load puts the stored password back into the map, so callers read it like any other key.
  EXPECT_EQ(config_->load().result().text("password"), QStringLiteral("s3cret"));
}

TEST_F(ConfigUtilTest, LegacyClearPasswordLeavesTheFileAtTheFirstLoad) {
  write("host: h\npassword: old-clear\n");
  EXPECT_EQ(config_->load().result().text("password"), QStringLiteral("old-clear"));
  EXPECT_EQ(read().find("old-clear"), std::string::npos);
  EXPECT_EQ(read().find("password"), std::string::npos);
  // Only the password entry is removed when the file is rewritten; the other settings stay.
  EXPECT_NE(read().find("host"), std::string::npos);
  EXPECT_EQ(store_->readPassword(), std::optional<std::string>("old-clear"));

  // The store's entry wins over a file that still names another password.
  write("password: older\n");
  EXPECT_EQ(config_->loadNow().text("password"), QStringLiteral("old-clear"));
  EXPECT_EQ(read().find("older"), std::string::npos);
  EXPECT_EQ(store_->readPassword(), std::optional<std::string>("old-clear"));
}

TEST_F(ConfigUtilTest, LegacyClearPasswordLeavesTheFileEvenWithoutAStore) {
  store_->setUnavailable(true);
  write("password: old-clear\n");
  EXPECT_EQ(config_->load().result().text("password"), QStringLiteral("old-clear"));  // this session only
  EXPECT_EQ(read().find("old-clear"), std::string::npos);
}

TEST_F(ConfigUtilTest, UnusableFileIsKeptAsBackupAndTheUserIsToldOnce) {
  // Three different refusals: an alias that contains itself, a number beyond the range of a double
  // (about 1.8e308), and a list where text is expected.
  for (const char* text : {"a: &a [*a]", "port: 1e400\n", "host: [a, b]\n"}) {
    SCOPED_TRACE(text);
    write(text);
    EXPECT_TRUE(config_->load().result().empty());
    EXPECT_EQ(read("config.yaml.bak"), text);
    EXPECT_FALSE(fs::exists(path()));
  }
  const auto notice = config_->takeNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_TRUE(notice->startsWith(QStringLiteral("config.yaml 无法读取，已备份为 config.yaml.bak"))) << notice->toStdString();
  // This reason belongs to the first of the three files, so later failures do not replace a notice
  // that is still waiting.
  EXPECT_TRUE(notice->contains(QStringLiteral("包含它自己"))) << notice->toStdString();
  // Taking the notice clears it.
  EXPECT_FALSE(config_->takeNotice().has_value());
  // The defaults are usable at once: the next update writes a good file.
  config_->update({{"host", QStringLiteral("db")}}).waitForFinished();
  EXPECT_EQ(config_->load().result().text("host"), QStringLiteral("db"));
}

TEST_F(ConfigUtilTest, ASpecialFileIsRefusedWithoutBlocking) {
  // Opening a FIFO for reading normally blocks until a writer appears. No writer ever comes here,
  // so a reader that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
  EXPECT_ANY_THROW(config_->load().result());
}

TEST_F(ConfigUtilTest, WritesNeverFollowALinkPlantedAtTheTemporaryOrBackupName) {
  const fs::path victim = path("victim.txt");
  std::ofstream(victim) << "precious";
  ::chmod(victim.c_str(), 0644);
  // A write that followed this link would truncate victim.txt, and setting the owner-only mode
  // through it would change the 0644 checked below.
  fs::create_symlink(victim, path("config.yaml.tmp"));
  config_->update({{"host", QStringLiteral("x")}}).waitForFinished();
  EXPECT_EQ(read("victim.txt"), "precious");
  EXPECT_EQ(mode(victim), 0644u);
  // Renaming the planted link into place would also leave the victim's text intact, so config.yaml
  // itself must be a regular file.
  EXPECT_FALSE(fs::is_symlink(path()));
  EXPECT_EQ(mode(path()), 0600u);

  // A broken config.yaml that is a link: moved aside as the link, the target untouched.
  std::ofstream(victim) << "[broken";
  // create_symlink fails if the name exists, so the file from the first half goes first.
  fs::remove(path());
  fs::create_symlink(victim, path());
  config_->load().waitForFinished();
  EXPECT_TRUE(fs::is_symlink(path("config.yaml.bak")));
  // Making a backup owner-only must not reach through the link to its target.
  EXPECT_EQ(mode(victim), 0644u);
}

TEST_F(ConfigUtilTest, UnavailableStoreKeepsThePasswordInMemoryAndFailsOnce) {
  store_->setUnavailable(true);
  auto first = config_->update({{"host", QStringLiteral("h")}, {"password", QStringLiteral("pw")}});
  // The exception concerns the password alone: host was still written, and the password is served
  // from memory for as long as config_ lives.
  EXPECT_THROW(first.waitForFinished(), CredentialStoreUnavailableException);
  EXPECT_EQ(read().find("pw"), std::string::npos);
  EXPECT_EQ(config_->load().result().text("host"), QStringLiteral("h"));
  EXPECT_EQ(config_->load().result().text("password"), QStringLiteral("pw"));
  // The missing store has been reported once, so a later password replaces the one in memory
  // without throwing.
  EXPECT_NO_THROW(config_->update({{"password", QStringLiteral("pw2")}}).waitForFinished());
  EXPECT_EQ(config_->load().result().text("password"), QStringLiteral("pw2"));
}

}  // namespace
}  // namespace zelk
