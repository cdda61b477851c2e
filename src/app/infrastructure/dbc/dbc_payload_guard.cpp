#include "infrastructure/dbc/dbc_payload_guard.hpp"

#include <cstdint>
#include <fstream>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {
namespace {

constexpr long long kPayloadCap = 536870912;

}  // namespace

void assertDbcPayloadSafe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;  // the reader reports what cannot be opened
  unsigned char head[20];
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (in.gcount() < 20) return;
  auto i32 = [&](int at) {
    std::uint32_t v = static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
                      static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
    return static_cast<long long>(static_cast<std::int32_t>(v));
  };
  const long long records = i32(4);
  const long long recordSize = i32(12);
  const long long block = i32(16);
  if (records > 0 && recordSize > 0 && block >= 0 && records * recordSize + block > kPayloadCap) {
    throw RefusedInputException("DBC payload too large: " + std::to_string(records) + " records × " +
                                    std::to_string(recordSize) + " bytes + " + std::to_string(block) +
                                    " string block exceeds the 536870912 byte safety cap (" + path + ")",
                                "DBC 文件过大：" + path + " 声明 " + std::to_string(records) + " 条 × " +
                                    std::to_string(recordSize) + " 字节的记录和 " + std::to_string(block) +
                                    " 字节的字符串块，超过 512 MiB 的安全上限，文件可能已损坏");
  }
}

}  // namespace zelk
