// The extraction engine over in-memory archives: locale and archive ordering,
// icon indexing and precedence, the cache rules, error accounting and cancel.
// The same engine over real MPQ archives is covered by the StormLib tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "infrastructure/game_asset/game_icon_paths.hpp"
#include "support/temp_dir.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::touch;
using Bytes = std::vector<std::uint8_t>;

// The listing and the contents are separate on purpose: a name without an entry in files is an
// icon that is listed but cannot be read.
struct FakeArchive {
  std::vector<std::string> names;
  std::map<std::string, Bytes> files;
  bool failOpen = false;
  // With 1, the archive opens for the scan and fails when it is opened again for extraction. A
  // negative value turns this off.
  int failOpenAfter = -1;  // fail every open after this many successful ones
};

// Holds references to the archive and the close counter, both owned by the ExtractorClient, which
// therefore has to outlive each source it hands out.
class FakeSource : public GameMpqSource {
 public:
  FakeSource(FakeArchive& archive, int& closes) : archive_(archive), closes_(closes) {}
  std::vector<std::string> listFiles() override { return archive_.names; }
  // The size limit is ignored and the full content returned, so in these tests the engine itself
  // has to refuse an oversized icon. The lookup is case-sensitive, so the engine must ask with the
  // spelling this archive lists.
  Bytes readFile(const std::string& innerPath, std::uint64_t) override {
    auto it = archive_.files.find(innerPath);
    if (it == archive_.files.end()) throw std::runtime_error("MpqFileNotFoundException: 文件不存在: " + innerPath);
    return it->second;
  }
  // Counts calls to close(), not destruction: a source that is merely dropped leaves closeCount
  // behind openCount.
  void close() override { ++closes_; }

 private:
  FakeArchive& archive_;
  int& closes_;
};

// A client directory on disk whose archive files are empty markers; their
// content lives in memory.
class ExtractorClient {
 public:
  ExtractorClient() : root_("client") {}

  // Creates the marker file and the in-memory entry under the same full path, which is the string
  // the opener looks up later. References into a std::map stay valid when more entries are added,
  // so a test can hold several archives at once.
  FakeArchive& archive(const std::string& relative) {
    touch(root_.path() / relative);
    return archives_[(root_.path() / relative).string()];
  }

  // The returned function captures this and updates the counters below, so it must not outlive the
  // client.
  GameMpqOpener opener() {
    return [this](const std::string& path) -> std::unique_ptr<GameMpqSource> {
      // Recorded before a failure is decided, so failed attempts are in this list but not in
      // openCount.
      opened.push_back(fs::path(path).filename().string());
      FakeArchive& a = archives_.at(path);
      // The old count is compared before it is raised. With failOpenAfter 1 the first open tests 0
      // >= 1 and succeeds, the second tests 1 >= 1 and throws. Opens are not counted for an
      // archive that leaves failOpenAfter negative.
      if (a.failOpen || (a.failOpenAfter >= 0 && opens_[path]++ >= a.failOpenAfter)) {
        throw std::runtime_error("MpqOpenException: 打开归档失败");
      }
      // Reached only when the open succeeds, so it equals closeCount exactly when each opened
      // source has been closed once.
      ++openCount;
      return std::make_unique<FakeSource>(a, closeCount);
    };
  }

  // Clears the progress only. The open and close counters, and the per-archive counts behind
  // failOpenAfter, go on across runs of the same client.
  GameIconExtractionResult run(std::function<bool()> cancel = [] { return false; }) {
    progress.clear();
    GameIconExtractor extractor(opener(), root_.path().string(), output().string());
    return extractor.extract(cancel, [this](const GameIconExtractProgress& p) { progress.push_back(p); });
  }

  fs::path root() const { return root_.path(); }
  // Inside the client directory but outside Data, so what is written here is never taken for an
  // archive or a locale directory.
  fs::path output() const { return root_.path() / "out"; }

  std::vector<GameIconExtractProgress> progress;
  std::vector<std::string> opened;
  int openCount = 0;
  int closeCount = 0;

 private:
  TempDir root_;
  std::map<std::string, FakeArchive> archives_;
  std::map<std::string, int> opens_;
};

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A file that cannot be opened reads as an empty string, so comparing with the expected text also
// fails when the file is absent.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Leaves out the status messages and keeps the per-icon counts in the order they were reported.
std::vector<GameIconExtractCount> counts(const std::vector<GameIconExtractProgress>& progress) {
  std::vector<GameIconExtractCount> out;
  for (const auto& p : progress) {
    if (auto c = std::get_if<GameIconExtractCount>(&p)) out.push_back(*c);
  }
  return out;
}

TEST(GameIconPaths, NormalizeIconName) {
  EXPECT_EQ(GameIconPaths::normalizeIconName("Interface\\Icons\\INV_Sword_01.blp"), "inv_sword_01");
  // Only the last extension goes. A name that is nothing but a leading dot and letters has no
  // extension to remove, and a path ending in a separator gives an empty key.
  EXPECT_EQ(GameIconPaths::normalizeIconName("a.b.blp"), "a.b");
  EXPECT_EQ(GameIconPaths::normalizeIconName(".blp"), ".blp");
  EXPECT_EQ(GameIconPaths::normalizeIconName("Interface/Icons/Spell_Fire"), "spell_fire");
  EXPECT_EQ(GameIconPaths::normalizeIconName("Interface\\Icons\\"), "");
  EXPECT_EQ(GameIconPaths::blpPath("x"), (fs::current_path() / "data" / "icon" / "x.blp").string());
}

TEST(GameIconPaths, UnsafeKeysAreRefused) {
  // The last two are near misses: coni and com10 only begin like the reserved device names con and
  // com1.
  for (const char* good : {"inv_sword_01", "a.b", ".blp", "spell_holy_wordfortitude", "coni", "com10"}) {
    EXPECT_TRUE(GameIconPaths::isSafeIconKey(good)) << good;
  }
  // The length is given for the string with the NUL inside, as the plain literal would end at "a"
  // and be a good key. The device names are refused in either case, with an extension and with a
  // trailing space.
  for (const std::string& bad : {std::string(""), std::string("."), std::string(".."), std::string("a..b"),
                                std::string("c:evil"), std::string("a\0b", 3), std::string("con"),
                                std::string("CON"), std::string("nul.txt"), std::string("com1"), std::string("lpt9"),
                                std::string("aux "), std::string("a/b"), std::string("a\\b"), std::string("a*b"),
                                std::string("tab\there")}) {
    EXPECT_FALSE(GameIconPaths::isSafeIconKey(bad)) << bad;
  }
}

TEST(GameIconExtractor, LocaleDirectoryChoice) {
  {
    // zhTW wins over enUS by preference, since both hold an archive.
    TempDir root("c");
    touch(root.path() / "Data/enUS/locale-enUS.MPQ");
    touch(root.path() / "Data/zhTW/locale-zhTW.MPQ");
    touch(root.path() / "Data/zhCN/readme.txt");  // no archive: never chosen
    EXPECT_EQ(GameIconExtractor::findLocaleDataDir(root.path().string()), (root.path() / "Data/zhTW").string());
  }
  {
    // Directory and extension are matched without regard to case, but the returned path keeps the
    // spelling found on disk.
    TempDir root("c");
    touch(root.path() / "Data/ZHCN/locale-zhCN.mpq");
    touch(root.path() / "Data/enUS/locale-enUS.MPQ");
    EXPECT_EQ(GameIconExtractor::findLocaleDataDir(root.path().string()), (root.path() / "Data/ZHCN").string());
  }
  {
    TempDir root("c");
    touch(root.path() / "Data/plPL/locale-plPL.MPQ");
    touch(root.path() / "Data/Cache/x.txt");
    EXPECT_EQ(GameIconExtractor::findLocaleDataDir(root.path().string()), (root.path() / "Data/plPL").string());
  }
  {
    // An archive directly under Data does not make a locale directory. A client path that does not
    // exist gives the same empty answer instead of an exception.
    TempDir root("c");
    touch(root.path() / "Data/common.MPQ");
    EXPECT_EQ(GameIconExtractor::findLocaleDataDir(root.path().string()), std::nullopt);
    EXPECT_EQ(GameIconExtractor::findLocaleDataDir((root.path() / "missing").string()), std::nullopt);
  }
}

TEST(GameIconExtractor, ArchiveKeys) {
  using K = std::pair<std::int64_t, std::int64_t>;
  // Pairs compare by group first, then by rank inside it. In group 0 a numbered patch ranks at 5
  // plus its number, so patch-2 is 7. A number too large to parse counts as 1, which gives 6 for
  // the general patch and {3, 1} for the locale one. Names that fit no pattern, another locale's
  // archives among them, share {4, 0} and come last.
  const std::vector<std::pair<std::string, K>> cases = {
      {"common.MPQ", {0, 0}},        {"common-2.MPQ", {0, 1}},          {"expansion.MPQ", {0, 2}},
      {"lichking.MPQ", {0, 3}},      {"alternate.MPQ", {0, 4}},         {"patch.MPQ", {0, 5}},
      {"patch-2.MPQ", {0, 7}},       {"patch-3.MPQ", {0, 8}},           {"patch-1.MPQ", {0, 6}},
      {"common-3.MPQ", {0, 6}},      {"locale-zhCN.MPQ", {1, 0}},       {"expansion-locale-zhCN.MPQ", {2, 0}},
      {"lichking-locale-zhcn.mpq", {2, 0}}, {"patch-zhCN.MPQ", {3, 0}}, {"patch-zhCN-2.MPQ", {3, 2}},
      {"patch-zhCN-99999999999999999999.MPQ", {3, 1}}, {"patch-99999999999999999999.MPQ", {0, 6}},
      {"speech-zhCN.MPQ", {4, 0}},   {"patch-a.MPQ", {4, 0}},           {"locale-enUS.MPQ", {4, 0}},
      {"PATCH.mpq.MPQ", {0, 5}},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(GameIconExtractor::archiveKey(name, "zhCN"), key) << name;
}

TEST(GameIconExtractor, TypicalArchiveChain) {
  TempDir root("c");
  // Listed out of order on purpose, so that creation order cannot pass for the sorted chain.
  const std::vector<std::string> data = {"patch-3.MPQ", "common.MPQ", "lichking.MPQ", "patch.MPQ",
                                         "common-2.MPQ", "expansion.MPQ", "patch-2.MPQ"};
  const std::vector<std::string> locale = {"speech-zhCN.MPQ", "patch-zhCN-3.MPQ", "locale-zhCN.MPQ",
                                           "lichking-locale-zhCN.MPQ", "patch-zhCN.MPQ",
                                           "expansion-locale-zhCN.MPQ", "backup-zhCN.MPQ", "patch-zhCN-2.MPQ"};
  for (const auto& n : data) touch(root.path() / "Data" / n);
  for (const auto& n : locale) touch(root.path() / "Data/zhCN" / n);
  touch(root.path() / "Data/readme.txt");
  std::vector<std::string> names;
  for (const auto& p : GameIconExtractor::archiveChain((root.path() / "Data").string(),
                                                       (root.path() / "Data/zhCN").string(), "zhCN")) {
    names.push_back(fs::path(p).filename().string());
  }
  // Equal keys fall back to the name: expansion-locale comes before lichking-locale, both {2, 0},
  // and backup before speech, both {4, 0}. Later archives replace icons from earlier ones, so this
  // order decides which version is extracted.
  EXPECT_EQ(names, (std::vector<std::string>{"common.MPQ", "common-2.MPQ", "expansion.MPQ", "lichking.MPQ",
                                             "patch.MPQ", "patch-2.MPQ", "patch-3.MPQ", "locale-zhCN.MPQ",
                                             "expansion-locale-zhCN.MPQ", "lichking-locale-zhCN.MPQ",
                                             "patch-zhCN.MPQ", "patch-zhCN-2.MPQ", "patch-zhCN-3.MPQ",
                                             "backup-zhCN.MPQ", "speech-zhCN.MPQ"}));
}

TEST(GameIconExtractor, NoLocaleDirectoryOrNoArchive) {
  ExtractorClient client;
  touch(client.root() / "Data/readme.txt");
  GameIconExtractionResult r = client.run();
  // The fields are extracted, skipped, failed, errors and cancelled. A client without a locale
  // directory is reported as one failure in the result, not as an exception.
  EXPECT_EQ(r, (GameIconExtractionResult{0, 0, 1, {"未在客户端目录中找到 Data/<locale> 归档目录：" + client.root().string()}, false}));
}

TEST(GameIconExtractor, IndexesIconsWithPrecedenceAndWritesThem) {
  ExtractorClient client;
  FakeArchive& patch = client.archive("Data/patch.MPQ");
  // Four of these seven are not icons and have no content below. If one were indexed, its read
  // would throw and the expected zero failures would not hold.
  patch.names = {"Interface\\Icons\\INV_Sword_01.blp", "Interface\\Icons\\Spell_Fire.BLP",
                 "Interface/Icons/Forward.blp", "Interface\\Buttons\\Button.blp", "Interface\\Icons\\readme.txt",
                 "INTERFACE\\SPELLBOOK\\Book.BLP", "Interface\\Icons\\"};
  patch.files = {{"Interface\\Icons\\INV_Sword_01.blp", bytes("old sword")},
                 {"Interface\\Icons\\Spell_Fire.BLP", bytes("fire")},
                 {"INTERFACE\\SPELLBOOK\\Book.BLP", bytes("book")}};
  // Later in the chain, so its sword replaces the one from patch.MPQ. It is listed in another case
  // and has to be read by that spelling.
  FakeArchive& localePatch = client.archive("Data/zhCN/patch-zhCN-2.MPQ");
  localePatch.names = {"INTERFACE\\ICONS\\inv_sword_01.BLP", "INTERFACE\\ICONS\\X.BLP"};
  localePatch.files = {{"INTERFACE\\ICONS\\inv_sword_01.BLP", bytes("new sword")},
                       {"INTERFACE\\ICONS\\X.BLP", bytes("x")}};
  client.archive("Data/zhCN/locale-zhCN.MPQ");  // lists nothing: opened in the scan only

  const GameIconExtractionResult r = client.run();
  EXPECT_EQ(r, (GameIconExtractionResult{4, 0, 0, {}, false}));
  EXPECT_EQ(readAll(client.output() / "inv_sword_01.blp"), "new sword");
  EXPECT_EQ(readAll(client.output() / "spell_fire.blp"), "fire");
  EXPECT_EQ(readAll(client.output() / "book.blp"), "book");
  EXPECT_EQ(readAll(client.output() / "x.blp"), "x");
  std::set<std::string> written;
  for (const auto& e : fs::directory_iterator(client.output())) written.insert(e.path().filename().string());
  EXPECT_EQ(written, (std::set<std::string>{"inv_sword_01.blp", "spell_fire.blp", "book.blp", "x.blp"}));

  // Index order is first-seen order; the replaced key keeps its place but moves to the later archive's group.
  ASSERT_GE(client.progress.size(), 2u);
  EXPECT_EQ(std::get<GameIconExtractStatus>(client.progress[0]).message, "正在扫描 zhCN 客户端归档...");
  EXPECT_EQ(std::get<GameIconExtractStatus>(client.progress[1]).message, "正在提取图标...");
  const auto c = counts(client.progress);
  ASSERT_EQ(c.size(), 4u);
  // The sword was indexed first, but its content now comes from the locale patch, so the two icons
  // left in patch.MPQ are extracted ahead of it.
  EXPECT_EQ(c[0], (GameIconExtractCount{"spell_fire", 1, 4}));
  EXPECT_EQ(c[1], (GameIconExtractCount{"book", 2, 4}));
  EXPECT_EQ(c[2], (GameIconExtractCount{"inv_sword_01", 3, 4}));
  EXPECT_EQ(c[3], (GameIconExtractCount{"x", 4, 4}));
  // Three archives scanned, two opened again; every opened source closed once.
  EXPECT_EQ(client.openCount, 5);
  EXPECT_EQ(client.closeCount, 5);
}

TEST(GameIconExtractor, CacheRulesSkipReplaceAndSecondRun) {
  ExtractorClient client;
  FakeArchive& a = client.archive("Data/zhCN/locale-zhCN.MPQ");
  a.names = {"Interface\\Icons\\A.blp", "Interface\\Icons\\B.blp", "Interface\\Icons\\C.blp"};
  a.files = {{"Interface\\Icons\\A.blp", bytes("a")},
             {"Interface\\Icons\\B.blp", bytes("b")},
             {"Interface\\Icons\\C.blp", bytes("c")}};
  // The directory has to exist before the files below can be planted in it; an ofstream does not
  // create directories.
  fs::create_directories(client.output());
  std::ofstream(client.output() / "a.blp") << "?";  // one byte: kept, whatever it holds
  std::ofstream(client.output() / "b.blp");         // empty: written again
  // Left as if by an interrupted run. It does not count as the finished icon, so c is extracted
  // and the stale part file is gone afterwards.
  std::ofstream(client.output() / "c.blp.part") << "stale";
  // b and c are written and a is skipped, because a file that is not empty counts as done without
  // a look at its content.
  EXPECT_EQ(client.run(), (GameIconExtractionResult{2, 1, 0, {}, false}));
  EXPECT_EQ(readAll(client.output() / "a.blp"), "?");
  EXPECT_EQ(readAll(client.output() / "b.blp"), "b");
  EXPECT_FALSE(fs::exists(client.output() / "c.blp.part"));

  const auto second = client.run();
  EXPECT_EQ(second, (GameIconExtractionResult{0, 3, 0, {}, false}));
  // Skipped icons report a count as well, so the progress still reaches the total when nothing is
  // written.
  EXPECT_EQ(counts(client.progress).size(), 3u);
}

TEST(GameIconExtractor, SizeCapEmptyContentAndErrorCap) {
  ExtractorClient client;
  FakeArchive& a = client.archive("Data/zhCN/locale-zhCN.MPQ");
  a.names = {"Interface\\Icons\\Exact.blp", "Interface\\Icons\\Big.blp", "Interface\\Icons\\Empty.blp"};
  // The limit is inclusive: exactly kMaxIconBytes is written, one byte more is refused. An empty
  // read is a failure too, so no zero-byte file is left behind.
  a.files = {{"Interface\\Icons\\Exact.blp", Bytes(GameIconExtractor::kMaxIconBytes, 1)},
             {"Interface\\Icons\\Big.blp", Bytes(GameIconExtractor::kMaxIconBytes + 1, 1)},
             {"Interface\\Icons\\Empty.blp", {}}};
  // Listed but without content, so each read throws. They are there to run past the limit on
  // stored errors.
  for (int i = 0; i < 120; ++i) a.names.push_back("Interface\\Icons\\Absent" + std::to_string(i) + ".blp");
  const GameIconExtractionResult r = client.run();
  EXPECT_EQ(r.extracted, 1);
  // Big, Empty and the 120 absent icons. The count goes on after the error list has stopped
  // growing.
  EXPECT_EQ(r.failed, 122);
  EXPECT_EQ(fs::file_size(client.output() / "exact.blp"), GameIconExtractor::kMaxIconBytes);
  EXPECT_FALSE(fs::exists(client.output() / "big.blp"));
  EXPECT_FALSE(fs::exists(client.output() / "empty.blp"));
  // The first 100 messages and one closing line that says the rest are left out, at index 100.
  ASSERT_EQ(r.errors.size(), 101u);
  EXPECT_EQ(r.errors[0], "Interface\\Icons\\Big.blp: 提取出的文件超过 67108864 字节（64 MiB）的图标大小上限，已跳过");
  EXPECT_EQ(r.errors[1], "Interface\\Icons\\Empty.blp: 提取结果为空");
  EXPECT_EQ(r.errors[2], "Interface\\Icons\\Absent0.blp: MpqFileNotFoundException: 文件不存在: Interface\\Icons\\Absent0.blp");
  EXPECT_EQ(r.errors[100], "...其余错误已省略");
}

TEST(GameIconExtractor, UnsafeListfileNamesAreSkippedAndCounted) {
  ExtractorClient client;
  FakeArchive& a = client.archive("Data/zhCN/locale-zhCN.MPQ");
  // The third name loses its .blp and leaves "..", which is refused as a key.
  a.names = {"Interface\\Icons\\CON.blp", "Interface\\Icons\\c:evil.blp", "Interface\\Icons\\...blp",
             "Interface\\Icons\\Good.blp"};
  // CON has content on purpose: only the name check keeps it from being written.
  a.files = {{"Interface\\Icons\\Good.blp", bytes("g")}, {"Interface\\Icons\\CON.blp", bytes("no")}};
  FakeArchive& b = client.archive("Data/zhCN/patch-zhCN.MPQ");
  b.names = {"Interface\\Icons\\con.BLP"};  // the same bad key again counts once
  const GameIconExtractionResult r = client.run();
  EXPECT_EQ(r.extracted, 1);
  EXPECT_EQ(r.failed, 3);
  EXPECT_EQ(r.errors, (std::vector<std::string>{"Interface\\Icons\\CON.blp: 图标文件名不合法，已跳过",
                                                "Interface\\Icons\\c:evil.blp: 图标文件名不合法，已跳过",
                                                "Interface\\Icons\\...blp: 图标文件名不合法，已跳过"}));
  std::set<std::string> written;
  // Walks the whole client directory and not just the output, so a file written to another place
  // under it would be found as well.
  for (const auto& e : fs::recursive_directory_iterator(client.root())) written.insert(e.path().filename().string());
  EXPECT_TRUE(written.count("good.blp"));
  EXPECT_FALSE(written.count("con.blp"));
}

TEST(GameIconExtractor, ArchiveFailuresInScanAndExtraction) {
  ExtractorClient client;
  FakeArchive& broken = client.archive("Data/common.MPQ");
  broken.failOpen = true;
  FakeArchive& flaky = client.archive("Data/zhCN/locale-zhCN.MPQ");
  flaky.names = {"Interface\\Icons\\A.blp", "Interface\\Icons\\B.blp"};
  // Its two icons enter the index during the scan and are lost when the archive is opened again.
  flaky.failOpenAfter = 1;  // opens for the scan, not for the extraction
  FakeArchive& good = client.archive("Data/zhCN/patch-zhCN.MPQ");
  good.names = {"Interface\\Icons\\C.blp"};
  good.files = {{"Interface\\Icons\\C.blp", bytes("c")}};
  const GameIconExtractionResult r = client.run();
  // One failure for common.MPQ and two for the icons of locale-zhCN.MPQ. The failed reopening is
  // written to the errors once, not once per icon, so three failures go with two messages.
  EXPECT_EQ(r, (GameIconExtractionResult{1, 0, 3,
                                         {"common.MPQ: MpqOpenException: 打开归档失败",
                                          "locale-zhCN.MPQ: MpqOpenException: 打开归档失败"},
                                         false}));
  const auto c = counts(client.progress);
  ASSERT_EQ(c.size(), 1u);
  // A and B stay in the total of 3 but report no progress of their own, so c is number 1.
  EXPECT_EQ(c[0], (GameIconExtractCount{"c", 1, 3}));
}

TEST(GameIconExtractor, CancelBeforeAnArchiveAndBeforeAnIcon) {
  ExtractorClient client;
  // The failed open uses up the first check and leaves an error, which shows that a cancelled run
  // keeps the errors collected before it stopped.
  client.archive("Data/common.MPQ").failOpen = true;
  FakeArchive& a = client.archive("Data/zhCN/locale-zhCN.MPQ");
  a.names = {"Interface\\Icons\\A.blp", "Interface\\Icons\\B.blp", "Interface\\Icons\\C.blp"};
  a.files = {{"Interface\\Icons\\A.blp", bytes("a")},
             {"Interface\\Icons\\B.blp", bytes("b")},
             {"Interface\\Icons\\C.blp", bytes("c")}};

  int checks = 0;
  // Second check = before the second archive of the scan.
  GameIconExtractionResult r = client.run([&] { return ++checks == 2; });
  EXPECT_EQ(r, (GameIconExtractionResult{0, 0, 1, {"common.MPQ: MpqOpenException: 打开归档失败"}, true}));
  // Nothing is created on disk while the scan is still going on.
  EXPECT_FALSE(fs::exists(client.output()));

  checks = 0;
  // Checks 1-2 scan, 3-4 the first two icons, 5 stops before the third.
  r = client.run([&] { return ++checks == 5; });
  EXPECT_EQ(r.extracted, 2);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(counts(client.progress).size(), 2u);
  EXPECT_TRUE(fs::exists(client.output() / "b.blp"));
  EXPECT_FALSE(fs::exists(client.output() / "c.blp"));
  for (const auto& e : fs::directory_iterator(client.output())) EXPECT_NE(e.path().extension(), ".part");
  // Covers both runs. In the first nothing was opened successfully; in the second the locale
  // archive was opened for the scan and again for extraction, and the cancel in the middle of it
  // must still close it.
  EXPECT_EQ(client.openCount, client.closeCount);
}

TEST(GameIconExtractor, NoIconsListedSucceedsWithoutCounts) {
  ExtractorClient client;
  // The first is a .blp file in a folder that holds no icons, the second no image at all. An
  // archive that lists no icons is a success with zero counts, unlike a client without a locale
  // directory, which is a failure.
  client.archive("Data/zhCN/locale-zhCN.MPQ").names = {"Interface\\Buttons\\X.blp", "Sound\\a.wav"};
  EXPECT_EQ(client.run(), (GameIconExtractionResult{0, 0, 0, {}, false}));
  EXPECT_TRUE(counts(client.progress).empty());
}

}  // namespace
}  // namespace zelk
