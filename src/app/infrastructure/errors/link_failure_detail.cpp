/*
 * Turns a connection failure into a short Chinese detail by walking the error and its causes until
 * one link yields a text. Timeouts are worded from their phase and limit, an unanswered COMMIT
 * from its own cause by recursion, and other client errors by the way their English text begins.
 * An empty string means that nothing was recognised.
 */
#include "infrastructure/errors/link_failure_detail.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "infrastructure/errors/error_chain.hpp"
#include "quib_mysql/client/exceptions.hpp"

namespace zelk {
namespace {

constexpr std::string_view kCommitUnanswered = "提交后没有收到数据库的应答";

// Whole seconds are written as seconds and the rest as milliseconds: 5000 gives "5 秒", 1500 gives
// "1500 毫秒", and 0 stays "0 毫秒".
std::string lengthText(std::chrono::milliseconds limit) {
  if (limit.count() > 0 && limit.count() % 1000 == 0) return std::to_string(limit.count() / 1000) + " 秒";
  return std::to_string(limit.count()) + " 毫秒";
}

std::string timeoutDetail(const quib::MysqlTimeout& timeout) {
  using Phase = quib::MysqlTimeout::Phase;
  const std::string length = lengthText(timeout.limit);
  switch (timeout.phase) {
    case Phase::command:
      return "等待数据库应答超过 " + length;
    case Phase::connect:
      return "连接 " + timeout.target + " 超过 " + length + "仍未连上";
    case Phase::connectionPhase:
      return "登录数据库超过 " + length + "仍未完成";
    case Phase::idleWait:
      return "等待连接空闲超过 " + length;
    case Phase::poolWait:
      return "等待可用的数据库连接超过 " + length;
    case Phase::newConnection:
      return "等待新的数据库连接超过 " + length;
    case Phase::unknown:
      break;
  }
  // Reached for the unknown phase, where the limit is left out because nothing says what it
  // applied to.
  return "等待数据库超时";
}

// The system's reason of a failed connect, where it is a common one.
std::string connectReason(std::string_view reason) {
  static constexpr std::pair<std::string_view, std::string_view> kReasons[] = {
      {"Connection refused", "连接被拒绝"},
      {"No route to host", "没有到该主机的路由"},
      {"Network is unreachable", "网络不可达"},
      {"Connection timed out", "连接超时"},
      {"Connection reset by peer", "连接被对方重置"},
  };
  for (const auto& [english, chinese] : kReasons) {
    // The reason must match as a whole; any other one is dropped, so its English text does not
    // reach the user.
    if (reason == english) return "（" + std::string(chinese) + "）";
  }
  return {};
}

// "<prefix><name>: <reason>": the name, up to the last ": ".
std::string_view nameAfter(std::string_view text, std::string_view prefix, std::string_view* reason) {
  // The caller has already checked that the text starts with the prefix. The last ": " splits name
  // from reason because a name may hold colons itself: "::1:3306: Connection refused" gives
  // "::1:3306" and "Connection refused".
  text.remove_prefix(prefix.size());
  const auto colon = text.rfind(": ");
  if (colon == std::string_view::npos) {
    *reason = {};
    return text;
  }
  *reason = text.substr(colon + 2);
  return text.substr(0, colon);
}

}  // namespace

std::string clientTextDetail(const std::string& text) {
  const std::string_view t = text;
  std::string_view reason;
  if (t.starts_with("Can not connect to ")) {
    const std::string_view target = nameAfter(t, "Can not connect to ", &reason);
    return "无法连接到 " + std::string(target) + connectReason(reason);
  }
  if (t.starts_with("Can not resolve host ")) {
    return "无法解析主机名 " + std::string(nameAfter(t, "Can not resolve host ", &reason));
  }
  // 22 and 19 are the lengths of the two prefixes, so a changed prefix needs its number changed
  // too. What follows is passed on untranslated.
  if (t.starts_with("TLS handshake failed: ")) return "TLS 握手失败：" + std::string(t.substr(22));
  if (t.starts_with("TLS set-up failed: ")) return "TLS 设置失败：" + std::string(t.substr(19));
  static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
      {"MySQL socket closed before the current operation completed", "连接在操作完成前被关闭"},
      {"MySQL connection was closed", "连接已被关闭"},
      {"Connection closed", "连接已被关闭"},
      {"Socket read failed", "读取网络数据失败，连接已中断"},
      {"Socket write failed", "发送网络数据失败，连接已中断"},
      {"Socket wait failed", "等待网络数据失败，连接已中断"},
      {"TLS read failed", "读取加密连接的数据失败"},
      {"TLS write failed", "发送加密连接的数据失败"},
      {"Transaction failed", "事务失败，回滚也没有完成"},
  };
  for (const auto& [prefix, chinese] : kTexts) {
    if (t.starts_with(prefix)) return std::string(chinese);
  }
  return {};
}

std::string linkFailureDetail(const std::exception& error) {
  // An optional holding an empty string would count as an answer and end the walk, so an unknown
  // text becomes nullopt and the next cause is tried.
  const auto known = [](std::string detail) -> std::optional<std::string> {
    if (detail.empty()) return std::nullopt;
    return detail;
  };
  return findInErrorChain(error, [&known](const std::exception& e) -> std::optional<std::string> {
    if (const auto* timeout = dynamic_cast<const quib::MysqlTimeoutException*>(&e)) {
      return timeoutDetail(timeout->timeout());
    }
    if (const auto* unknown = dynamic_cast<const quib::MysqlCommitUnknownException*>(&e)) {
      // Starts a walk of its own from the cause of the lost answer; if that finds nothing, the
      // sentence stands without a detail.
      const std::string cause = linkFailureDetail(unknown->causeError());
      // A layer that passed the same unanswered COMMIT on says it once.
      if (cause.starts_with(kCommitUnanswered)) return cause;
      return std::string(kCommitUnanswered) + (cause.empty() ? "" : "：" + cause);
    }
    // Tested before the general client class so that a protocol error's text is not looked up; the
    // walk goes on to its cause.
    if (dynamic_cast<const quib::MysqlProtocolException*>(&e)) return std::nullopt;
    if (const auto* client = dynamic_cast<const quib::MysqlClientException*>(&e)) {
      return known(clientTextDetail(client->message()));
    }
    return std::nullopt;
  }).value_or(std::string());
}

std::string linkFailureDetail(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return linkFailureDetail(e);
  } catch (...) {
  }
  return {};
}

}  // namespace zelk
