#include "quib_mysql/client/protocol/byte_codec.hpp"

namespace quib {

void throwOutOfRange(std::size_t offset, std::size_t want, std::size_t size) {
  throw MysqlProtocolException("Read of " + std::to_string(want) + " bytes at offset " + std::to_string(offset) +
                               " runs past the end of the packet (" + std::to_string(size) + " bytes)");
}

bool isValidUtf8(const std::uint8_t* p, std::size_t n) {
  // Most values are short and all ASCII: one pass that ORs every byte
  // together settles them without a branch per byte.
  if (n <= 64) {
    std::uint64_t any = 0;
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + k, 8);
      any |= w;
    }
    for (; k < n; ++k) any |= p[k];
    if (!(any & 0x8080808080808080ULL)) return true;
  }
  std::size_t i = 0;
  while (i < n) {
    // Runs of ASCII are the common case: check eight bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (w & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= n) break;
    std::uint8_t c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      std::uint8_t cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

void checkUtf8(ByteSpan bytes) {
  if (!isValidUtf8(bytes.data(), bytes.size())) throw MysqlProtocolException("Invalid UTF-8 text");
}

std::string utf8Text(ByteSpan bytes) {
  if (!isValidUtf8(bytes.data(), bytes.size())) throw MysqlProtocolException("Invalid UTF-8 text");
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

namespace {

// The length of the well-formed sequence at p[0], or 0 when there is none;
// `part` gets the length of its longest well-formed prefix (at least 1).
std::size_t sequenceAt(const std::uint8_t* p, std::size_t n, std::size_t& part) {
  part = 1;
  const std::uint8_t c = p[0];
  std::size_t len = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;  // D800..DFFF are surrogates, never text
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if (k >= n) return 0;
    const std::uint8_t cc = p[k];
    if (cc < low || cc > high) return 0;
    low = 0x80;
    high = 0xBF;
    part = k + 1;
  }
  return len;
}

}  // namespace

std::string lossyUtf8Text(ByteSpan bytes) {
  const auto* p = bytes.data();
  const std::size_t n = bytes.size();
  if (isValidUtf8(p, n)) return std::string(reinterpret_cast<const char*>(p), n);
  std::string out;
  out.reserve(n + 8);
  std::size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      out.push_back(static_cast<char>(p[i++]));
      continue;
    }
    std::size_t part = 1;
    const std::size_t len = sequenceAt(p + i, n - i, part);
    if (len) {
      out.append(reinterpret_cast<const char*>(p + i), len);
      i += len;
    } else {
      out.append("\xEF\xBF\xBD");
      i += part;
    }
  }
  return out;
}

std::string bytesToList(ByteSpan bytes) {
  std::string out = "[";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ", ";
    out += std::to_string(bytes[i]);
  }
  out += "]";
  return out;
}

std::uint64_t ByteReader::lenencIntSlow() {
  std::uint8_t first = u8();
  if (first < 0xFB) return first;
  switch (first) {
    case 0xFC:
      return uintN(2);
    case 0xFD:
      return uintN(3);
    case 0xFE:
      return uintN(8);
    default:
      --pos_;
      throw MysqlProtocolException("Wrong first byte, while decoding getVariableEncInt");
  }
}

ByteSpan ByteReader::nulBytes() {
  const std::uint8_t* begin = data_.data() + pos_;
  const void* nul = std::memchr(begin, 0, remaining());
  if (!nul) return rest();
  std::size_t n = static_cast<const std::uint8_t*>(nul) - begin;
  ByteSpan out = data_.subspan(pos_, n);
  pos_ += n + 1;
  return out;
}

LenencInt getVariableEncInt(ByteSpan data, std::size_t offset) {
  ByteReader r(data, offset);
  std::uint64_t v = r.lenencInt();
  return {r.position() - offset, v};
}

void ByteWriter::writeVariableEncInt(std::uint64_t v) {
  if (v < 251) {
    u8(std::uint8_t(v));
  } else if (v <= 0xFFFF) {
    u8(0xFC);
    u16(std::uint16_t(v));
  } else if (v <= 0xFFFFFF) {
    u8(0xFD);
    u24(std::uint32_t(v));
  } else {
    u8(0xFE);
    u64(v);
  }
}

}  // namespace quib
