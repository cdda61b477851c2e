#include "infrastructure/config/credential_store.hpp"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <QString>

#include "infrastructure/logging/logger_util.hpp"

#ifdef ZELK_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace zelk {

std::optional<std::string> InMemoryCredentialStore::readPassword() {
  std::lock_guard lock(mutex_);
  if (unavailable_) throw CredentialStoreUnavailableException("credential store unavailable");
  // Holds nothing until the first write; a written empty string comes back as an empty string, not
  // as nullopt.
  return password_;
}

void InMemoryCredentialStore::writePassword(const std::string& password) {
  std::lock_guard lock(mutex_);
  if (unavailable_) throw CredentialStoreUnavailableException("credential store unavailable");
  password_ = password;
}

void InMemoryCredentialStore::setUnavailable(bool unavailable) {
  std::lock_guard lock(mutex_);
  // The password is kept, so it can be read again once the store is made available.
  unavailable_ = unavailable;
}

namespace {

// The log keeps the store's own reason: without a running secret service
// every start asks for the password again, and this line says why.
[[noreturn]] void unavailable(const char* operation, const std::string& reason) {
  // Logged before the throw, so the reason is on record even when a caller handles the exception
  // quietly.
  LoggerUtil::instance().w(std::string(operation) + "失败: " + reason);
  throw CredentialStoreUnavailableException("credential store unavailable: " + reason);
}

#ifdef ZELK_HAVE_KEYCHAIN
// Service and key together name the entry. Changing either one makes a password that is already
// stored unfindable.
const QString kService = QStringLiteral("zelk");
const QString kKey = QStringLiteral("mysql-connection-password");

// The job's own text is often just "Unknown error": the code says more.
std::string describe(QKeychain::Error error, const std::string& message) {
  // Preset, so an error code that the switch does not list still gets a text.
  const char* kind = "other error";
  switch (error) {
    case QKeychain::NoError: kind = "no error"; break;
    case QKeychain::EntryNotFound: kind = "entry not found"; break;
    case QKeychain::CouldNotDeleteEntry: kind = "could not delete the entry"; break;
    case QKeychain::AccessDeniedByUser: kind = "access denied by the user"; break;
    case QKeychain::AccessDenied: kind = "access denied"; break;
    case QKeychain::NoBackendAvailable:
      kind = "no credential store runs in this session (no Secret Service or KWallet on the session bus)";
      break;
    case QKeychain::NotImplemented: kind = "not implemented on this platform"; break;
    case QKeychain::OtherError: break;
  }
  std::string text = message.empty() ? kind : std::string(kind) + " (" + message + ")";
#ifdef Q_OS_LINUX
  // A refusal by the user shows that a store did answer, so the hint about the missing bus would
  // mislead there.
  if (error != QKeychain::AccessDeniedByUser && !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    text += "; no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is not set), so no Secret Service can answer";
  }
#endif
  return text;
}

// QtKeychain jobs are asynchronous QObjects that need the application's event
// loop: each call starts its job on the UI thread and waits here, on the
// calling worker thread, for its end (or gives up after a time limit).
class KeychainCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> readPassword() override {
    const Outcome outcome = run([](QObject* parent) {
      auto* job = new QKeychain::ReadPasswordJob(kService, parent);
      job->setKey(kKey);
      return job;
    });
    // A missing entry is a normal answer, as before the first save, and not a failure of the
    // store.
    if (outcome.error == QKeychain::EntryNotFound) return std::nullopt;
    if (outcome.error != QKeychain::NoError) unavailable("读取凭据存储", describe(outcome.error, outcome.message));
    return outcome.text;
  }

  void writePassword(const std::string& password) override {
    const QString text = QString::fromStdString(password);
    // The text is captured by value because the job may be built after this call has given up and
    // returned.
    const Outcome outcome = run([text](QObject* parent) {
      auto* job = new QKeychain::WritePasswordJob(kService, parent);
      job->setKey(kKey);
      job->setTextData(text);
      return job;
    });
    if (outcome.error != QKeychain::NoError) unavailable("写入凭据存储", describe(outcome.error, outcome.message));
  }

 private:
  struct Outcome {
    // Starts as an error, so an outcome that nobody filled in cannot pass for success.
    QKeychain::Error error = QKeychain::OtherError;
    std::string message;
    std::string text;
  };

  // Runs one job and blocks until it ends. makeJob is called on the application's thread with the
  // application as the job's parent, and each failure comes back as an Outcome instead of an
  // exception.
  static Outcome run(std::function<QKeychain::Job*(QObject*)> makeJob) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return Outcome{QKeychain::OtherError, "no application event loop", {}};
    // Waiting here on the UI thread would block the very event loop that has to run the job, so
    // the call is refused at once.
    if (QThread::currentThread() == app->thread()) {
      return Outcome{QKeychain::OtherError, "the credential store is not used from the UI thread", {}};
    }
    // Must come before the wait, or closing the application would not wake this call.
    watchShutdown();
    // Shared with the callback: an answer that arrives after the time limit still writes to live
    // memory and is then dropped.
    auto wait = std::make_shared<Wait>();
    QMetaObject::invokeMethod(app, [makeJob = std::move(makeJob), wait, app] {
      QKeychain::Job* job = makeJob(app);
      // The job deletes itself after finishing, so the callback copies everything it needs out of
      // it.
      job->setAutoDelete(true);
      QObject::connect(job, &QKeychain::Job::finished, [wait](QKeychain::Job* finished) {
        Outcome outcome{finished->error(), finished->errorString().toStdString(), {}};
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished)) outcome.text = read->textData().toStdString();
        {
          // Set under the mutex, so the waiter cannot test its condition, miss this change and
          // then sleep through the notification.
          std::lock_guard lock(stateMutex());
          wait->outcome = std::move(outcome);
        }
        // All pending calls share this signal, so all are woken and each checks its own outcome.
        stateChanged().notify_all();
      });
      job->start();
    }, Qt::QueuedConnection);
    // The application's destructor waits for the pool before it would run the
    // job, so a pending call gives up at shutdown instead of holding exit.
    std::unique_lock lock(stateMutex());
    // Gives false only when the time limit passes with neither an outcome nor a shutdown.
    const bool answered = stateChanged().wait_for(lock, std::chrono::seconds(20), [&] {
      return wait->outcome.has_value() || shuttingDown();
    });
    // Checked before the reason for giving up, so an answer that arrives together with the
    // shutdown still counts.
    if (wait->outcome) return std::move(*wait->outcome);
    return Outcome{QKeychain::OtherError,
                   answered ? "the application is closing" : "no answer from the credential store", {}};
  }

  struct Wait {
    std::optional<Outcome> outcome;
  };

  static std::mutex& stateMutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::condition_variable& stateChanged() {
    static std::condition_variable signal;
    return signal;
  }
  // Read and written only with stateMutex held.
  static bool& shuttingDown() {
    static bool closing = false;
    return closing;
  }
  // Post routines run first in the application's destructor, before it waits
  // for the background pool; they are called once, so each application gets its own.
  static void watchShutdown() {
    static bool registered = false;
    std::lock_guard lock(stateMutex());
    if (registered) return;
    registered = true;
    // Clears the mark left by an earlier application in the same process, whose shutdown would
    // otherwise end every new wait immediately.
    shuttingDown() = false;
    qAddPostRoutine([] {
      {
        std::lock_guard inner(stateMutex());
        shuttingDown() = true;
        // Lets the next application register its own routine.
        registered = false;
      }
      stateChanged().notify_all();
    });
  }
};
#endif

class UnavailableCredentialStore : public CredentialStore {
 public:
  // No return is needed, since unavailable() never returns.
  std::optional<std::string> readPassword() override { unavailable("读取凭据存储", kReason); }
  void writePassword(const std::string&) override { unavailable("写入凭据存储", kReason); }

 private:
  static constexpr const char* kReason = "this build has no system credential store (built without QtKeychain)";
};

std::atomic<bool> inMemoryStores{false};

}  // namespace

// Affects later calls of the factory only; stores handed out before keep their kind.
void useInMemoryCredentialStores() { inMemoryStores = true; }

std::shared_ptr<CredentialStore> createPlatformCredentialStore() {
  // Each call makes a separate store, so a password written to one is not visible in another.
  if (inMemoryStores) return std::make_shared<InMemoryCredentialStore>();
#ifdef ZELK_HAVE_KEYCHAIN
  return std::make_shared<KeychainCredentialStore>();
#else
  return std::make_shared<UnavailableCredentialStore>();
#endif
}

}  // namespace zelk
