// The spell detail page as a user opens it: a click on spell 1 of the spell list opens the page with its eight
// tabs and the spell form (its fifteen sections and three effect sections, flag, reference and locale pickers),
// the spell read on a worker and filled in. Runs offscreen (or in the display QT_QPA_PLATFORM names) over
// zelk.dbc_spell filled by the DBC import from a synthetic file, with the application's services and routes.
// Prints the median time from the click to the settled, painted form and the first open's, the database time
// of the read (measured apart, the same query), the share outside the database, and the longest stretch the UI
// thread went without serving its event loop. Targets: settled within 300 ms, no stall of 50 ms or more.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app_spell_editor/spell_editor_db.hpp"
#include "database/database.hpp"
#include "detail_page_bench_support.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "repository/spell/spell_repository.hpp"

namespace {
constexpr int kRuns = 41;
}  // namespace

// The shared set-up of the spell editor tests, run outside a test.
class SpellTables : public zelk::test::SpellEditorDbTest {
 public:
  void SetUp() override { SpellEditorDbTest::SetUp(); }
  void TearDown() override { SpellEditorDbTest::TearDown(); }
  void TestBody() override {}
};

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SpellTables tables;
  try {
    tables.SetUp();
    auto& locator = zelk::ServiceLocator::instance();
    locator.reset();
    zelk::DI::registerAll(locator);
    auto& spells = locator.get<zelk::SpellRepository>();

    // Spell 1: two effects in use, bit-31 masks, localised texts.
    const std::int64_t id = 1;
    const int status = zelk::bench::measureDetailOpen<zelk::SpellDetailPage>(
        {"spell detail page, ID 1, 234 columns", kRuns, zelk::RouterMenu::spell,
         zelk::Route(zelk::RouteName::SpellListRoute),
         zelk::Route::detail(zelk::RouteName::SpellDetailRoute, QVariant::fromValue<qint64>(id)),
         [&] {
           if (!spells.getSpell(id)) throw std::runtime_error("spell 1 missing");
         },
         7, "技能掉落"});
    tables.TearDown();
    return status;
  } catch (const std::exception& e) {
    tables.TearDown();
    std::fprintf(stderr, "spell detail bench failed: %s\n", e.what());
    return 1;
  }
}
