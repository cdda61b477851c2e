// The forms and lists as a user opens them, over the full-size database (bench/full_world.hpp): a click on a
// row of a list opens the creature, item, quest, spell, game object, gossip menu or player creation detail page,
// then each of its list tabs is tapped in turn; or a click on a menu entry opens the player creation, achievement
// or area list; or a click on the settings page opens the 导出 DBC dialog (until its list of tables is shown)
// or the 服务端 DBC 目录 dialog. Every open and switch is timed from the click to the settled frame, with the UI thread's longest
// stall (bench/detail_page_bench_support.hpp): the first of the process apart, then the later ones. Offscreen by
// default; in a real window with QT_QPA_PLATFORM=xcb (scripts/bench runs both, the window under Xvfb with a
// window manager). One form or list a process, so each first open is the process's first:
//   bench_forms creature|item|quest|spell|game_object|gossip_menu|player_create|player_create_list|
//               achievement_list|area_list|export_dialog|dbc_dir_dialog
//               (none: all, each in a process of its own)
// ZELK_BENCH_RUNS=N opens N times instead of 21; ZELK_BENCH_DEBUG=1 names every event the loop spent over 15 ms on;
// ZELK_BENCH_SHOT=<dir> saves the window of the second open while its rows are still coming and once settled.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/database.hpp"
#include "detail_page_bench_support.hpp"
#include "tracing_application.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "full_world.hpp"
#include "infrastructure/async/background_task.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "page/game_object/game_object_template_detail_page.hpp"
#include "page/client_data/dbc_export_dialog.hpp"
#include "page/item/item_template_detail_page.hpp"
#include "page/player_create/player_create_info_detail_page.hpp"
#include "page/quest/quest_template_detail_page.hpp"
#include "page/setting/directory_path_config_dialog.hpp"
#include "page/setting/directory_setting_row.hpp"
#include "page/setting/setting_page.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "page/text/text_detail_pages.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "router/route_key.hpp"
#include "support/editor_config.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/staged_build.hpp"

namespace {

using namespace zelk;
using bench::DetailOpen;
using bench::ListOpen;

// ZELK_BENCH_RUNS opens fewer (under a profiler).
const int kRuns = std::getenv("ZELK_BENCH_RUNS") ? std::max(2, std::atoi(std::getenv("ZELK_BENCH_RUNS"))) : 21;
constexpr std::int64_t kBase = bench::kFullWorldBase;

template <class Repository, class Read>
std::function<void()> reading(Read read, std::int64_t key) {
  return [read, key] {
    if (!(ServiceLocator::instance().get<Repository>().*read)(key)) {
      throw std::runtime_error("record " + std::to_string(key) + " missing");
    }
  };
}

Route detailRoute(RouteName name, std::int64_t key) { return Route::detail(name, QVariant::fromValue<qint64>(key)); }

struct DialogOpen {
  const char* heading;
  int runs;
  std::function<QPushButton*(SettingPage&)> button;  // the button of the settings page clicked
  std::function<bool(ZelkDialog&)> shown;           // the dialog shows what it opens for
};

// Opens a dialog from its button on the settings page `open.runs` times, from the click until it shows what it
// opens for, the pool is idle and its frame painted; it is dismissed between the runs. Prints and returns as
// measureDetailOpen.
int measureDialogOpen(const DialogOpen& open, double settleTargetMs = 300.0) {
  bench::BenchWindow bench;
  StackRouter* shell = bench.shell();
  ServiceLocator::instance().get<RouterFacade>().navigateToMenu(RouterMenu::setting);
  auto* page = dynamic_cast<SettingPage*>(shell->topPage());
  if (!page) throw std::runtime_error("the settings page never came up");
  bench.settleList();
  QPushButton* button = open.button(*page);
  if (!button || !button->isEnabled()) throw std::runtime_error("the dialog's button is missing or disabled");
  QWidget* window = page->window();
  bench::Steps opens;
  bench::StallWatch watch;
  for (int run = 0; run < open.runs; ++run) {
    watch.start();
    bench::traceMark("open", run);
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] { button->click(); });
    ZelkDialog* dialog = nullptr;
    bool shotEarly = false;
    if (!zelk::test::pumpUntil([&] {
          const auto dialogs = ZelkDialogPresenter::openDialogs(window);
          dialog = dialogs.isEmpty() ? nullptr : dialogs.back();
          if (run == 1 && !shotEarly && dialog && dialog->isVisible() && !StagedBuild::allComplete(dialog)) {
            shotEarly = true;
            bench::saveShot(window, "early");
          }
          // Built in full first: a lookup of what is still to come would finish it at once.
          return dialog && dialog->isVisible() && StagedBuild::allComplete(dialog) && open.shown(*dialog) &&
                 zelk::backgroundPool()->activeThreadCount() == 0;
        })) {
      throw std::runtime_error("the dialog never showed");
    }
    {
      bench::NextFrame frame(dialog);
      frame.request();
      if (!zelk::test::pumpUntil([&] { return frame.came(); })) {
        throw std::runtime_error("the dialog never painted");
      }
      bench::frameOut();
    }
    opens.add(clock.nsecsElapsed() * 1e-9, watch.stop());
    bench::traceMark("settled", run);
    if (run == 1) bench::saveShot(window, "settled");
    if (std::getenv("ZELK_BENCH_DEBUG")) {
      std::fprintf(stderr, "open %d: %.1f ms, stall %.1f ms\n", run, opens.times.back() * 1e3, opens.stalls.back());
    }
    dialog->dismiss();
    if (!zelk::test::pumpUntil([&] { return ZelkDialogPresenter::openDialogs(window).isEmpty(); })) {
      throw std::runtime_error("the dialog never closed");
    }
    bench.settleList();
  }
  std::printf("%s, %s, %d opens\n", open.heading, bench::windowKind(), open.runs);
  const bool met = opens.print("click to settled frame", settleTargetMs);
  bench::printTargets(met, settleTargetMs);
  return met ? 0 : 2;
}

// One form or list; returns the bench's status.
const std::map<std::string, std::function<int()>>& cases() {
  static const std::map<std::string, std::function<int()>> all = {
      // A creature with every kind of row: loot, pickpocket, skinning, quest items, gossip, smart scripts.
      {"creature",
       [] {
         const std::int64_t entry = kBase + 300;
         return bench::measureDetailOpen<CreatureTemplateDetailPage>(
             {"creature detail page, entry 100300", kRuns, RouterMenu::creatureTemplate,
              Route(RouteName::CreatureTemplateListRoute), detailRoute(RouteName::CreatureTemplateDetailRoute, entry),
              reading<CreatureTemplateRepository>(&CreatureTemplateRepository::getCreatureTemplate, entry),
              {{6, "任务物品"}, {10, "偷窃掉落"}, {9, "击杀掉落"}}});
       }},
      {"item",
       [] {
         const std::int64_t entry = kBase + 500;
         return bench::measureDetailOpen<ItemTemplateDetailPage>(
             {"item detail page, entry 100500", kRuns, RouterMenu::itemTemplate,
              Route(RouteName::ItemTemplateListRoute), detailRoute(RouteName::ItemTemplateDetailRoute, entry),
              reading<ItemTemplateRepository>(&ItemTemplateRepository::getItemTemplate, entry), {{2, "物品掉落"}}});
       }},
      {"quest",
       [] {
         const std::int64_t id = kBase + 500;
         return bench::measureDetailOpen<QuestTemplateDetailPage>(
             {"quest detail page, ID 100500", kRuns, RouterMenu::questTemplate,
              Route(RouteName::QuestTemplateListRoute), detailRoute(RouteName::QuestTemplateDetailRoute, id),
              reading<QuestTemplateRepository>(&QuestTemplateRepository::getQuestTemplate, id), {{4, "开始生物"}}});
       }},
      {"spell",
       [] {
         const std::int64_t id = 1;
         return bench::measureDetailOpen<SpellDetailPage>(
             {"spell detail page, ID 1 of 49,839", kRuns, RouterMenu::spell, Route(RouteName::SpellListRoute),
              detailRoute(RouteName::SpellDetailRoute, id),
              reading<SpellRepository>(&SpellRepository::getSpell, id), {{7, "技能掉落"}}});
       }},
      {"game_object",
       [] {
         const std::int64_t entry = kBase + 400;
         return bench::measureDetailOpen<GameObjectTemplateDetailPage>(
             {"game object detail page, entry 100400", kRuns, RouterMenu::gameObjectTemplate,
              Route(RouteName::GameObjectTemplateListRoute),
              detailRoute(RouteName::GameObjectTemplateDetailRoute, entry),
              reading<GameObjectTemplateRepository>(&GameObjectTemplateRepository::getGameObjectTemplate, entry),
              {{2, "任务物品"}, {3, "物品掉落"}}});
       }},
      {"gossip_menu",
       [] {
         return bench::measureDetailOpen<GossipMenuDetailPage>(
             {"gossip menu detail page, menu 20100 / text 100100", kRuns, RouterMenu::gossipMenu,
              Route(RouteName::GossipMenuListRoute),
              Route::detail(RouteName::GossipMenuDetailRoute, routeKey(GossipMenuKey{20100, kBase + 100})),
              nullptr,
              {{1, "对话 文本"}, {2, "对话 选项"}}});
       }},
      {"player_create",
       [] {
         // The fixture's one starting item is a human warrior's.
         return bench::measureDetailOpen<PlayerCreateInfoDetailPage>(
             {"player creation detail page, race 1 / class 1", kRuns, RouterMenu::playerCreateInfo,
              Route(RouteName::PlayerCreateInfoListRoute),
              Route::detail(RouteName::PlayerCreateInfoDetailRoute, routeKey(PlayerCreateInfoKey{1, 1})), nullptr,
              {{2, "起始物品"}}});
       }},
      {"player_create_list",
       [] { return bench::measureListOpen({"出生信息 list", kRuns, RouterMenu::playerCreateInfo}); }},
      {"achievement_list",
       [] { return bench::measureListOpen({"成就 list, 1,800 achievements", kRuns, RouterMenu::achievement}); }},
      {"area_list", [] { return bench::measureListOpen({"区域 list, 2,400 areas", kRuns, RouterMenu::areaTable}); }},
      // The tables of zelk with their counts, read when the dialog opens.
      {"export_dialog",
       [] {
         return measureDialogOpen({"导出 DBC dialog, the list of tables", kRuns,
                                   [](SettingPage& page) { return page.exportButton(); }, [](ZelkDialog& dialog) {
                                     auto* exporter = qobject_cast<DbcExportDialog*>(&dialog);
                                     return exporter && exporter->view() == DbcExportDialog::View::selection &&
                                            exporter->ready() && !exporter->rows().isEmpty();
                                   }});
       }},
      {"dbc_dir_dialog",
       [] {
         return measureDialogOpen(
             {"服务端 DBC 目录 dialog", kRuns,
              [](SettingPage& page) -> QPushButton* {
                for (auto* row : page.findChildren<DirectorySettingRow*>()) {
                  if (row->target() == DirectoryConfigTarget::dbcPath) return row->editButton();
                }
                return nullptr;
              },
              [](ZelkDialog& dialog) {
                auto* directory = qobject_cast<DirectoryPathConfigDialog*>(&dialog);
                return directory && directory->form();
              }});
       }},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    // Each in a process of its own, so each first open is its process's first.
    int status = 0;
    for (const auto& [name, run] : cases()) {
      const std::string command = std::string("\"") + argv[0] + "\" " + name;
      const int rc = std::system(command.c_str());
      if (rc != 0) {
        std::printf("%s: exit %d\n", name.c_str(), WIFEXITED(rc) ? WEXITSTATUS(rc) : rc);
        status = status ? status : (WIFEXITED(rc) ? WEXITSTATUS(rc) : 1);
      }
    }
    return status;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::unique_ptr<QApplication> app = std::getenv("ZELK_BENCH_DEBUG") ? std::make_unique<bench::TracingApplication>(argc, argv)
                                                                      : std::make_unique<QApplication>(argc, argv);
  const auto found = cases().find(argv[1]);
  if (found == cases().end()) {
    std::fprintf(stderr, "unknown form or list: %s\n", argv[1]);
    return 1;
  }
  try {
    bench::requireFullWorld();
    Database::instance().connect(
        std::make_shared<quib::MysqlDriver>(test::editorConfig(bench::kFullWorldDatabase)), nullptr);
    auto& locator = ServiceLocator::instance();
    DI::registerAll(locator);
    const int status = found->second();
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    std::fflush(stdout);
    return status;
  } catch (const std::exception& e) {
    Database::instance().disconnect();
    std::fprintf(stderr, "forms bench (%s) failed: %s\n", argv[1], e.what());
    return 1;
  }
}
