// The extraction over real MPQ archives written by StormLib, read through
// GravikMpqSource: a client directory with the usual archive names and locale
// directories, listfiles with the quirks clients ship, precedence, progress,
// cancel and the second run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/blp_decoder.hpp"
#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "infrastructure/game_asset/game_mpq_source.hpp"
#include "mpq_builder.hpp"
#include "support/temp_dir.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test::MpqEntry;
using test::MpqPacking;

using test::readBytes;

// A directory that does not exist gives an empty set, where the iterator would throw. All names
// are returned, so comparing the set also catches stray files such as leftover .part ones.
std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// The icons of the client, by the key under which they must land.
struct Client {
  test::TempDir root{"mpq-client"};
  std::map<std::string, Bytes> expected;

  Client() {
    // swordOld and shield are packed into common.MPQ but do not appear in expected: later archives
    // replace them under the same key. Finding their bytes in the output would mean the precedence
    // is wrong.
    const Bytes swordOld = test::dxtIcon(64, 64, 5, 1);
    const Bytes sword = test::dxtIcon(64, 64, 5, 2);
    const Bytes shield = test::paletteIcon(32, 32, 3);
    const Bytes shieldNew = test::paletteIcon(32, 32, 4);
    const Bytes fire = test::dxtIcon(16, 16, 1, 5);
    const Bytes book = test::dxtIcon(32, 32, 3, 6);
    const Bytes locale = test::dxtIcon(64, 64, 5, 7);

    test::writeMpq(root.path() / "Data" / "common.MPQ",
                   {{"Interface\\Icons\\INV_Sword_01.blp", swordOld, MpqPacking::zlib},
                    {"Interface\\ICONS\\inv_shield_02.BLP", shield, MpqPacking::bzip2},
                    // Other folders and files that are no icons.
                    {"Interface\\Buttons\\UI-Button.blp", fire, MpqPacking::zlib},
                    {"Interface\\Icons\\readme.txt", Bytes(10, 1), MpqPacking::stored},
                    {"Sound\\Music\\theme.mp3", Bytes(3000, 7), MpqPacking::stored},
                    {"Interface\\SpellBook\\Book.blp", book, MpqPacking::bzip2},
                    // Names from a listfile are outside input: these never become files.
                    {"Interface\\Icons\\CON.blp", fire, MpqPacking::zlib},
                    {"Interface\\Icons\\C:Evil.blp", fire, MpqPacking::zlib}});
    // Follows common.MPQ in the chain. The sword is spelled in capitals here, so it replaces the
    // earlier one only if keys ignore case.
    test::writeMpq(root.path() / "Data" / "patch.MPQ",
                   {{"INTERFACE\\ICONS\\INV_SWORD_01.BLP", sword, MpqPacking::bzip2},
                    {"Interface\\Icons\\Spell_Fire_Fire.blp", fire, MpqPacking::zlib}});
    // Forward slashes are not how the client names its icons: never indexed.
    test::writeMpq(root.path() / "Data" / "zhCN" / "locale-zhCN.MPQ",
                   {{"Interface\\Icons\\Achievement_Zhcn.blp", locale, MpqPacking::zlib},
                    {"Interface/Icons/Forward.blp", fire, MpqPacking::zlib}});
    // Replaces the shield from common.MPQ, across the step from the general archives to the locale
    // ones and again with a different spelling.
    test::writeMpq(root.path() / "Data" / "zhCN" / "patch-zhCN-2.MPQ",
                   {{"Interface\\Icons\\INV_Shield_02.blp", shieldNew, MpqPacking::zlib}});
    // A second locale with archives: zhCN comes first in the preference order.
    test::writeMpq(root.path() / "Data" / "enUS" / "locale-enUS.MPQ",
                   {{"Interface\\Icons\\Only_English.blp", fire, MpqPacking::zlib}});

    // Keys are the lower-case base names without their folder, which is why the SpellBook icon
    // lands as book.blp. Only_English is absent because one locale directory is used, not all that
    // hold archives.
    expected = {{"inv_sword_01.blp", sword},     {"inv_shield_02.blp", shieldNew}, {"book.blp", book},
                {"spell_fire_fire.blp", fire},   {"achievement_zhcn.blp", locale}};
  }

  fs::path output() const { return root.path() / "data" / "icon"; }

  // Appends to the caller's progress and does not clear it, so a test that runs twice clears it in
  // between. The events arrive while the run is going on, which lets a cancel callback decide from
  // what has been reported so far.
  GameIconExtractionResult run(std::vector<GameIconExtractProgress>& progress,
                               const std::function<bool()>& cancel = [] { return false; }) const {
    GameIconExtractor extractor(gravikMpqOpener(), root.path().string(), output().string());
    return extractor.extract(cancel, [&](const GameIconExtractProgress& p) { progress.push_back(p); });
  }
};

TEST(GameIconExtractionMpq, CopiesExactlyTheExpectedIconsWithProgressInOrder) {
  Client client;
  std::vector<GameIconExtractProgress> progress;
  const GameIconExtractionResult r = client.run(progress);
  EXPECT_EQ(r.extracted, 5);
  EXPECT_EQ(r.skipped, 0);
  // The two refused names, CON and C:Evil. The forward-slash name and the files outside the icon
  // folders are ignored without being counted.
  EXPECT_EQ(r.failed, 2);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(std::set<std::string>(r.errors.begin(), r.errors.end()),
            (std::set<std::string>{"Interface\\Icons\\CON.blp: 图标文件名不合法，已跳过",
                                   "Interface\\Icons\\C:Evil.blp: 图标文件名不合法，已跳过"}));

  std::set<std::string> expectedNames;
  for (const auto& [name, bytes] : client.expected) {
    expectedNames.insert(name);
    EXPECT_EQ(readBytes(client.output() / name), bytes) << name;
  }
  // Compares the whole directory, so an extra file fails the test as much as a missing one.
  EXPECT_EQ(filesIn(client.output()), expectedNames);

  // Two status messages and one count for each of the five icons.
  ASSERT_EQ(progress.size(), 7u);
  EXPECT_EQ(std::get<GameIconExtractStatus>(progress[0]).message, "正在扫描 zhCN 客户端归档...");
  EXPECT_EQ(std::get<GameIconExtractStatus>(progress[1]).message, "正在提取图标...");
  // Grouped by archive in chain order: common (book), patch (sword, fire), then the locale archives.
  const std::vector<std::string> order = {"book", "inv_sword_01", "spell_fire_fire", "achievement_zhcn", "inv_shield_02"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The counts start after the two status messages. The third icon, for example, is progress[4]
    // with {spell_fire_fire, 3, 5}; the refused names are not part of the total of 5.
    EXPECT_EQ(std::get<GameIconExtractCount>(progress[2 + i]),
              (GameIconExtractCount{order[i], std::int64_t(i + 1), 5}));
  }

  // What was written is a BLP the decoder reads as the encoder meant it.
  const BlpImage sword = decodeBlp(readBytes(client.output() / "inv_sword_01.blp"));
  EXPECT_EQ(sword.width, 64);
}

TEST(GameIconExtractionMpq, CancelMidRunLeavesNoPartFileAndTheSecondRunSkips) {
  Client client;
  std::vector<GameIconExtractProgress> progress;
  // Becomes true once two icons have been reported. No counts arrive during the scan, so the scan
  // completes and the run stops before the third icon.
  const GameIconExtractionResult cancelled = client.run(progress, [&] {
    return std::count_if(progress.begin(), progress.end(),
                         [](const auto& p) { return std::holds_alternative<GameIconExtractCount>(p); }) >= 2;
  });
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.extracted, 2);
  for (const auto& name : filesIn(client.output())) EXPECT_FALSE(name.ends_with(".part")) << name;
  EXPECT_EQ(filesIn(client.output()).size(), 2u);

  progress.clear();
  const GameIconExtractionResult resumed = client.run(progress);
  // The two icons on disk from the cancelled run are skipped and the other three written, again
  // five in all.
  EXPECT_EQ(resumed.extracted, 3);
  EXPECT_EQ(resumed.skipped, 2);

  progress.clear();
  const GameIconExtractionResult again = client.run(progress);
  EXPECT_EQ(again.extracted, 0);
  EXPECT_EQ(again.skipped, 5);
  // Runs that skip must leave the earlier files as they were, including those written before the
  // cancel.
  for (const auto& [name, bytes] : client.expected) EXPECT_EQ(readBytes(client.output() / name), bytes) << name;
}

TEST(GameIconExtractionMpq, DamagedArchiveIsCountedAndTheRestExtracted) {
  Client client;
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // run starts. The name puts the file between locale-zhCN and patch-zhCN-2 in the chain, so a
  // good archive still follows the damaged one.
  std::ofstream(client.root.path() / "Data" / "zhCN" / "patch-zhCN.MPQ", std::ios::binary) << "not an archive";
  std::vector<GameIconExtractProgress> progress;
  const GameIconExtractionResult r = client.run(progress);
  EXPECT_EQ(r.extracted, 5);
  // The two refused names plus one for the archive that does not open.
  EXPECT_EQ(r.failed, 3);
  ASSERT_EQ(r.errors.size(), 3u);
  // common.MPQ with its two bad names comes earlier in the chain, so the archive's error is the
  // third. It starts with the archive's file name, where an icon's error starts with its inner
  // path.
  EXPECT_EQ(r.errors[2], "patch-zhCN.MPQ: MpqOpenException: 未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）");
}

TEST(GameIconExtractionMpq, OversizedIconIsRefusedFromItsBlockEntry) {
  test::TempDir root("mpq-big");
  // One byte above the limit. The zeros pack down to very little, so the size has to be judged by
  // the unpacked length and not by what the archive stores.
  Bytes over(GameIconExtractor::kMaxIconBytes + 1, 0);
  test::writeMpq(root.path() / "Data" / "zhCN" / "locale-zhCN.MPQ",
                 {{"Interface\\Icons\\Small.blp", Bytes(100, 1), MpqPacking::zlib},
                  {"Interface\\Icons\\Over.blp", over, MpqPacking::zlib}});
  over = {};
  GameIconExtractor extractor(gravikMpqOpener(), root.path().string(), (root.path() / "out").string());
  const GameIconExtractionResult r = extractor.extract([] { return false; }, [](const auto&) {});
  EXPECT_EQ(r.extracted, 1);
  EXPECT_EQ(r.failed, 1);
  // 67108864 is 64 * 1024 * 1024. The message keeps the spelling from the listfile, while the file
  // check below uses the lower-case name the icon would have been written under.
  EXPECT_EQ(r.errors, (std::vector<std::string>{
                          "Interface\\Icons\\Over.blp: 提取出的文件超过 67108864 字节（64 MiB）的图标大小上限，已跳过"}));
  EXPECT_FALSE(fs::exists(root.path() / "out" / "over.blp"));
}

}  // namespace
}  // namespace zelk
