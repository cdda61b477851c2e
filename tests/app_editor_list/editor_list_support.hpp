// Shared pieces of the list page tests: one QApplication on the offscreen
// platform for the whole binary (the view-model tests beside the page tests
// need no more than that), and a shown window that dialogs open over.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QThreadPool>
#include <QWidget>

#include <memory>

#include "app_core/zelk_schema_guard.hpp"
#include "infrastructure/async/background_task.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

namespace zelk::test {

inline void ensureApplication() {
  if (qApp) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "app_editor_list_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing it down among the exit handlers crashes.
  new QApplication(argc, argv);
  zelk::backgroundPool()->setMaxThreadCount(16);
}

struct ListHost {
  QWidget window;
  ListHost() : window((ensureApplication(), nullptr)) {
    window.resize(1400, 900);
    window.show();
    DialogUtil::instance().setRootWindow(&window);
    QApplication::processEvents();
  }
  ~ListHost() { DialogUtil::instance().setRootWindow(nullptr); }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window); }
};

// The item list reads icon keys from zelk.dbc_item_display_info: a zelk
// schema of its own (the real one is saved and put back) with one icon.
struct ItemIconSchema {
  ItemIconSchema() : guard(std::make_unique<ZelkSchemaGuard>()) {
    auto& admin = guard->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_item_display_info (ID INT PRIMARY KEY, InventoryIcon0 TEXT)");
    admin.exec("INSERT INTO zelk.dbc_item_display_info VALUES (7016, 'INV_Sword_Martin')");
  }
  std::unique_ptr<ZelkSchemaGuard> guard;
};

template <class F>
bool waitFor(F condition) {
  return QTest::qWaitFor(condition, 10000);
}

}  // namespace zelk::test
