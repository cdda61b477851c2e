// Where the connection password lives instead of config.yaml: the platform's
// protected store (QtKeychain) in the application, an in-memory fake in tests.
// Calls are synchronous and made from worker threads, never the UI thread.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace zelk {

// The store cannot be reached (no secret service, access denied).
class CredentialStoreUnavailableException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The stored password, or nullopt when the entry is empty.
  virtual std::optional<std::string> readPassword() = 0;
  virtual void writePassword(const std::string& password) = 0;
};

class InMemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> readPassword() override;
  void writePassword(const std::string& password) override;
  // Makes every later call fail as an unreachable store does (tests).
  void setUnavailable(bool unavailable);

 private:
  std::mutex mutex_;
  std::optional<std::string> password_;
  bool unavailable_ = false;
};

// The platform store through QtKeychain when the build has it; otherwise a
// store that is always unavailable, so the password stays in memory only.
std::shared_ptr<CredentialStore> createPlatformCredentialStore();

// From this call on, createPlatformCredentialStore hands out a fresh in-memory
// store instead: test programs call it first, so no test ever reads or writes
// the user's own keychain.
void useInMemoryCredentialStores();

}  // namespace zelk
