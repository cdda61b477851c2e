// The responsiveness probe: starts the application as main() does, connects
// to the local world database and opens the screens named on the command line
// the way a click does (a route, a tab, a dialog button), each three times.
// For each open it prints the time from the click to the end of the frame
// that showed the screen built ("built"), to the last frame before the window
// went quiet ("settled", the tab's designed fade and slide included), and
// the longest stretch the UI thread stayed away from the event loop, seen by
// a 2 ms timer. Run it under Xvfb with a window manager.
//   zelk_ui_probe spell item quest creature tab:quest-item tab:pickpocket
//     tab:item-loot tab:gossip-text tab:gossip-option tab:start-item
//     list:player-create list:achievement list:area dialog:dbc-dir dialog:export
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_start.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "page/setting/directory_setting_row.hpp"
#include "page/window/main_window.hpp"
#include "router/route.hpp"
#include "router/route_key.hpp"
#include "router/router_facade.hpp"
#include "support/dbc_sample_files.hpp"
#include "support/editor_config.hpp"
#include "support/temp_dir.hpp"
#include "support/test_database.hpp"
#include "support/test_home.hpp"
#include "entity/player_create/player_create_info_entity.hpp"
#include "entity/text/gossip_menu_entity.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/editor/list_page.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

// Times the window's frames: the end of each repaint of a top-level window
// that painted something (a repaint of widgets out of sight paints nothing).
class ProbeApp final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    const bool frame = event->type() == QEvent::UpdateRequest && receiver->isWidgetType() &&
                       static_cast<QWidget*>(receiver)->isWindow();
    if (event->type() == QEvent::Paint) painted_ = true;
    if (!frame) return QApplication::notify(receiver, event);
    const bool outer = painted_;
    painted_ = false;
    const bool handled = QApplication::notify(receiver, event);
    if (painted_) frames.push_back(Clock::now());
    painted_ = outer || painted_;
    return handled;
  }
  std::vector<Clock::time_point> frames;

 private:
  bool painted_ = false;
};

// A 2 ms timer: any longer gap between its ticks is time the UI thread spent elsewhere.
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const auto now = Clock::now();
      longest_ = std::max(longest_, msSince(last_, now) - 2.0);
      last_ = now;
    });
  }
  void start() {
    longest_ = 0;
    last_ = Clock::now();
    timer_.start();
  }
  double stop() {
    timer_.stop();
    return longest_;
  }

 private:
  QTimer timer_;
  Clock::time_point last_;
  double longest_ = 0;
};

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until `condition` holds (checked every 10 ms), at most `timeoutMs`.
bool runUntil(const std::function<bool()>& condition, int timeoutMs) {
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  bool met = condition();
  if (met) return true;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (condition()) {
      met = true;
      loop.quit();
    } else if (clock.elapsed() > timeoutMs) {
      loop.quit();
    }
  });
  poll.start(10);
  loop.exec();
  return met;
}

MainWindow* mainWindow = nullptr;

ProbeApp* probeApp() { return static_cast<ProbeApp*>(QCoreApplication::instance()); }

struct Result {
  double built = -1;
  double settled = -1;
  double stall = 0;
};

// Clicks (runs `click` from the event loop), then waits for `built` and for
// 300 ms without a frame.
Result measure(const std::function<void()>& click, const std::function<bool()>& built) {
  runFor(400);
  StallProbe stall;
  auto& frames = probeApp()->frames;
  Clock::time_point t0;
  stall.start();
  QTimer::singleShot(0, [&] {
    frames.clear();
    t0 = Clock::now();
    click();
  });
  runFor(1);
  Result r;
  bool seen = false;
  std::size_t builtFrom = 0;
  const bool ok = runUntil(
      [&] {
        if (!seen) {
          if (t0 == Clock::time_point() || !built()) return false;
          seen = true;
          builtFrom = frames.size();
        }
        const auto last = frames.empty() ? t0 : frames.back();
        return msSince(last, Clock::now()) > 300;
      },
      15000);
  r.stall = stall.stop();
  if (!ok) {
    std::size_t recent = 0;
    for (const auto& f : frames) recent += msSince(f, Clock::now()) < 1000 ? 1 : 0;
    std::fprintf(stderr, "timed out: built %s, %zu frames in the last second\n", built() ? "yes" : "no", recent);
    r.built = r.settled = -1;
    return r;
  }
  if (const char* dir = std::getenv("ZELK_PROBE_SHOTS")) {
    static int shot = 0;
    mainWindow->grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(dir)).arg(++shot, 2, 10, QLatin1Char('0')));
  }
  // The frame that showed it built: the first after it was seen so, or the
  // one just before when it was drawn within the same poll.
  if (frames.empty()) {
    r.built = r.settled = 0;
  } else {
    r.built = msSince(t0, frames[std::min(builtFrom, frames.size() - 1)]);
    if (builtFrom > 0 && builtFrom == frames.size()) r.built = msSince(t0, frames[builtFrom - 1]);
    r.settled = msSince(t0, frames.back());
  }
  return r;
}

RouterFacade& router() { return ServiceLocator::instance().get<RouterFacade>(); }

// Most of these classes have no meta-object of their own: found by their C++ type.
template <class T>
T* shown() {
  for (QWidget* w : mainWindow->findChildren<QWidget*>()) {
    if (auto* t = dynamic_cast<T*>(w); t && w->isVisible()) return t;
  }
  return nullptr;
}

bool tablesLoaded(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (auto* t = dynamic_cast<ZelkDataTableBase*>(w); t && t->isVisible() && t->loading()) return false;
  }
  return true;
}

bool detailReady() {
  auto* page = shown<DetailPageBase>();
  return page && !page->loading() && page->isFormComplete() && tablesLoaded(page);
}

bool listReady() {
  auto* page = shown<ListPageBase>();
  return page && tablesLoaded(page);
}

bool openMenu(RouterMenu menu) {
  router().navigateToMenu(menu);
  return runUntil([] { return listReady() || shown<DetailPageBase>() == nullptr; }, 15000);
}

void report(const char* name, int round, const Result& r) {
  std::printf("%-20s %s  built %7.0f ms  settled %7.0f ms  longest stall %6.0f ms\n", name,
              round == 0 ? "first" : "again", r.built, r.settled, r.stall);
  std::fflush(stdout);
}

struct Form {
  const char* name;
  RouterMenu menu;
  RouteName route;
  std::function<QVariant()> key;
};

const std::vector<Form>& forms() {
  static const std::vector<Form> all = {
      {"spell", RouterMenu::spell, RouteName::SpellDetailRoute, [] { return QVariant(qlonglong(1)); }},
      {"item", RouterMenu::itemTemplate, RouteName::ItemTemplateDetailRoute, [] { return QVariant(qlonglong(25)); }},
      {"quest", RouterMenu::questTemplate, RouteName::QuestTemplateDetailRoute, [] { return QVariant(qlonglong(1)); }},
      {"creature", RouterMenu::creatureTemplate, RouteName::CreatureTemplateDetailRoute,
       [] { return QVariant(qlonglong(3)); }},
      {"gossip", RouterMenu::gossipMenu, RouteName::GossipMenuDetailRoute,
       [] { return routeKey(GossipMenuKey{21, 518}); }},
      {"player-create", RouterMenu::playerCreateInfo, RouteName::PlayerCreateInfoDetailRoute,
       [] { return routeKey(PlayerCreateInfoKey{1, 1}); }},
  };
  return all;
}

const Form* formNamed(const std::string& name) {
  for (const Form& f : forms()) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

bool openForm(const Form& f) {
  if (!openMenu(f.menu)) return false;
  runFor(300);
  router().navigateToDetail(f.menu, Route::detail(f.route, f.key()));
  return runUntil(detailReady, 15000);
}

int tabNamed(DetailPageBase& page, const QString& label) {
  for (int i = 0; i < page.tabCount(); ++i) {
    if (auto* item = dynamic_cast<QLabel*>(page.tabs()->tabItem(i)); item && item->text() == label) return i;
  }
  return -1;
}

int probeForm(const Form& f) {
  for (int round = 0; round < 3; ++round) {
    if (!openMenu(f.menu)) return 1;
    const Result r = measure([&] { router().navigateToDetail(f.menu, Route::detail(f.route, f.key())); },
                             detailReady);
    report(f.name, round, r);
  }
  return 0;
}

int probeTab(const std::string& what) {
  struct TabCase {
    const char* name;
    const char* form;
    const char* label;
  };
  static const TabCase cases[] = {
      {"quest-item", "creature", "任务物品"}, {"pickpocket", "creature", "偷窃掉落"},
      {"item-loot", "item", "物品掉落"},      {"gossip-text", "gossip", "文本"},
      {"gossip-option", "gossip", "选项"},    {"start-item", "player-create", "起始物品"},
  };
  for (const TabCase& c : cases) {
    if (what != c.name) continue;
    for (int round = 0; round < 3; ++round) {
      if (!openForm(*formNamed(c.form))) return 1;
      runFor(300);
      auto* page = shown<DetailPageBase>();
      const int index = tabNamed(*page, QString::fromUtf8(c.label));
      if (index < 0) {
        std::fprintf(stderr, "no tab %s\n", c.label);
        return 1;
      }
      const Result r = measure([&] { page->tabs()->handleTap(index); },
                               [&] {
                                 QWidget* content = page->tabPage(index);
                                 return page->tabs()->index() == index && content && content->isVisible() &&
                                        tablesLoaded(content) && detailReady();
                               });
      report(c.name, round, r);
    }
    return 0;
  }
  std::fprintf(stderr, "no tab case %s\n", what.c_str());
  return 1;
}

int probeList(const std::string& what) {
  RouterMenu menu;
  if (what == "player-create") {
    menu = RouterMenu::playerCreateInfo;
  } else if (what == "achievement") {
    menu = RouterMenu::achievement;
  } else if (what == "area") {
    menu = RouterMenu::areaTable;
  } else {
    std::fprintf(stderr, "no list case %s\n", what.c_str());
    return 1;
  }
  for (int round = 0; round < 3; ++round) {
    openMenu(RouterMenu::dashboard);
    runFor(300);
    const Result r = measure([&] { router().navigateToMenu(menu); }, listReady);
    report(what.c_str(), round, r);
  }
  return 0;
}

int probeDialog(const std::string& what) {
  for (int round = 0; round < 3; ++round) {
    router().navigateToMenu(RouterMenu::setting);
    runFor(500);
    QPushButton* button = nullptr;
    if (what == "dbc-dir") {
      for (QWidget* w : mainWindow->findChildren<QWidget*>()) {
        auto* row = dynamic_cast<DirectorySettingRow*>(w);
        if (row && row->isVisible() && row->target() == DirectoryConfigTarget::dbcPath) button = row->editButton();
      }
    } else if (what == "export") {
      button = mainWindow->findChild<QPushButton*>(QStringLiteral("settingExportButton"));
    }
    if (!button) {
      std::fprintf(stderr, "no button for %s\n", what.c_str());
      return 1;
    }
    const Result r = measure([&] { button->click(); },
                             [] { return !ZelkDialogPresenter::openDialogs(mainWindow).empty(); });
    report(what.c_str(), round, r);
    for (auto* dialog : ZelkDialogPresenter::openDialogs(mainWindow)) dialog->dismiss();
    runFor(300);
  }
  return 0;
}

// Client data for the spell, achievement and area screens when the database
// has none: one row each through the real import, dropped again at the end.
class ClientDataSamples {
 public:
  explicit ClientDataSamples(const quib::MysqlConfig& config) {
    if (admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                      "table_name = 'dbc_spell'")
            .value_or("0") != "0") {
      return;
    }
    admin_.exec("create database if not exists zelk");
    test::writeDbcFile(dir_.path(), "dbc_spell",
                       {{{"ID", std::int64_t{1}},
                         {"Name_lang_zhCN", std::string("火球术")},
                         {"Description_lang_zhCN", std::string("对敌人造成火焰伤害。")},
                         {"Effect0", std::int64_t{6}},
                         {"EffectAura0", std::int64_t{22}}}});
    test::writeDbcFile(dir_.path(), "dbc_achievement", {{{"ID", std::int64_t{6}}, {"Title_lang_zhCN", std::string("等级10")}}});
    test::writeDbcFile(dir_.path(), "dbc_area_table", {{{"ID", std::int64_t{1}}, {"AreaName_lang_zhCN", std::string("丹莫罗")}}});
    failure_ = test::importDbcDirectory(dir_.path(), config);
    made_ = {"dbc_spell", "dbc_achievement", "dbc_area_table"};
  }
  ~ClientDataSamples() {
    for (const auto& table : made_) admin_.exec("drop table if exists zelk." + table);
  }
  ClientDataSamples(const ClientDataSamples&) = delete;
  ClientDataSamples& operator=(const ClientDataSamples&) = delete;
  const std::string& failure() const { return failure_; }

 private:
  test::AdminConnection admin_;
  test::TempDir dir_{"ui-probe"};
  std::vector<std::string> made_;
  std::string failure_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zelk_ui_probe <case>...\n");
    return 2;
  }
  test::isolateUserFolders(argv[0]);
  useInMemoryCredentialStores();
  const auto& env = test::dbEnv();
  QTemporaryDir work;
  {
    std::ofstream config(QDir(work.path()).filePath(QStringLiteral("config.yaml")).toStdString());
    config << "host: \"" << env.host << "\"\nport: \"" << env.port << "\"\ndatabase: \"" << env.worldDatabase
           << "\"\nusername: \"" << env.user << "\"\n";
  }
  QDir::setCurrent(work.path());

  ProbeApp app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk-ui-probe"));
  // No caret blinking: it would repaint forever.
  QApplication::setCursorFlashTime(0);
  theme::applyApplicationTheme();
  ClientDataSamples samples(test::editorConfig(env.worldDatabase));
  if (!samples.failure().empty()) std::fprintf(stderr, "sample client data: %s\n", samples.failure().c_str());

  MainWindow window;
  mainWindow = &window;
  startApplication(window);
  runUntil([&] { return window.isVisible(); }, 10000);
  auto* password = window.findChild<QLineEdit*>(QStringLiteral("passwordInput"));
  auto* host = window.findChild<QLineEdit*>(QStringLiteral("hostInput"));
  if (!password || !host) return 1;
  runUntil([&] { return host->text() == QString::fromStdString(env.host); }, 10000);
  password->setText(QString::fromStdString(env.password));
  window.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
  if (!runUntil([&] { return window.findChild<DashboardPage*>() != nullptr; }, 60000)) {
    std::fprintf(stderr, "did not connect\n");
    return 1;
  }
  // The first-run setup wizard comes up a moment after the dashboard.
  runUntil([&] { return !ZelkDialogPresenter::openDialogs(&window).empty(); }, 3000);
  for (auto* dialog : ZelkDialogPresenter::openDialogs(&window)) dialog->dismiss();
  runFor(1000);
  if (!ZelkDialogPresenter::openDialogs(&window).empty()) std::fprintf(stderr, "a dialog stays open\n");

  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string what = argv[i];
    if (const Form* f = formNamed(what)) {
      failures += probeForm(*f);
    } else if (what.rfind("tab:", 0) == 0) {
      failures += probeTab(what.substr(4));
    } else if (what.rfind("list:", 0) == 0) {
      failures += probeList(what.substr(5));
    } else if (what.rfind("dialog:", 0) == 0) {
      failures += probeDialog(what.substr(7));
    } else {
      std::fprintf(stderr, "unknown case %s\n", what.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
