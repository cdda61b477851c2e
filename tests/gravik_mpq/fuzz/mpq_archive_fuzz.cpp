// Opens arbitrary bytes as an archive and reads every file it names, through
// the listfile and through every block entry.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gravik/mpq/archive.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    gravik::MpqArchive archive = gravik::MpqArchive::open(
        std::make_unique<gravik::MpqMemorySource>(std::vector<std::uint8_t>(data, data + size)), "fuzz.mpq");
    try {
      for (const auto& name : archive.files()) {
        try {
          archive.extract(name);
        } catch (const gravik::MpqException&) {
        }
      }
    } catch (const gravik::MpqException&) {
    }
    for (const char* name : {"(listfile)", "(attributes)", "a", "Interface\\Icons\\X.blp"}) {
      try {
        archive.extract(name);
      } catch (const gravik::MpqException&) {
      }
    }
    archive.close();
  } catch (const gravik::MpqException&) {
  }
  return 0;
}
