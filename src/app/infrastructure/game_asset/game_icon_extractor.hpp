// Fills the icon cache from an installed client: finds the locale data
// directory, orders the client's archives by precedence, indexes the interface
// icons they list and writes each icon once as <key>.blp through a ".part" file.
// One extractor serves one run; extract() runs synchronously on the worker
// thread and calls isCancelled and onProgress on that thread. Qt-free.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "infrastructure/game_asset/game_mpq_source.hpp"

namespace zelk {

struct GameIconExtractStatus {
  std::string message;
  bool operator==(const GameIconExtractStatus&) const = default;
};

struct GameIconExtractCount {
  std::string iconName;
  std::int64_t processed = 0;
  std::int64_t total = 0;
  bool operator==(const GameIconExtractCount&) const = default;
};

struct GameIconExtractionResult {
  std::int64_t extracted = 0;
  std::int64_t skipped = 0;
  std::int64_t failed = 0;
  std::vector<std::string> errors;
  bool cancelled = false;
  bool operator==(const GameIconExtractionResult&) const = default;
};

// What a run reports while it works; the result comes back from extract().
using GameIconExtractProgress = std::variant<GameIconExtractStatus, GameIconExtractCount>;

class GameIconExtractor {
 public:
  static constexpr std::uint64_t kMaxIconBytes = 67'108'864;
  static constexpr std::size_t kMaxErrors = 100;
  static constexpr const char* kErrorsOmitted = "...其余错误已省略";

  GameIconExtractor(GameMpqOpener openArchive, std::string clientDir, std::string outputDir);

  GameIconExtractionResult extract(const std::function<bool()>& isCancelled,
                                   const std::function<void(const GameIconExtractProgress&)>& onProgress) const;

  static std::optional<std::string> findLocaleDataDir(const std::string& clientDir);
  static std::vector<std::string> archiveChain(const std::string& dataDir, const std::string& localeDataDir,
                                               const std::string& locale);
  static std::pair<std::int64_t, std::int64_t> archiveKey(const std::string& fileName, const std::string& locale);
  static bool hasMpq(const std::string& dir);
  static bool isIconPath(const std::string& lowerName);
  static void recordError(std::vector<std::string>& errors, std::string message);
  static GameIconExtractionResult cancelled(std::int64_t extracted, std::int64_t skipped, std::int64_t failed,
                                            std::vector<std::string> errors);

  // The message of the error raised for an inner file above kMaxIconBytes.
  static std::string sizeCapMessage(const std::string& innerPath);

  const GameMpqOpener& openArchive() const { return openArchive_; }
  const std::string& clientDir() const { return clientDir_; }
  const std::string& outputDir() const { return outputDir_; }

 private:
  GameMpqOpener openArchive_;
  std::string clientDir_;
  std::string outputDir_;
};

}  // namespace zelk
