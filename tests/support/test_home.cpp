/*
 * Builds a private directory tree beside the running executable and points the process environment
 * into it. The unique directory's path and the creating pid sit in two globals, which the exit
 * handler reads to decide whether to delete the tree. A failed setup step ends the process with
 * status 2.
 */
#include "support/test_home.hpp"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace zelk::test {
namespace fs = std::filesystem;
namespace {

// Plain storage: the exit handler runs after static objects are destroyed.
char gHome[PATH_MAX];
pid_t gOwner = 0;

[[noreturn]] void refuse(const std::string& what, const fs::path& path) {
  // Running on would write the user's own preferences.
  std::fprintf(stderr, "test harness: %s %s: %s\n", what.c_str(), path.c_str(), std::strerror(errno));
  // Runs the exit handlers, so a failure after removeHome is registered still deletes the partly
  // built tree.
  std::exit(2);
}

// A forked child that exits must not remove its parent's folder.
void removeHome() {
  if (gHome[0] == '\0' || ::getpid() != gOwner) return;
  std::error_code ignored;
  fs::remove_all(gHome, ignored);
}

fs::path binaryPath(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, argv0 is resolved against the current directory.
  if (ec || self.empty()) self = fs::absolute(argv0 ? argv0 : "test", ec);
  return self;
}

}  // namespace

fs::path isolateUserFolders(const char* argv0) {
  const fs::path self = binaryPath(argv0);
  const fs::path root = self.parent_path() / "test-home";
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec) refuse("cannot create", root);
  std::string pattern = (root / (self.filename().string() + ".XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern then names the created folder and parallel runs
  // of one binary stay apart.
  if (!::mkdtemp(pattern.data())) refuse("cannot create", pattern);
  const fs::path home = pattern;
  // Equality is refused too, as strcpy also writes a terminating NUL.
  if (home.string().size() >= sizeof gHome) refuse("path too long:", home);
  std::strcpy(gHome, home.c_str());
  gOwner = ::getpid();
  std::atexit(removeHome);

  const struct {
    const char* variable;
    const char* folder;
  } folders[] = {
      {"XDG_CONFIG_HOME", ".config"},   {"XDG_DATA_HOME", ".local/share"}, {"XDG_CACHE_HOME", ".cache"},
      {"XDG_STATE_HOME", ".local/state"}, {"TMPDIR", "tmp"},
  };
  ::setenv("HOME", home.c_str(), 1);
  for (const auto& entry : folders) {
    const fs::path path = home / entry.folder;
    fs::create_directories(path, ec);
    if (ec) refuse("cannot create", path);
    ::setenv(entry.variable, path.c_str(), 1);
  }
  return home;
}

}  // namespace zelk::test
