// The full-size world the form and list benches open: the world fixture grown to a game server's size in a
// database of its own (kFullWorldDatabase), and synthetic client files of full size imported into zelk. Made by
// zelk_full_world (bench/full_world.cpp, run by scripts/bench); every key it adds is new, every row is made here
// from the fixture's own rows.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "support/test_database.hpp"

namespace zelk::bench {

inline constexpr const char* kFullWorldDatabase = "zelk_bench_world";
// Raised whenever what the generator makes changes, so an older database is made again.
inline constexpr int kFullWorldVersion = 1;
// The first key of the rows the generator adds (the fixture's keys stay below it).
inline constexpr std::int64_t kFullWorldBase = 100000;

// Whether the full-size world of this version is in place (its world tables and its client tables).
inline bool fullWorldReady(zelk::test::AdminConnection& admin) {
  const auto version = admin.scalar(
      "select count(*) from information_schema.tables where table_schema = '" + std::string(kFullWorldDatabase) +
      "' and table_name = 'zelk_full_world'");
  if (version != "1") return false;
  const auto made = admin.scalar("select version from `" + std::string(kFullWorldDatabase) +
                                 "`.zelk_full_world where client_files = 1");
  if (made != std::to_string(kFullWorldVersion)) return false;
  return admin.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and table_name = "
                      "'dbc_spell'") == "1" &&
         admin.scalar("select count(*) > 40000 from zelk.dbc_spell") == "1";
}

// Throws, naming the command that makes it, when the full-size world is missing.
inline void requireFullWorld() {
  zelk::test::AdminConnection admin;
  if (!fullWorldReady(admin)) {
    throw std::runtime_error(std::string("the full-size database ") + kFullWorldDatabase +
                             " is missing or out of date: run scripts/bench full_world");
  }
}

}  // namespace zelk::bench
