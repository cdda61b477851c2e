// The item detail page as a user opens it: a click on row 25 "Worn Shortsword" of the item list opens the page
// with its six tabs and the form of all 138 fields (flag pickers, reference pickers, locale pickers), the item
// read on a worker and filled in. Runs offscreen (or in the display QT_QPA_PLATFORM names) over the fixture's
// items in a scratch database, with the application's services and routes. Prints the median time from the
// click to the settled, painted form and the first open's, the database time of the read (measured apart, the
// same query), the share outside the database, and the longest stretch the UI thread went without serving its
// event loop. Targets: settled within 300 ms, no stall of 50 ms or more.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "database/database.hpp"
#include "detail_page_bench_support.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "page/item/item_template_detail_page.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/item/item_template_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {
constexpr int kRuns = 41;
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  try {
    zelk::test::ScratchDatabase scratch({"item_template", "item_template_locale", "item_enchantment_template"});
    zelk::Database::instance().connect(std::make_shared<quib::MysqlDriver>(zelk::test::editorConfig(scratch.name())),
                                       nullptr);
    auto& locator = zelk::ServiceLocator::instance();
    zelk::DI::registerAll(locator);
    auto& items = locator.get<zelk::ItemTemplateRepository>();

    const std::int64_t entry = 25;
    const int status = zelk::bench::measureDetailOpen<zelk::ItemTemplateDetailPage>(
        {"item detail page, entry 25, 138 fields", kRuns, zelk::RouterMenu::itemTemplate,
         zelk::Route(zelk::RouteName::ItemTemplateListRoute),
         zelk::Route::detail(zelk::RouteName::ItemTemplateDetailRoute, QVariant::fromValue<qint64>(entry)),
         [&] {
           if (!items.getItemTemplate(entry)) throw std::runtime_error("item 25 missing");
         },
         2, "物品掉落"});
    zelk::Database::instance().disconnect();
    zelk::ServiceLocator::instance().reset();
    return status;
  } catch (const std::exception& e) {
    zelk::Database::instance().disconnect();
    std::fprintf(stderr, "item detail bench failed: %s\n", e.what());
    return 1;
  }
}
