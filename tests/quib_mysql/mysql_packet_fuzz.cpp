// Fuzz target for the packet reader and the response decoders: any bytes
// either decode or raise MysqlProtocolException (MysqlFormatException for a
// value that does not convert, MysqlArgumentError for key text); anything
// else, a crash or an over-read is a finding.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "quib_mysql/client/protocol/auth/auth_crypto.hpp"
#include "quib_mysql/client/protocol/auth/handshake_packets.hpp"
#include "quib_mysql/client/protocol/command/commands.hpp"
#include "quib_mysql/client/protocol/response/result_decoder.hpp"
#include "quib_mysql/client/transport/mysql_frame_splitter.hpp"

namespace {

using namespace quib;

template <typename F>
void guarded(F&& f) {
  try {
    f();
  } catch (const MysqlProtocolException&) {
  } catch (const MysqlFormatException&) {
  } catch (const MysqlArgumentError&) {
  } catch (...) {
    std::abort();
  }
}

void decodeAll(ByteSpan packet, const std::vector<MysqlColumnDefinition>& columns) {
  guarded([&] { MysqlPacketDecoder::detectPacketType(packet); });
  guarded([&] { MysqlPacketDecoder::decodeGeneric(packet); });
  guarded([&] { MysqlPacketDecoder::decodeColumnCount(packet); });
  guarded([&] { MysqlPacketDecoder::decodeColumnCount(packet, true); });
  guarded([&] { MysqlPacketDecoder::decodeColumnDefinition(packet); });
  guarded([&] { MysqlPacketDecoder::decodeStatementPrepareResponse(packet); });
  guarded([&] { MysqlInitialHandshakePacket::decode(packet); });
  guarded([&] { MysqlAuthSwitchRequestPacket::decode(packet); });
  guarded([&] {
    std::vector<Value> row;
    MysqlPacketDecoder::decodeTextRow(packet, columns, row);
  });
  guarded([&] {
    std::vector<Value> row;
    MysqlPacketDecoder::decodeBinaryRow(packet, columns, row);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // First byte: the number of columns; then three bytes per column (type,
  // binary charset?, unsigned?); the rest is the received byte stream.
  std::size_t n = data[0] % 16;
  std::size_t pos = 1;
  std::vector<MysqlColumnDefinition> columns;
  for (std::size_t i = 0; i < n && pos + 3 <= size; ++i, pos += 3) {
    MysqlColumnDefinition c;
    c.name = "c";
    c.type = MysqlColumnType::create(data[pos]);
    c.characterSet = (data[pos + 1] & 1) ? kBinaryCharset : 45;
    c.flags = (data[pos + 2] & 1) ? kUnsignedFlag : 0;
    c.derive();
    columns.push_back(c);
  }
  std::vector<std::uint8_t> stream(data + std::min(pos, size), data + size);
  guarded([&] {
    MysqlFrameSplitter splitter;
    if (data[0] & 0x80) splitter.setLimit(64);  // also the refusal of an oversized packet
    ByteSpan rest(stream);
    for (;;) {
      auto step = splitter.next(rest);
      rest = rest.subspan(step.consumed);
      if (!step.complete) break;
      std::vector<std::uint8_t> packet(step.packet.begin(), step.packet.end());  // exact size, so ASan sees over-reads
      decodeAll(packet, columns);
    }
  });
  guarded([&] {
    std::string text(stream.begin(), stream.end());
    auth::parseRsaPublicKey(text);
  });
  return 0;
}
