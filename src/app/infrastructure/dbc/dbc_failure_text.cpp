#include "infrastructure/dbc/dbc_failure_text.hpp"

#include <algorithm>

#include "gravik/dbc/exception.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

// The first failure under the driver's wrappers that is not the driver's own:
// a refusal, a path failure, a reader failure; none otherwise.
std::exception_ptr ownFailureUnder(const quib::QuibException& wrapper) {
  return errorInChain(wrapper.cause(), [](const std::exception& e) {
    return dynamic_cast<const ZelkException*>(&e) || dynamic_cast<const FileSystemException*>(&e) ||
           dynamic_cast<const gravik::DbcException*>(&e);
  });
}

// The user's text of a failure: the database's in Chinese (its own text as
// detail), a refusal's own sentence, a reader failure in Chinese with the
// reader's text as detail. Anything else keeps its text.
std::string failureText(const std::exception& e) {
  if (MysqlErrorUtil::isDuplicateEntry(e)) {
    const auto server = MysqlErrorUtil::serverError(e);
    return "文件中有键值重复的记录，该文件未导入（详情：" + (server ? server->text : std::string(e.what())) + "）";
  }
  if (const auto* wrapper = dynamic_cast<const quib::QuibException*>(&e)) {
    // A failure of the worker's own steps inside a transaction arrives wrapped by the driver.
    if (!MysqlErrorUtil::serverError(e) && !MysqlErrorUtil::linkFailure(e)) {
      if (const std::exception_ptr cause = ownFailureUnder(*wrapper)) {
        try {
          std::rethrow_exception(cause);
        } catch (const std::exception& inner) {
          return failureText(inner);
        }
      }
    }
    return zelkErrorMessage(e);
  }
  if (const auto* refused = dynamic_cast<const RefusedInputException*>(&e)) return refused->userText();
  if (const auto* path = dynamic_cast<const PathFailureException*>(&e)) return path->userText();
  if (dynamic_cast<const DuplicateKeyException*>(&e)) return "文件中有重复的 ID，该文件未导入";
  if (dynamic_cast<const gravik::DbcException*>(&e)) {
    return "DBC 文件无法读取或写入，文件可能已损坏或不是本版本的格式（详情：" + std::string(e.what()) + "）";
  }
  // The application's own failures read as they are worded.
  if (dynamic_cast<const ZelkException*>(&e) || dynamic_cast<const StateError*>(&e) ||
      dynamic_cast<const FileSystemException*>(&e) || dynamic_cast<const FormatException*>(&e)) {
    return e.what();
  }
  const std::string text = e.what();
  const bool chinese =
      std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (chinese) return text;
  // Anything else (a reader's or the system's failure): Chinese first, its own text as detail.
  return "DBC 数据处理失败，请检查 DBC 文件和数据库后重试（详情：" + text + "）";
}

}  // namespace

std::string dbcFailureText(const std::exception_ptr& error) {
  if (!error) return "未知错误";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return failureText(e);
  } catch (...) {
    return "未知错误";
  }
}

std::string dbcFailureText(const std::exception& error) { return failureText(error); }

}  // namespace zelk
