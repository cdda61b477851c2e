// The application theme: the fonts and the one slim scroll-bar style that
// every scrolling view takes, the kit's own table included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

// Applies the theme for one test and puts the plain look back after it, so
// the other tests of this binary keep theirs.
class ApplicationTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = QApplication::font();
    styleSheet_ = qApp->styleSheet();
    theme::applyApplicationTheme();
  }
  void TearDown() override {
    qApp->setStyleSheet(styleSheet_);
    QApplication::setFont(font_);
  }

  QFont font_;
  QString styleSheet_;
};

TEST_F(ApplicationTheme, SlimScrollBarsAndTheApplicationFont) {
  EXPECT_EQ(QApplication::font().families().value(0), QStringLiteral("Microsoft YaHei UI"));
  EXPECT_EQ(QApplication::font().pixelSize(), 14);

  QScrollArea area;
  auto* tall = new QWidget();
  tall->setMinimumSize(200, 2000);
  area.setWidget(tall);
  area.resize(300, 300);
  area.show();
  QApplication::processEvents();
  ASSERT_TRUE(area.verticalScrollBar()->isVisible());
  EXPECT_EQ(area.verticalScrollBar()->width(), 8);
}

}  // namespace
}  // namespace zelk
