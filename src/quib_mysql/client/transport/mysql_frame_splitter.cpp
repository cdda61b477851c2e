/*
 * Cuts received bytes into logical packets, carrying a half-assembled packet and the expected
 * sequence id from call to call. The caller drops the consumed bytes and passes the rest again
 * with whatever arrives next.
 */
#include "quib_mysql/client/transport/mysql_frame_splitter.hpp"

#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {

void MysqlFrameSplitter::reset() {
  builder_.clear();
  builder_.shrink_to_fit();
  firstSequence_.reset();
  expected_.reset();
}

MysqlFrameSplitter::Step MysqlFrameSplitter::next(ByteSpan data) {
  Step step;
  std::size_t pos = 0;
  if (!firstSequence_ && builder_.capacity() > (1u << 20)) {
    // The last packet was a large one and has been handled: let its memory go.
    builder_ = {};
  }
  while (data.size() - pos >= 4) {
    std::size_t len = data[pos] | (data[pos + 1] << 8) | (data[pos + 2] << 16);
    std::size_t assembled = firstSequence_ ? builder_.size() - 4 : 0;
    // The first test keeps limit_ - len from wrapping. With a limit of 100 and 60 bytes assembled,
    // a frame of 50 is refused because 60 > 50.
    if (len > limit_ || assembled > limit_ - len) {
      throw MysqlProtocolException("Packet exceeds the size limit of " + std::to_string(limit_) + " bytes");
    }
    // Leaves before the sequence check, so the same frame can be offered again once it is whole.
    if (data.size() - pos < len + 4) break;
    std::uint8_t seq = data[pos + 3];
    if (expected_ && *expected_ != seq) {
      throw MysqlProtocolException("Unexpected packet sequence id " + std::to_string(seq) + "; expected " +
                                   std::to_string(*expected_));
    }
    expected_ = std::uint8_t(seq + 1);
    bool last = len < kMaxFramePayload;
    if (!firstSequence_ && last) {
      // The common case: a packet of one frame, handed out in place.
      step.consumed = pos + 4 + len;
      step.complete = true;
      step.packet = data.subspan(pos, 4 + len);
      return step;
    }
    // firstSequence_ doubles as the mark that assembly is under way; the four zeros hold the
    // header's place.
    if (!firstSequence_) {
      firstSequence_ = seq;
      builder_.assign(4, 0);
    }
    builder_.insert(builder_.end(), data.begin() + pos + 4, data.begin() + pos + 4 + len);
    pos += 4 + len;
    if (last) {
      std::size_t n = builder_.size() - 4;
      // The header's length field has 24 bits, so a longer payload shows the maximum.
      std::size_t shown = std::min<std::size_t>(n, kMaxFramePayload);
      builder_[0] = std::uint8_t(shown);
      builder_[1] = std::uint8_t(shown >> 8);
      builder_[2] = std::uint8_t(shown >> 16);
      builder_[3] = *firstSequence_;
      firstSequence_.reset();
      step.consumed = pos;
      step.complete = true;
      // The view points into builder_, which therefore keeps its contents until the next call.
      step.packet = builder_;
      return step;
    }
  }
  step.consumed = pos;
  return step;
}

}  // namespace quib
