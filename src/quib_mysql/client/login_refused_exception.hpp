// A login the client refused because going on would not be safe, or because it
// cannot speak the account's method: a client failure of its own kind that
// says why, so the application can name the setting that lets the user in and
// what it costs. what() keeps the client's English text.
#pragma once

#include <string>

#include "quib_mysql/client/exceptions.hpp"

namespace quib {

class MysqlLoginRefusedException : public MysqlClientException {
 public:
  enum class Reason {
    // The certificate chain ends at no CA of the system's store.
    certificateUntrusted,
    // A CA file was given, and it did not sign the certificate.
    certificateNotFromGivenCa,
    // The chain is trusted but names another host than the one connected to.
    certificateNamesOtherHost,
    // Expired, not yet valid, revoked, malformed: nothing to allow here.
    certificateInvalid,
    // The CA file given could not be read as PEM certificates.
    caFileUnreadable,
    // The host-name check turned off without a CA of the user's own: any
    // certificate the system's store trusts, for any name, would pass.
    identityCheckNeedsCa,
    // caching_sha2_password's full round, or sha256_password, on a remote
    // host without TLS.
    keyRetrievalNotAllowed,
    // An authentication method this client does not speak (or would have to
    // send the password in clear text for).
    authPluginUnsupported,
    // The greeting names a method this client does not speak: the server's
    // default one, which says nothing of the account's own.
    serverMethodUnsupported,
  };

  // subject: the host name the certificate had to name, the CA file, or the
  // plugin name, by reason; empty when none applies.
  MysqlLoginRefusedException(Reason reason, std::string message, std::string subject = {},
                             bool accountMayNotExist = false)
      : MysqlClientException(std::move(message)),
        reason_(reason),
        subject_(std::move(subject)),
        accountMayNotExist_(accountMayNotExist) {}

  Reason reason() const { return reason_; }
  const std::string& subject() const { return subject_; }
  // authPluginUnsupported only: the server may have named the method of a
  // stand-in for an account it does not have (servers answer an unknown user
  // so, to hide which accounts exist), so the user name may be what is wrong.
  bool accountMayNotExist() const { return accountMayNotExist_; }

 private:
  Reason reason_;
  std::string subject_;
  bool accountMayNotExist_;
};

}  // namespace quib
