// The main of every test executable. Each process first gets its own home and
// XDG folders inside the build tree, and application tests get in-memory
// credential stores, so no test touches the user's preferences or keychain.
// Widget tests get one QApplication on the offscreen platform with one
// 1920 x 1200 screen (unless QT_QPA_PLATFORM says otherwise, e.g. xcb under
// Xvfb for screenshots).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/test_home.hpp"

#ifdef ZELK_APP_TEST
#include "infrastructure/config/credential_store.hpp"
#endif

#ifdef ZELK_UI_TEST
#include <QApplication>
#endif

namespace {

#ifdef ZELK_UI_TEST
// The offscreen platform's own screen is 800 x 600, smaller than the main
// window's minimum size; tests see a desktop-sized one instead.
void useDesktopSizedOffscreenScreen(const std::filesystem::path& home) {
  if (std::getenv("QT_QPA_PLATFORM")) return;
  const std::filesystem::path config = home / "offscreen.json";
  std::ofstream(config) << R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1920,)"
                        << R"( "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  [[maybe_unused]] const std::filesystem::path home = zelk::test::isolateUserFolders(argc > 0 ? argv[0] : nullptr);
#ifdef ZELK_APP_TEST
  zelk::useInMemoryCredentialStores();
#endif
  ::testing::InitGoogleMock(&argc, argv);
#ifdef ZELK_UI_TEST
  useDesktopSizedOffscreenScreen(home);
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
