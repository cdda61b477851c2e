#include "infrastructure/errors/zelk_error_message.hpp"

#include <yaml-cpp/exceptions.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

template <class T>
bool isExactly(const std::exception& e) {
  return typeid(e) == typeid(T);
}

template <class T>
bool isA(const std::exception& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

const char* updateText(UpdateErrorKind kind) {
  switch (kind) {
    case UpdateErrorKind::network:
      return "无法连接更新服务器，请检查网络后重试";
    case UpdateErrorKind::invalidManifest:
      return "更新信息无效，请稍后重试";
    case UpdateErrorKind::verification:
      return "更新文件校验失败，请重试";
    case UpdateErrorKind::fileSystem:
      return "更新文件写入失败，请检查磁盘空间后重试";
    case UpdateErrorKind::canceled:
      return "更新已取消";
  }
  return "更新失败";
}

// The fixed text of a known kind; none for anything else.
std::optional<std::string> classifiedText(const std::exception& e) {
  if (isExactly<UpdateException>(e)) return updateText(static_cast<const UpdateException&>(e).kind());
  if (isExactly<DatabaseNotConnectedException>(e)) return "数据库未连接，请先连接数据库";
  if (isExactly<ValidationException>(e)) return "输入不合法，请检查后重试";
  if (isExactly<IdExhaustedException>(e)) return "记录 ID 已用尽，无法继续新增";
  if (isExactly<LinkNotLoadedException>(e)) return "关联记录尚未加载";
  if (isExactly<BusyException>(e)) return "操作正在执行，请稍候";
  if (isExactly<InvalidPrimaryKeyException>(e)) return "主键必须在新建时显式分配";
  if (isExactly<DuplicateKeyException>(e)) return "相同主键的记录已存在";
  if (isExactly<RecordNotFoundException>(e)) return "记录不存在，可能已被其他操作修改或删除";
  if (const auto* range = dynamic_cast<const ValueOutOfRangeException*>(&e)) {
    return "字段 " + range->column() + " 的值必须在 " + std::to_string(range->min()) + " 到 " +
           std::to_string(range->max()) + " 之间，请检查后重试";
  }
  if (isA<std::invalid_argument>(e) || isA<std::out_of_range>(e) || isA<std::length_error>(e) ||
      isA<std::domain_error>(e)) {
    return "输入或参数不合法，请检查后重试";
  }
  if (isExactly<StateError>(e)) return "内部状态异常，请重试";
  if (isA<FormatException>(e) || isA<YAML::ParserException>(e) || isA<YAML::BadConversion>(e)) {
    return "输入格式不正确，请检查后重试";
  }
  if (isA<FileSystemException>(e) || isA<std::filesystem::filesystem_error>(e)) {
    return "文件系统错误，请检查路径后重试";
  }
  return std::nullopt;
}

// A value the server refused under the editor's strict mode, with its column.
std::string refusedText(const MysqlErrorUtil::RefusedValue& refused) {
  const std::string field = refused.column.empty() ? "字段" : "字段 " + refused.column + " ";
  switch (refused.code) {
    case 1264:
      return field + "的值超出范围，数据库拒绝保存，请检查后重试";
    case 1406:
      return field + "的值过长，数据库拒绝保存，请检查后重试";
    default:
      return field + "的值与列的类型不符，数据库拒绝保存，请检查后重试";
  }
}

}  // namespace

std::string zelkErrorMessage(const std::exception& e) {
  if (const auto* wrapper = dynamic_cast<const quib::QuibException*>(&e)) {
    if (const auto refused = MysqlErrorUtil::refusedValue(e)) return refusedText(*refused);
    // The driver wraps whatever a transaction block throws: a failed statement
    // arrives wrapped twice, an application error once. Show the inner one.
    // Library errors of the client stay behind the driver's own text.
    if (wrapper->cause()) {
      try {
        std::rethrow_exception(wrapper->cause());
      } catch (const quib::QuibException& inner) {
        return zelkErrorMessage(inner);
      } catch (const std::exception& inner) {
        if (isA<ZelkException>(inner) || isA<StateError>(inner) || isA<FormatException>(inner) ||
            isA<FileSystemException>(inner)) {
          return classifiedText(inner).value_or(inner.what());
        }
      } catch (...) {
      }
    }
    return e.what();
  }
  return classifiedText(e).value_or(e.what());
}

std::string zelkErrorMessage(const std::exception_ptr& error) {
  if (!error) return "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return zelkErrorMessage(e);
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace zelk
