// The one view of an opened client archive that the icon extraction needs, and
// its implementation over gravik's MPQ reader. A source is used by one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gravik/mpq/exception.hpp"

namespace zelk {

// The reader's corrupt-data error for an icon above the size cap; besides its
// English text for the log it carries the sentence the user reads.
class IconSizeCapException : public gravik::MpqCorruptException {
 public:
  IconSizeCapException(const std::string& message, std::string userText)
      : gravik::MpqCorruptException(message), userText_(std::move(userText)) {}
  const std::string& userText() const { return userText_; }

 private:
  std::string userText_;
};

class GameMpqSource {
 public:
  virtual ~GameMpqSource() = default;
  // Inner names as the archive's listfile stores them (backslashes, case unchanged).
  virtual std::vector<std::string> listFiles() = 0;
  // The whole content of an inner file. A file whose stored size exceeds maxBytes
  // may be refused before anything is read.
  virtual std::vector<std::uint8_t> readFile(const std::string& innerPath, std::uint64_t maxBytes) = 0;
  // Releases the archive; called once per opened source.
  virtual void close() = 0;
};

// Opens an archive by path; throws when it cannot be opened.
using GameMpqOpener = std::function<std::unique_ptr<GameMpqSource>(const std::string& path)>;

// GameMpqSource over gravik's MpqArchive, which it owns.
class GravikMpqSource;

// The opener of the worker: MpqArchive::open wrapped in a GravikMpqSource.
GameMpqOpener gravikMpqOpener();

// Raises the MPQ reader's corrupt-data error for an icon above the size cap.
[[noreturn]] void throwIconSizeCap(const std::string& innerPath);

}  // namespace zelk
