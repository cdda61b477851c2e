// Turns the received byte stream into logical packets: reassembles packets
// carried by several 0xFFFFFF frames and checks every frame's sequence id.
// Pure (no I/O), so tests can feed it any split of the stream.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "quib_mysql/client/protocol/byte_codec.hpp"

namespace quib {

class MysqlFrameSplitter {
 public:
  struct Step {
    std::size_t consumed = 0;  // bytes taken from the front of the input
    bool complete = false;     // packet holds one logical packet
    ByteSpan packet;           // header + payload; valid until the next call
  };

  // Takes whole frames from the front of data until one logical packet is
  // complete or the data runs out (an incomplete frame is left unconsumed).
  // A single-frame packet is returned as a view into data, without a copy.
  Step next(ByteSpan data);

  // Largest logical packet accepted: a frame header that would take the
  // packet past it is refused before its payload is buffered.
  void setLimit(std::size_t bytes) { limit_ = bytes; }
  std::size_t limit() const { return limit_; }
  void expectSequence(std::optional<std::uint8_t> id) { expected_ = id; }
  std::optional<std::uint8_t> expectedSequence() const { return expected_; }
  void reset();

 private:
  std::vector<std::uint8_t> builder_;  // header room + payload of a multi-frame packet
  std::optional<std::uint8_t> firstSequence_;
  std::optional<std::uint8_t> expected_;
  std::size_t limit_ = SIZE_MAX;
};

}  // namespace quib
