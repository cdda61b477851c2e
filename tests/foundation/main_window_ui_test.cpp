// The Qt widgets stack runs headless on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

TEST(Widgets, WindowOpensAndClosesOffscreen) {
  ASSERT_NE(qApp, nullptr);
  QMainWindow window;
  window.resize(1296, 783);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), QSize(1296, 783));
  window.close();
  EXPECT_FALSE(window.isVisible());
}
