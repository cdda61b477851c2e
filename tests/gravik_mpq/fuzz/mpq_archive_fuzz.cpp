// Arbitrary bytes as an archive: open it and read every name of its listfile,
// then read every block entry directly through the sector reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gravik/mpq/archive.hpp"
#include "gravik/mpq/internal/sector_reader.hpp"

namespace {

// The input is used twice, first through MpqArchive as a normal caller would, then by locating the
// header and reading blocks straight from the block table. quietly() swallows MpqException, the
// expected answer to bad data, and another exception type escapes and stops the fuzzer. The calls
// are nested so that one refused file does not end the loop around it.
template <typename Fn>
void quietly(Fn&& fn) {
  try {
    fn();
  } catch (const gravik::MpqException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  quietly([&] {
    gravik::MpqArchive archive =
        gravik::MpqArchive::open(std::make_unique<gravik::MpqMemorySource>(bytes), "fuzz.mpq");
    quietly([&] {
      for (const auto& name : archive.files()) quietly([&] { archive.extract(name); });
    });
    // Fixed names reach the lookup even when the list file is absent or broken.
    for (const char* name : {"(listfile)", "(attributes)", "a.txt", "Interface\\Icons\\X.blp"}) {
      quietly([&] { archive.extract(name); });
      quietly([&] { archive.extract(name, 0x804); });
    }
    archive.close();
  });
  quietly([&] {
    gravik::MpqMemorySource source(bytes);
    const gravik::MpqHeader header = gravik::MpqHeader::locate(source);
    const gravik::MpqBlockTable blocks = gravik::MpqBlockTable::read(source, header);
    // The limit of 64 bounds the work when a forged header declares a huge table.
    for (std::size_t i = 0; i < blocks.size() && i < 64; ++i) {
      quietly([&] { gravik::MpqSectorReader::read(source, header, blocks[static_cast<std::uint32_t>(i)], "a.txt"); });
    }
  });
  return 0;
}
