/*
 * Creates and reads MPQ archives through StormLib and produces the repeatable bytes that go into
 * them. Writing runs in a fixed order: create the archive, then create, write and finish each
 * file, and close the archive last. Reading opens the archive again from disk, so it sees only
 * what closing has saved. StormLib errors become gtest failures, and the locale that StormLib
 * keeps for the whole process is set back to 0 after a read.
 */
#include "storm_writer.hpp"

#include <random>

namespace gravik::test {

void writeStormArchive(const std::filesystem::path& path, const std::vector<StormFile>& files,
                       const StormArchiveOptions& options) {
  // SFileCreateArchive2 refuses a path that already holds an archive; removing a path that does
  // not exist is no error.
  std::filesystem::remove(path);
  HANDLE mpq = nullptr;
  SFILE_CREATE_MPQ create{};
  create.cbSize = sizeof create;
  // Moves the version bits down to StormLib's format number: V1 gives 0 and V2 gives 1.
  create.dwMpqVersion = (options.createFlags & MPQ_CREATE_ARCHIVE_VMASK) >> FLAGS_TO_FORMAT_SHIFT;
  create.dwStreamFlags = STREAM_PROVIDER_FLAT | BASE_PROVIDER_FILE;
  // Zero flags tell StormLib not to create that internal file.
  create.dwFileFlags1 = (options.createFlags & MPQ_CREATE_LISTFILE) ? MPQ_FILE_DEFAULT_INTERNAL : 0;
  create.dwFileFlags2 = (options.createFlags & MPQ_CREATE_ATTRIBUTES) ? MPQ_FILE_DEFAULT_INTERNAL : 0;
  create.dwAttrFlags = (options.createFlags & MPQ_CREATE_ATTRIBUTES) ? MPQ_ATTRIBUTE_CRC32 : 0;
  create.dwSectorSize = options.sectorSize != 0 ? options.sectorSize : 0x1000;
  create.dwMaxFileCount = options.maxFileCount;
  ASSERT_TRUE(SFileCreateArchive2(path.c_str(), &create, &mpq)) << "SFileCreateArchive2: " << GetLastError();
  for (const StormFile& file : files) {
    HANDLE handle = nullptr;
    // The size is declared up front and must equal the bytes written afterwards. Locale is part of
    // an entry's identity, so the same name under another locale adds an entry instead of
    // replacing one.
    ASSERT_TRUE(SFileCreateFile(mpq, file.name.c_str(), 0, static_cast<DWORD>(file.data.size()), file.locale,
                                file.flags | MPQ_FILE_REPLACEEXISTING, &handle))
        << file.name << ": " << GetLastError();
    if (!file.data.empty()) {
      ASSERT_TRUE(SFileWriteFile(handle, file.data.data(), static_cast<DWORD>(file.data.size()), file.compression))
          << file.name << ": " << GetLastError();
    }
    ASSERT_TRUE(SFileFinishFile(handle)) << file.name << ": " << GetLastError();
  }
  ASSERT_TRUE(SFileCloseArchive(mpq));
}

std::vector<std::uint8_t> stormRead(const std::filesystem::path& archive, const std::string& name, LCID locale) {
  HANDLE mpq = nullptr;
  EXPECT_TRUE(SFileOpenArchive(archive.c_str(), 0, MPQ_OPEN_READ_ONLY, &mpq)) << GetLastError();
  if (mpq == nullptr) return {};
  // Must be set before the file is opened, since StormLib picks the entry by this locale.
  SFileSetLocale(locale);
  HANDLE file = nullptr;
  std::vector<std::uint8_t> data;
  if (SFileOpenFileEx(mpq, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) {
    const DWORD size = SFileGetFileSize(file, nullptr);
    data.resize(size);
    DWORD read = 0;
    if (size != 0) {
      EXPECT_TRUE(SFileReadFile(file, data.data(), size, &read, nullptr)) << GetLastError();
    }
    // Cuts the buffer to what was really read, so a short read shows up as a size mismatch.
    data.resize(read);
    SFileCloseFile(file);
  } else {
    ADD_FAILURE() << "StormLib can't open " << name << ": " << GetLastError();
  }
  SFileSetLocale(0);
  SFileCloseArchive(mpq);
  return data;
}

std::vector<std::uint8_t> randomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

std::vector<std::uint8_t> textBytes(std::size_t size, std::uint32_t seed) {
  static const char* const words[] = {"creature", "item", "quest", "spell", "loot", "gossip", "the", "of",
                                      "Interface\\Icons\\", "INV_Misc_", ".blp", "\r\n", "0", "12340", "    ", ";"};
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes;
  // The loop overshoots by at most 16 bytes (the longest word has 16, plus one random byte), so
  // the buffer never grows again.
  bytes.reserve(size + 32);
  while (bytes.size() < size) {
    const char* w = words[rng() % std::size(words)];
    while (*w != 0) bytes.push_back(static_cast<std::uint8_t>(*w++));
    if (rng() % 7 == 0) bytes.push_back(static_cast<std::uint8_t>(rng()));
  }
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path) { return zelk::test::readBytes(path); }

void writeWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  zelk::test::writeBytes(path, bytes);
}

}  // namespace gravik::test
