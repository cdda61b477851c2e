// The application theme: the fonts and the one slim scroll-bar style that
// every scrolling view takes, the kit's own table included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

#include "widget/zelk_icons.hpp"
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

// The icon font is in the font database once the theme is applied: one added later empties Qt's font cache, and
// the next frame loads every font and draws every glyph on screen anew (a first dialog's icon held the window
// some 20 ms so).
TEST_F(ApplicationTheme, TheIconFontIsRegisteredWithTheThemeNotByTheFirstIcon) {
  QObject watch;
  int changes = 0;
  QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, &watch, [&] { ++changes; });
  const QIcon icon = ZelkIcons::icon(57778, 16, Qt::black);
  std::unique_ptr<QLabel> label(ZelkIcons::label(57778, 16, Qt::black));
  ASSERT_TRUE(ZelkIcons::available());
  EXPECT_TRUE(QFontDatabase::families().contains(ZelkIcons::font(16).family()));
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(changes, 0);
}

// A form's input takes its look from the application sheet, a dialog's input
// from inputStyle(): both draw alike, plain and read-only.
TEST_F(ApplicationTheme, SheetInputsAndDialogInputsLookAlike) {
  for (const bool readOnly : {false, true}) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* formInput = new QLineEdit(QStringLiteral("12345"));
    formInput->setProperty("zelkInput", true);
    auto* dialogInput = new QLineEdit(QStringLiteral("12345"));
    dialogInput->setStyleSheet(theme::inputStyle());
    for (QLineEdit* input : {formInput, dialogInput}) {
      input->setProperty("zelkReadOnly", readOnly);
      input->setReadOnly(readOnly);
      input->setFixedSize(160, 36);
      input->setFocusPolicy(Qt::NoFocus);  // the focused look is another rule
      layout->addWidget(input);
    }
    window.show();
    QApplication::processEvents();
    const QImage form = formInput->grab().toImage();
    EXPECT_EQ(form, dialogInput->grab().toImage()) << "read-only " << readOnly;
    // Not the platform's own look: the kit's border colour is drawn.
    EXPECT_EQ(QColor(form.pixel(form.width() / 2, 0)), theme::border()) << "read-only " << readOnly;
  }
}

}  // namespace
}  // namespace zelk
