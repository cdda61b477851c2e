#include "quib_mysql/client/protocol/column_type.hpp"

namespace quib {

MysqlBestMatch MysqlColumnType::bestMatch(int code) {
  switch (code) {
#define QUIB_X(c, name, best, binary) \
  case c:                             \
    return MysqlBestMatch::best;
    QUIB_MYSQL_COLUMN_TYPES(QUIB_X)
#undef QUIB_X
    default:
      return MysqlBestMatch::text;
  }
}

MysqlBinaryKind MysqlColumnType::binaryKindOf(int code) {
  switch (code) {
#define QUIB_X(c, name, best, binary) \
  case c:                             \
    return MysqlBinaryKind::binary;
    QUIB_MYSQL_COLUMN_TYPES(QUIB_X)
#undef QUIB_X
    default:
      return MysqlBinaryKind::none;
  }
}

std::string MysqlColumnType::name() const {
  switch (code) {
#define QUIB_X(c, n, best, binary) \
  case c:                          \
    return #n;
    QUIB_MYSQL_COLUMN_TYPES(QUIB_X)
#undef QUIB_X
    default:
      return "UNKNOWN(" + std::to_string(code) + ")";
  }
}

}  // namespace quib
