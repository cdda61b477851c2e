/*
 * Turns a caught exception into a typed answer: the server's error code, a refused column or
 * constraint, or the way a connection failed. The exception_ptr overloads go through ofError,
 * which rethrows the error to reach it as a std::exception. The answers come from two walks of the
 * cause chain, serverErrorOf for what the server said and linkFailureOf for what happened to the
 * connection. Both depend on message wording as well as on exception classes, so a change in the
 * driver's texts changes the results. No state is kept between calls.
 */
#include "infrastructure/database/mysql_error_util.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"

namespace zelk {
namespace {

// f of the error an exception_ptr holds; fallback for none or a non-std one.
template <class F, class R>
R ofError(const std::exception_ptr& error, const F& f, R fallback) {
  // std::rethrow_exception must not be given an empty pointer, so that case ends here.
  if (!error) return fallback;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // f runs inside the handler, while the exception is sure to be alive, so its result must not
    // refer into e. Something f throws itself leaves ofError, because the catch below belongs to
    // the same try and does not cover it.
    return f(e);
  } catch (...) {
  }
  return fallback;
}

// The first server error of the chain: a driver link whose message carries a
// code, or the server's exception itself.
std::optional<MysqlErrorUtil::ServerError> serverErrorOf(const std::exception& error) {
  // An empty result from the lambda means that this link says nothing about the server.
  return findInErrorChain(error, [](const std::exception& e) -> std::optional<MysqlErrorUtil::ServerError> {
    if (const auto* server = dynamic_cast<const quib::MysqlServerException*>(&e)) {
      return MysqlErrorUtil::ServerError{server->errorCode(), server->message()};
    }
    const auto* link = dynamic_cast<const quib::QuibException*>(&e);
    if (!link) return std::nullopt;
    const std::optional<int> code = MysqlErrorUtil::serverErrorCode(link->message());
    if (!code) return std::nullopt;
    std::string_view text = link->message();
    // serverErrorCode has already matched "]:" here, and the first one ends the code.
    // "MysqlServerException [1062]: Duplicate entry" becomes "Duplicate entry" once the space is
    // dropped too. The min keeps remove_prefix within the text, which it requires.
    text.remove_prefix(std::min(text.size(), text.find("]:") + 2));
    if (text.starts_with(' ')) text.remove_prefix(1);
    return MysqlErrorUtil::ServerError{*code, std::string(text)};
  });
}

// The last part of a quoted, possibly dotted name right after marker:
// 'name' or `db`.`table`.`name`.
std::string quotedNameAfter(std::string_view message, std::string_view marker) {
  // Only the first occurrence of marker is tried, and the match is case-sensitive. Without it, or
  // with no quote directly after it, the result is empty.
  const auto at = message.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = message.substr(at + marker.size());
  if (rest.empty() || (rest.front() != '\'' && rest.front() != '`')) return {};
  std::string name;
  // Each round overwrites name, so the last part wins: `db`.`table`.`level` yields db, then table,
  // then level. A closing quote not followed by a dot ends the name.
  while (!rest.empty() && (rest.front() == '\'' || rest.front() == '`')) {
    const char quote = rest.front();
    const auto close = rest.find(quote, 1);
    // An unclosed quote discards the parts read before it as well, so a cut-off message gives no
    // name rather than the table's.
    if (close == std::string_view::npos) return {};
    name = std::string(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
    if (!rest.starts_with('.')) break;
    rest.remove_prefix(1);
  }
  return name;
}

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return text.starts_with(p); });
}

// Classifies one link of the chain, or returns none for a link that says nothing about the
// connection. The order matters where an exception passes several tests: an unknown commit is
// reported as such before the broader classes are looked at.
std::optional<MysqlErrorUtil::LinkFailure> linkFailureOf(const std::exception& e) {
  using Kind = MysqlErrorUtil::LinkFailureKind;
  using Failure = MysqlErrorUtil::LinkFailure;
  if (dynamic_cast<const quib::MysqlCommitUnknownException*>(&e)) return Failure{Kind::commitUnknown, e.what()};
  if (const auto* timeout = dynamic_cast<const quib::MysqlTimeoutException*>(&e)) {
    const std::string_view text = timeout->what();
    // Both kinds of time-out share one class, so only the wording separates a connect that ran out
    // of time from a wait or a command that did.
    const bool connecting = text.find("Connecting to ") != std::string_view::npos ||
                            text.find("connection phase") != std::string_view::npos;
    return Failure{connecting ? Kind::connectTimedOut : Kind::timedOut, e.what()};
  }
  if (dynamic_cast<const quib::MysqlTransactionException*>(&e)) return Failure{Kind::lost, e.what()};
  const auto* client = dynamic_cast<const quib::MysqlClientException*>(&e);
  // A protocol error is left out before the texts are compared, so its wording cannot make it a
  // link failure.
  if (!client || dynamic_cast<const quib::MysqlProtocolException*>(&e)) return std::nullopt;
  // The prefixes are compared with message(), while the text kept in the failure is what().
  // isAnswerLost searches that kept text, so the two are not interchangeable.
  const std::string_view text = client->message();
  if (text.starts_with("Can not connect to ")) return Failure{Kind::refused, e.what()};
  if (text.starts_with("Can not resolve host ")) return Failure{Kind::unknownHost, e.what()};
  if (text.starts_with("TLS ")) return Failure{Kind::tls, e.what()};
  if (startsWithAny(text, {"MySQL socket closed", "MySQL connection was closed", "Connection closed",
                           "Socket read failed", "Socket write failed", "Socket wait failed"})) {
    return Failure{Kind::lost, e.what()};
  }
  return std::nullopt;
}

// refusedOf reads the last two codes as CHECK refusals that name a constraint. A code added here
// is taken to name a column unless that branch is extended as well.
constexpr std::array kRefusedCodes{1048, 1264, 1265, 1366, 1406, 3819, 4025};

std::optional<MysqlErrorUtil::RefusedValue> refusedOf(const std::optional<MysqlErrorUtil::ServerError>& server) {
  if (!server) return std::nullopt;
  if (std::find(kRefusedCodes.begin(), kRefusedCodes.end(), server->code) == kRefusedCodes.end()) return std::nullopt;
  MysqlErrorUtil::RefusedValue refused;
  refused.code = server->code;
  if (server->code == 3819 || server->code == 4025) {
    refused.constraintName = MysqlErrorUtil::refusedConstraint(server->text);
    // A constraint that is not in the editor's list leaves the pointer null and column empty, and
    // constraintName is then all there is to show.
    refused.constraint = findCheckConstraint(refused.constraintName);
    if (refused.constraint) refused.column = std::string(refused.constraint->column);
  } else {
    refused.column = MysqlErrorUtil::refusedColumn(server->text);
  }
  return refused;
}

}  // namespace

// The code must start the text, and "]:" must follow its digits directly: "MysqlServerException
// [1062]: x" gives 1062, while "[]:" and "[10a]:" in that place give none.
std::optional<int> MysqlErrorUtil::serverErrorCode(std::string_view message) {
  constexpr std::string_view prefix = "MysqlServerException [";
  if (!message.starts_with(prefix)) return std::nullopt;
  message.remove_prefix(prefix.size());
  std::size_t digits = 0;
  while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9') ++digits;
  if (digits == 0 || !message.substr(digits).starts_with("]:")) return std::nullopt;
  int code = 0;
  auto [ptr, ec] = std::from_chars(message.data(), message.data() + digits, code);
  if (ec != std::errc()) return std::nullopt;  // more digits than any code has
  return code;
}

// The outermost error must itself come from the driver, or the chain is not walked at all.
// linkFailure has no such gate and starts from an error of another type too.
std::optional<MysqlErrorUtil::ServerError> MysqlErrorUtil::serverError(const std::exception& error) {
  // Only a driver failure speaks for the server: a plain error's text may say anything.
  if (!dynamic_cast<const quib::QuibException*>(&error) && !dynamic_cast<const quib::MysqlServerException*>(&error)) {
    return std::nullopt;
  }
  return serverErrorOf(error);
}

bool MysqlErrorUtil::isDuplicateEntry(const std::exception& error) {
  const auto server = serverError(error);
  return server && server->code == 1062;
}

// An empty pointer, or an exception not derived from std::exception, counts as no duplicate.
bool MysqlErrorUtil::isDuplicateEntry(const std::exception_ptr& error) {
  return ofError(error, [](const std::exception& e) { return isDuplicateEntry(e); }, false);
}

std::optional<MysqlErrorUtil::RefusedValue> MysqlErrorUtil::refusedValue(const std::exception& error) {
  return refusedOf(serverError(error));
}

std::optional<MysqlErrorUtil::RefusedValue> MysqlErrorUtil::refusedValue(const std::exception_ptr& error) {
  return ofError(error, [](const std::exception& e) { return refusedValue(e); }, std::optional<RefusedValue>());
}

// "Out of range value for column 'level' at row 1" is met by the first marker. "Column 'name'
// cannot be null" has no "for column " and falls to the second.
std::string MysqlErrorUtil::refusedColumn(std::string_view message) {
  std::string column = quotedNameAfter(message, "for column ");
  if (column.empty()) column = quotedNameAfter(message, "Column ");
  return column;
}

std::string MysqlErrorUtil::refusedConstraint(std::string_view message) {
  std::string name = quotedNameAfter(message, "CONSTRAINT ");
  if (name.empty()) name = quotedNameAfter(message, "Check constraint ");
  return name;
}

std::optional<MysqlErrorUtil::LinkFailure> MysqlErrorUtil::linkFailure(const std::exception& error) {
  return findInErrorChain(error, linkFailureOf);
}

bool MysqlErrorUtil::isLinkFailure(const std::exception_ptr& error) {
  return ofError(error, [](const std::exception& e) { return linkFailure(e).has_value(); }, false);
}

std::optional<std::uint32_t> MysqlErrorUtil::commitUnknownSession(const std::exception_ptr& error) {
  return ofError(
      error,
      [](const std::exception& e) {
        return findInErrorChain(e, [](const std::exception& link) -> std::optional<std::uint32_t> {
          const auto* unknown = dynamic_cast<const quib::MysqlCommitUnknownException*>(&link);
          // A session id of 0 stands for an unknown one, so such a link is passed over like a link
          // of another type.
          if (!unknown || unknown->sessionId() == 0) return std::nullopt;
          return unknown->sessionId();
        });
      },
      std::optional<std::uint32_t>());
}

// The answer rests on the link that linkFailure reports, whereas commitUnknownSession looks for
// its own exception class alone. A true here can therefore go with no session id.
bool MysqlErrorUtil::isCommitUnknown(const std::exception_ptr& error) {
  return ofError(
      error,
      [](const std::exception& e) {
        const auto failure = linkFailure(e);
        return failure && failure->kind == LinkFailureKind::commitUnknown;
      },
      false);
}

// Of the failure kinds only lost and timedOut can give true. An unknown commit gives false, so a
// caller that cares about unfinished writes has to ask isCommitUnknown as well.
bool MysqlErrorUtil::isAnswerLost(const std::exception_ptr& error) {
  return ofError(
      error,
      [](const std::exception& e) {
        const auto failure = linkFailure(e);
        if (!failure) return false;
        if (failure->kind == LinkFailureKind::lost) return true;
        // The waits for an idle or a free connection end before anything is sent.
        return failure->kind == LinkFailureKind::timedOut &&
               failure->text.find("TimeoutException: Waiting for ") == std::string::npos;
      },
      false);
}

}  // namespace zelk
