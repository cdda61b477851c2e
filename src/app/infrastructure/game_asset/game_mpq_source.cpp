// GravikMpqSource: the client archives read through gravik's MPQ reader. The
// icon size cap is checked against the block table before extraction, so a
// crafted size never becomes an allocation.
#include "infrastructure/game_asset/game_mpq_source.hpp"

#include "gravik/mpq/archive.hpp"
#include "gravik/mpq/exception.hpp"
#include "infrastructure/game_asset/game_icon_extractor.hpp"

namespace zelk {

class GravikMpqSource : public GameMpqSource {
 public:
  explicit GravikMpqSource(gravik::MpqArchive archive) : archive_(std::move(archive)) {}

  std::vector<std::string> listFiles() override { return archive_.files(); }

  std::vector<std::uint8_t> readFile(const std::string& innerPath, std::uint64_t maxBytes) override {
    if (!archive_.isClosed()) {
      if (const auto index = archive_.hashTable().lookup(innerPath);
          index && *index < archive_.blockTable().size() && archive_.blockTable()[*index].fileSize > maxBytes) {
        throwIconSizeCap(innerPath);
      }
    }
    return archive_.extract(innerPath);
  }

  void close() override { archive_.close(); }

 private:
  gravik::MpqArchive archive_;
};

GameMpqOpener gravikMpqOpener() {
  return [](const std::string& path) -> std::unique_ptr<GameMpqSource> {
    return std::make_unique<GravikMpqSource>(gravik::MpqArchive::open(std::filesystem::path(path)));
  };
}

void throwIconSizeCap(const std::string& innerPath) {
  throw IconSizeCapException(GameIconExtractor::sizeCapMessage(innerPath),
                             "提取出的文件超过 " + std::to_string(GameIconExtractor::kMaxIconBytes) +
                                 " 字节（64 MiB）的图标大小上限，已跳过");
}

}  // namespace zelk
