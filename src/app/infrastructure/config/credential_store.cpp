#include "infrastructure/config/credential_store.hpp"

#include <QEventLoop>
#include <QString>

#ifdef ZELK_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace zelk {

std::optional<std::string> InMemoryCredentialStore::readPassword() {
  std::lock_guard lock(mutex_);
  if (unavailable_) throw CredentialStoreUnavailableException("credential store unavailable");
  return password_;
}

void InMemoryCredentialStore::writePassword(const std::string& password) {
  std::lock_guard lock(mutex_);
  if (unavailable_) throw CredentialStoreUnavailableException("credential store unavailable");
  password_ = password;
}

void InMemoryCredentialStore::setUnavailable(bool unavailable) {
  std::lock_guard lock(mutex_);
  unavailable_ = unavailable;
}

namespace {

#ifdef ZELK_HAVE_KEYCHAIN
const QString kService = QStringLiteral("zelk");
const QString kKey = QStringLiteral("mysql-connection-password");

// QtKeychain jobs are asynchronous QObjects; each call runs its job to the end
// in a local event loop of the calling worker thread.
class KeychainCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> readPassword() override {
    QKeychain::ReadPasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(kKey);
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    if (job.error() != QKeychain::NoError) {
      throw CredentialStoreUnavailableException("credential store unavailable: " + job.errorString().toStdString());
    }
    return job.textData().toStdString();
  }

  void writePassword(const std::string& password) override {
    QKeychain::WritePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(kKey);
    job.setTextData(QString::fromStdString(password));
    runJob(job);
    if (job.error() != QKeychain::NoError) {
      throw CredentialStoreUnavailableException("credential store unavailable: " + job.errorString().toStdString());
    }
  }

 private:
  static void runJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
      done = true;
      loop.quit();
    });
    job.start();
    if (!done) loop.exec();
  }
};
#endif

class UnavailableCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> readPassword() override {
    throw CredentialStoreUnavailableException("credential store unavailable");
  }
  void writePassword(const std::string&) override {
    throw CredentialStoreUnavailableException("credential store unavailable");
  }
};

}  // namespace

std::shared_ptr<CredentialStore> createPlatformCredentialStore() {
#ifdef ZELK_HAVE_KEYCHAIN
  return std::make_shared<KeychainCredentialStore>();
#else
  return std::make_shared<UnavailableCredentialStore>();
#endif
}

}  // namespace zelk
