// The spell detail page as a user opens it: the page with its eight tabs and
// the spell form (its fifteen sections and three effect sections, flag,
// reference and locale pickers) built on the UI thread, the spell read on a
// worker and filled into the form. Runs offscreen over zelk.dbc_spell filled
// by the DBC import from a synthetic file. Prints the
// median time from "open" to a filled form, the database time of the read
// (measured apart, the same query), the share outside the database, and the
// longest stretch the UI thread went without serving its event loop (a 1 ms
// heartbeat timer). Target: no stall of 50 ms or more.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app_spell_editor/spell_editor_db.hpp"
#include "database/database.hpp"
#include "detail_page_bench_support.hpp"
#include "di/service_locator.hpp"
#include "di/subsystem_registration.hpp"
#include "event/event_bus.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "repository/spell/spell_repository.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"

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
    auto &locator = zelk::ServiceLocator::instance();
    auto spells = std::make_shared<zelk::SpellRepository>();
    auto bus = std::make_shared<zelk::EventBus>();
    locator.registerSingleton(spells);
    locator.registerSingleton(bus);
    zelk::registerLootServices(locator, zelk::di::Group::Repositories);
    zelk::registerLootServices(locator, zelk::di::Group::InteractionViewModels);

    // Spell 1: two effects in use, bit-31 masks, localised texts.
    const std::int64_t id = 1;
    const int status = zelk::bench::measureDetailPage<zelk::SpellDetailPage>(
        "spell detail page, ID 1, 234 columns", kRuns,
        [&] {
          if (!spells->getSpell(id)) throw std::runtime_error("spell 1 missing");
        },
        [&] {
          return std::make_unique<zelk::SpellDetailPage>(id, std::make_unique<zelk::SpellDetailViewModel>(spells, bus));
        });
    tables.TearDown();
    return status;
  } catch (const std::exception& e) {
    tables.TearDown();
    std::fprintf(stderr, "spell detail bench failed: %s\n", e.what());
    return 1;
  }
}
