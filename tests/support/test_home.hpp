// Keeps a test process off the user's own folders: its home, the XDG config,
// data, cache and state folders and the temp folder all point into a fresh
// folder beside the test binary (inside the build tree), removed at exit.
// QSettings, QStandardPaths and anything else that looks at HOME or XDG_* then
// read and write there, and so do the processes a test starts. No Qt.
#pragma once

#include <filesystem>

namespace zelk::test {

// Call first thing in main, before any Qt object (a QSettings above all, which
// reads its folders once) exists and before any thread starts: it changes the
// environment. Returns the new home.
std::filesystem::path isolateUserFolders(const char* argv0);

}  // namespace zelk::test
