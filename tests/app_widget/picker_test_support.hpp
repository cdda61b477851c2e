// Shared pieces of the picker and dialog tests: a shown host window that the
// dialogs open over, and the gate (support/gate.hpp) that holds their
// delegates' calls until the test releases them one by one.
#pragma once

#include "support/gate.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zelk::test {

struct HostWindow {
  QWidget window;
  HostWindow() {
    window.resize(1200, 800);
    window.show();
    DialogUtil::instance().setRootWindow(&window);
    QApplication::processEvents();
  }
  ~HostWindow() { DialogUtil::instance().setRootWindow(nullptr); }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window); }
  template <class D>
  D* top() {
    const auto open = dialogs();
    return open.isEmpty() ? nullptr : dynamic_cast<D*>(open.back());
  }
};

template <class F>
bool waitFor(F condition) {
  return QTest::qWaitFor(condition, 30000);
}

}  // namespace zelk::test
