// The vendor and spell tabs' tables offscreen against the server: each item or
// spell by its id with its name beside it, one this database lacks by its id alone.
#include <gtest/gtest.h>

#include <memory>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "page/creature/creature_template_spell_view.hpp"
#include "page/creature/npc_vendor_view.hpp"
#include "support/qt_wait.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

class NpcVendorTabUiTest : public test::CreatureTabsDbTest {};

TEST_F(NpcVendorTabUiTest, EachItemShowsItsIdAndItsNameWhenItHasOne) {
  setLocale(false);
  exec("INSERT INTO " + table("npc_vendor") + " VALUES (9002, 0, 424242, 0, 0, 0, 0), (9002, 1, 25, 0, 0, 0, 0)");
  QWidget window;
  window.resize(1000, 600);
  window.show();
  auto* view = new NpcVendorView(9002, &window,
                                 std::make_unique<NpcVendorLinkedListViewModel>(std::make_shared<NpcVendorRepository>(), bus));
  view->resize(1000, 600);
  view->show();
  ASSERT_TRUE(pumpUntil([&] { return view->table()->rows().size() == 2; }));
  EXPECT_EQ(view->table()->cellAt(0, 1).text, QStringLiteral("424242"));
  EXPECT_EQ(view->table()->cellAt(1, 1).text, QStringLiteral("25 Worn Shortsword"));
}

TEST_F(NpcVendorTabUiTest, EachSpellShowsItsIdAndItsNameWhenItHasOne) {
  exec("INSERT INTO " + table("creature_template_spell") + " VALUES (30, 3, 72, 0), (30, 1, 100, 0), (30, 2, 424242, 0)");
  QWidget window;
  window.resize(1000, 600);
  window.show();
  auto* view = new CreatureTemplateSpellView(
      30, &window,
      std::make_unique<CreatureTemplateSpellLinkedListViewModel>(std::make_shared<CreatureTemplateSpellRepository>(), bus));
  view->resize(1000, 600);
  view->show();
  ASSERT_TRUE(pumpUntil([&] { return view->table()->rows().size() == 4; }));
  // A spell without a name (only a subtext) and one the client data lacks show their ids.
  const QString shown[] = {QStringLiteral("744 毒药"), QStringLiteral("100"), QStringLiteral("424242"),
                           QStringLiteral("72 盾击 - 等级 1")};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(view->table()->cellAt(row, 1).text, shown[row]) << row;
}

}  // namespace
