#pragma once
// The application's fonts and style sheet for one test, put back when it ends:
// pictures and painting checks see what the editor draws, and the next test
// the plain look it expects.
#include <QApplication>
#include <QFont>
#include <QString>

#include "widget/zelk_theme.hpp"

namespace zelk::test {

class ApplicationLook {
 public:
  ApplicationLook() : font_(QApplication::font()), styleSheet_(qApp->styleSheet()) {
    theme::applyApplicationTheme();
  }
  ~ApplicationLook() {
    qApp->setStyleSheet(styleSheet_);
    QApplication::setFont(font_);
  }
  ApplicationLook(const ApplicationLook&) = delete;
  ApplicationLook& operator=(const ApplicationLook&) = delete;

 private:
  QFont font_;
  QString styleSheet_;
};

}  // namespace zelk::test
