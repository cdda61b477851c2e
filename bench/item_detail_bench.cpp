// The item detail page as a user opens it: the page with its six tabs and the
// form of all 138 fields (flag pickers, reference pickers, locale pickers)
// built on the UI thread, the item read on a worker and filled into the form.
// Runs offscreen over the fixture's items in a scratch database. Prints the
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

#include "database/database.hpp"
#include "detail_page_bench_support.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "page/item/item_template_detail_page.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "view_model/item/item_enchantment_template_linked_list_view_model.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"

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
    auto &locator = zelk::ServiceLocator::instance();
    auto items = std::make_shared<zelk::ItemTemplateRepository>();
    auto bus = std::make_shared<zelk::EventBus>();
    locator.registerSingleton(items);
    locator.registerSingleton(std::make_shared<zelk::ItemEnchantmentTemplateRepository>());
    locator.registerSingleton(bus);
    locator.registerFactory<zelk::ItemEnchantmentTemplateLinkedListViewModel>(
        [] { return std::make_unique<zelk::ItemEnchantmentTemplateLinkedListViewModel>(); });

    // 25 "Worn Shortsword": a weapon with a spell block and flags set.
    const std::int64_t entry = 25;
    const int status = zelk::bench::measureDetailPage<zelk::ItemTemplateDetailPage>(
        "item detail page, entry 25, 138 fields", kRuns,
        [&] {
          if (!items->getItemTemplate(entry)) throw std::runtime_error("item 25 missing");
        },
        [&] {
          return std::make_unique<zelk::ItemTemplateDetailPage>(
              entry, std::make_unique<zelk::ItemTemplateDetailViewModel>(items, bus));
        });
    zelk::Database::instance().disconnect();
    zelk::ServiceLocator::instance().reset();
    return status;
  } catch (const std::exception& e) {
    zelk::Database::instance().disconnect();
    std::fprintf(stderr, "item detail bench failed: %s\n", e.what());
    return 1;
  }
}
