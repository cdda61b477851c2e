// The player creation child tabs whose columns all have fixed widths, offscreen
// against the server: each table's columns reach across the tab's whole width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include <numeric>

#include "app_player_create_editor/player_create_db.hpp"
#include "di/subsystem_registration.hpp"
#include "page/player_create/player_create_info_child_views.hpp"
#include "support/qt_wait.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

class ChildTableWidthUiTest : public test::PlayerCreateDbTest {
 protected:
  void SetUp() override {
    PlayerCreateDbTest::SetUp();
    for (const auto group : {di::Group::Repositories, di::Group::InteractionViewModels}) {
      registerPlayerCreateServices(ServiceLocator::instance(), group);
    }
    ServiceLocator::instance().registerSingleton(bus);
  }

  // The columns' total against the table's visible width, and the table against the view's.
  template <class View>
  void expectFullWidth(const char* what) {
    SCOPED_TRACE(what);
    View view(1, 1);
    view.resize(1400, 800);
    view.show();
    ASSERT_TRUE(pumpUntil([&] { return !view.viewModel().loading.value() && view.table()->dataRowCount() > 0; }));
    QApplication::processEvents();
    const auto widths = view.table()->currentColumnWidths();
    EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), view.table()->view()->viewport()->width(), 1.0);
    EXPECT_GT(view.table()->width(), view.width() - 40);
  }
};

TEST_F(ChildTableWidthUiTest, TheSkillAndLoginSpellTablesTakeTheTabsWidth) {
  expectFullWidth<PlayerCreateInfoSkillView>("skills");
  expectFullWidth<PlayerCreateInfoCastSpellView>("login spells");
  expectFullWidth<PlayerCreateInfoActionView>("actions");
}

}  // namespace
