// The main of every test executable. Widget tests get one QApplication on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise, e.g. xcb under
// Xvfb for screenshots).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef ZELK_UI_TEST
#include <QApplication>
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
#ifdef ZELK_UI_TEST
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
