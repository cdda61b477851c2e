// The editors' screenshot step: registers the application's services,
// connects to the local world database, opens each route of the table below by
// name in a window of the minimum size and saves a PNG of it once its list
// has loaded; then each detail page of the second table with every tab (and
// the views a page opens from there: an effect editor, a switched type, a row
// dialog), an open item picker and an open locale dialog. Where the database
// has no client data yet, a few sample client files are imported for the
// client data editors and their tables dropped again at the end. Run it under
// Xvfb (scripts/screenshot). Exit code 0 when every shot was taken.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "entity/player_create/player_create_info_entity.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "entity/scripting/condition_entity.hpp"
#include "entity/scripting/smart_script_entity.hpp"
#include "entity/text/gossip_menu_entity.hpp"
#include "page/game_object/game_object_template_view.hpp"
#include "page/spell/spell_effect_section.hpp"
#include "page/spell/spell_view.hpp"
#include "page/text/gossip_menu_option_view.hpp"
#include "page/text/page_text_locale_view.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "router/route_key.hpp"
#include "router/route_pages.hpp"
#include "support/dbc_sample_files.hpp"
#include "support/editor_config.hpp"
#include "support/temp_dir.hpp"
#include "support/test_home.hpp"
#include "support/test_database.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/editor/list_page.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_tab.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;

// Route name -> file; add a row to shoot one more editor.
struct Shot {
  const char* route;
  const char* file;
};
constexpr Shot kShots[] = {
    {"CreatureTemplateListRoute", "01-creature-list.png"},
    {"ItemTemplateListRoute", "02-item-list.png"},
    {"SpellListRoute", "05-spell-list.png"},
    {"GemPropertyListRoute", "06-gem-property-list.png"},
    {"ItemExtendedCostListRoute", "07-item-extended-cost-list.png"},
};

using SaveShot = std::function<void(const QString& file)>;

// A detail route with a record of the fixture (or of the sample client data);
// one shot per tab, "<prefix>-<tab>.png", then what `more` shows.
struct DetailShot {
  const char* route;
  std::function<QVariant()> recordKey;
  const char* prefix;
  std::function<bool(DetailPageBase&, const SaveShot&)> more = nullptr;
};

bool waitFor(const std::function<bool()>& condition, int timeoutMs);
void settle();
void settleTab();

// Shows one tab of the page and waits until its switch has ended.
bool showTab(DetailPageBase& page, int index) {
  page.tabs()->handleTap(index);
  const bool shown =
      waitFor([&] { return page.tabs()->index() == index && !page.tabs()->switching(); }, 20000);
  settle();
  return shown;
}

QString shotFile(const char* prefix, const char* suffix) {
  return QStringLiteral("%1-%2.png").arg(QLatin1String(prefix), QLatin1String(suffix));
}

// The first effect of the spell form, scrolled into view.
bool showSpellEffect(DetailPageBase& page, const SaveShot& save) {
  if (!showTab(page, 0)) return false;
  auto* view = dynamic_cast<SpellView*>(page.tabPage(0));
  SpellEffectSection* effect = view ? view->effectSection(0) : nullptr;
  if (!effect) return false;
  for (QWidget* up = effect->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = dynamic_cast<QScrollArea*>(up)) {
      scroll->ensureWidgetVisible(effect, 0, 0);
      break;
    }
  }
  settleTab();
  save(shotFile("30-spell-detail", "effect"));
  return true;
}

// The game object form after its type is switched to a door, as a user chooses it.
bool switchGameObjectType(DetailPageBase& page, const SaveShot& save) {
  if (!showTab(page, 0)) return false;
  auto* view = dynamic_cast<GameObjectTemplateView*>(page.tabPage(0));
  auto* types = view ? dynamic_cast<ZelkShadSelect<qint64>*>(view->control("type")) : nullptr;
  if (!types) return false;
  const int door = types->findText(QString::fromUtf8(kGameObjectTypeNames[0]));
  if (door < 0) return false;
  types->setCurrentIndex(door);
  emit types->activated(door);
  save(shotFile("40-game-object-detail", "door"));
  return true;
}

// The options tab with the first option's dialog open.
bool openGossipOption(DetailPageBase& page, const SaveShot& save) {
  if (!showTab(page, 2)) return false;
  auto* options = dynamic_cast<GossipMenuOptionView*>(page.tabPage(2));
  if (!options || !waitFor([&] { return !options->viewModel().items.value().empty(); }, 20000)) return false;
  options->editRow(options->viewModel().items.value().front().key());
  if (!waitFor([&] { return options->rowDialog() != nullptr; }, 20000)) return false;
  settleTab();
  save(shotFile("50-gossip-menu-detail", "option-dialog"));
  options->rowDialog()->close();
  return true;
}

// The translations tab with its dialog open: the text in its area.
bool openPageTextLocale(DetailPageBase& page, const SaveShot& save) {
  if (!showTab(page, 1)) return false;
  auto* locales = dynamic_cast<PageTextLocaleView*>(page.tabPage(1));
  if (!locales) return false;
  locales->showCreateDialog();
  if (!waitFor([&] { return locales->rowDialog() != nullptr; }, 20000)) return false;
  settleTab();
  save(shotFile("91-page-text-detail", "locale-dialog"));
  locales->rowDialog()->close();
  return true;
}

QVariant intKey(qlonglong key) { return QVariant(key); }

const std::vector<DetailShot>& detailShots() {
  static const std::vector<DetailShot> shots = {
      {"CreatureTemplateDetailRoute", [] { return intKey(3); }, "10-creature-detail"},
      {"ItemTemplateDetailRoute", [] { return intKey(25); }, "20-item-detail"},
      {"SpellDetailRoute", [] { return intKey(1); }, "30-spell-detail", showSpellEffect},
      {"GameObjectTemplateDetailRoute", [] { return intKey(32); }, "40-game-object-detail", switchGameObjectType},
      {"GossipMenuDetailRoute", [] { return routeKey(GossipMenuKey{21, 518}); }, "50-gossip-menu-detail",
       openGossipOption},
      {"QuestTemplateDetailRoute", [] { return intKey(1); }, "60-quest-detail"},
      {"SmartScriptDetailRoute", [] { return routeKey(SmartScriptKey{30, 0, 0, 0}); }, "70-smart-script-detail"},
      {"ConditionDetailRoute", [] { return routeKey(ConditionKey{1, 3, 2794, 0, 0, 6, 0, 469, 0, 0}); },
       "71-condition-detail"},
      {"PlayerCreateInfoDetailRoute", [] { return routeKey(PlayerCreateInfoKey{1, 1}); }, "80-player-create-detail"},
      {"GemPropertyDetailRoute", [] { return intKey(1); }, "90-gem-property-detail"},
      {"RouteTextDetailRoute", [] { return intKey(15); }, "91-page-text-detail", openPageTextLocale},
  };
  return shots;
}

// Client data for the spell and gem editors when the database has none: the
// sample files go through the real import; the tables it made are dropped by
// the destructor, so the database is left as it was found.
class ClientDataSamples {
 public:
  explicit ClientDataSamples(const quib::MysqlConfig& config) {
    if (admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                      "table_name = 'dbc_spell'")
            .value_or("0") != "0") {
      return;  // client data of its own: shoot that
    }
    admin_.exec("create database if not exists zelk");
    using test::DbcFileRow;
    test::writeDbcFile(dir_.path(), "dbc_spell",
                       {{{"ID", std::int64_t{1}},
                         {"Name_lang_enUS", std::string("Fireball")},
                         {"Name_lang_zhCN", std::string("火球术")},
                         {"Description_lang_zhCN", std::string("对敌人造成火焰伤害。")},
                         {"SpellIconID", std::int64_t{1}},
                         {"RangeIndex", std::int64_t{1}},
                         {"DurationIndex", std::int64_t{1}},
                         {"Speed", 24.0},
                         {"Effect0", std::int64_t{6}},
                         {"EffectAura0", std::int64_t{22}},
                         {"EffectMiscValue0", std::int64_t{2}},
                         {"EffectBasePoints0", std::int64_t{-10}},
                         {"Effect1", std::int64_t{80}},
                         {"EffectPointsPerCombo1", 2.5}}});
    test::writeDbcFile(dir_.path(), "dbc_spell_icon",
                       {{{"ID", std::int64_t{1}},
                         {"TextureFilename", std::string("Interface\\Icons\\Spell_Fire_Fireball")}}});
    test::writeDbcFile(dir_.path(), "dbc_spell_range",
                       {{{"ID", std::int64_t{1}}, {"RangeMax0", 30.0}, {"DisplayName_lang_zhCN", std::string("远程")}}});
    test::writeDbcFile(dir_.path(), "dbc_spell_duration",
                       {{{"ID", std::int64_t{1}}, {"Duration", std::int64_t{10000}}, {"MaxDuration", std::int64_t{10000}}}});
    test::writeDbcFile(dir_.path(), "dbc_spell_item_enchantment",
                       {{{"ID", std::int64_t{1}}, {"Name_lang_zhCN", std::string("+8 力量")}}});
    test::writeDbcFile(dir_.path(), "dbc_gem_properties",
                       {{{"ID", std::int64_t{1}}, {"Enchant_ID", std::int64_t{1}}, {"Type", std::int64_t{2}}}});
    // One cost of five items (its list wraps) and one of a single item.
    test::writeDbcFile(dir_.path(), "dbc_item_extended_cost",
                       {{{"ID", std::int64_t{1}},
                         {"HonorPoints", std::int64_t{1500}},
                         {"ItemID0", std::int64_t{19322}},
                         {"ItemCount0", std::int64_t{2}},
                         {"ItemID1", std::int64_t{40753}},
                         {"ItemCount1", std::int64_t{10}},
                         {"ItemID2", std::int64_t{43228}},
                         {"ItemCount2", std::int64_t{25}},
                         {"ItemID3", std::int64_t{44990}},
                         {"ItemCount3", std::int64_t{40}},
                         {"ItemID4", std::int64_t{47241}},
                         {"ItemCount4", std::int64_t{15}}},
                        {{"ID", std::int64_t{2}}, {"ItemID0", std::int64_t{29434}}, {"ItemCount0", std::int64_t{5}}}});
    failure_ = test::importDbcDirectory(dir_.path(), config);
    made_ = {"dbc_spell", "dbc_spell_icon", "dbc_spell_range", "dbc_spell_duration", "dbc_spell_item_enchantment",
             "dbc_gem_properties", "dbc_item_extended_cost"};
  }
  ~ClientDataSamples() {
    for (const auto& table : made_) admin_.exec("drop table if exists zelk." + table);
  }
  ClientDataSamples(const ClientDataSamples&) = delete;
  ClientDataSamples& operator=(const ClientDataSamples&) = delete;

  // What went wrong with the import, or "".
  const std::string& failure() const { return failure_; }

 private:
  test::AdminConnection admin_;
  test::TempDir dir_{"editor-screenshot"};
  std::vector<std::string> made_;
  std::string failure_;
};

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Lets layouts and the first paint happen before a grab.
void settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A page is ready once its list or its record is no longer loading and its
// form is whole (other pages at once).
bool ready(QWidget* page) {
  if (auto* list = dynamic_cast<ListPageBase*>(page)) return !list->tableWidget()->loading();
  if (auto* detail = dynamic_cast<DetailPageBase*>(page)) return !detail->loading() && detail->isFormComplete();
  return true;
}

// A tab's own reads have no common flag: give them a moment.
void settleTab() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zelk_editor_screenshot <output-dir>\n");
    return 2;
  }
  test::isolateUserFolders(argv[0]);
  useInMemoryCredentialStores();
  QApplication app(argc, argv);
  theme::applyApplicationTheme();
  const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(outDir);

  auto& locator = ServiceLocator::instance();
  DI::registerAll(locator);
  const quib::MysqlConfig config = test::editorConfig(test::dbEnv().worldDatabase);
  int failures = 0;
  ClientDataSamples samples(config);
  if (!samples.failure().empty()) {
    std::fprintf(stderr, "the sample client data did not import: %s\n", samples.failure().c_str());
    ++failures;
  }
  Database::instance().connect(std::make_shared<quib::MysqlDriver>(config), nullptr);

  QWidget window;
  window.resize(1296, 783);
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  window.show();
  DialogUtil::instance().setRootWindow(&window);
  const SaveShot save = [&](const QString& file) {
    settle();
    const QString path = QDir(outDir).filePath(file);
    window.grab().save(path);
    std::printf("saved %s\n", qPrintable(path));
  };

  for (const Shot& shot : kShots) {
    const auto name = routeNameFromText(QString::fromLatin1(shot.route));
    if (!name) {
      std::fprintf(stderr, "no route %s\n", shot.route);
      ++failures;
      continue;
    }
    std::unique_ptr<QWidget> page(buildRoutePage(Route(*name)));
    column->addWidget(page.get());
    if (!waitFor([&] { return ready(page.get()); }, 20000)) {
      std::fprintf(stderr, "%s did not load\n", shot.route);
      ++failures;
    }
    save(QString::fromLatin1(shot.file));
  }

  bool localeShot = false;
  for (const DetailShot& shot : detailShots()) {
    const auto name = routeNameFromText(QString::fromLatin1(shot.route));
    if (!name) {
      std::fprintf(stderr, "no route %s\n", shot.route);
      ++failures;
      continue;
    }
    std::unique_ptr<QWidget> page(buildRoutePage(Route::detail(*name, shot.recordKey())));
    column->addWidget(page.get());
    auto* detail = dynamic_cast<DetailPageBase*>(page.get());
    if (!detail || !waitFor([&] { return ready(page.get()); }, 20000)) {
      std::fprintf(stderr, "%s did not load\n", shot.route);
      ++failures;
      continue;
    }
    for (int tab = 0; tab < detail->tabCount(); ++tab) {
      if (!showTab(*detail, tab)) {
        std::fprintf(stderr, "%s: tab %d did not show\n", shot.route, tab);
        ++failures;
      }
      settleTab();
      save(QStringLiteral("%1-%2.png").arg(QLatin1String(shot.prefix)).arg(tab, 2, 10, QLatin1Char('0')));
    }
    if (shot.more && !shot.more(*detail, save)) {
      std::fprintf(stderr, "%s: the view it opens did not show\n", shot.route);
      ++failures;
    }
    if (!localeShot) {
      showTab(*detail, 0);
      // The picker has no meta-object of its own: find it by its C++ type.
      ZelkLocalePicker* locale = nullptr;
      if (QWidget* form = detail->tabPage(0)) {
        for (auto* edit : form->findChildren<QLineEdit*>()) {
          if ((locale = dynamic_cast<ZelkLocalePicker*>(edit))) break;
        }
      }
      if (locale) {
        locale->openLocaleDialog();
        settleTab();
        save(QStringLiteral("04-locale-dialog.png"));
        for (auto* open : window.findChildren<ZelkDialog*>()) open->dismiss();
        localeShot = true;
      }
    }
  }
  if (!localeShot) {
    std::fprintf(stderr, "no locale dialog was shown\n");
    ++failures;
  }

  IntFieldController itemId;
  itemId.init(25);
  auto* picker = new ZelkEntityPicker<BriefItemTemplateEntity>(itemId, ZelkEntityPickerDelegates::itemTemplate(),
                                                               QStringLiteral("物品"), false, &window);
  column->addWidget(picker);
  picker->show();
  settle();
  picker->openDialog();
  auto* dialog = picker->openDialogWidget();
  if (!dialog || !waitFor([&] { return !dialog->items().empty() || dialog->error(); }, 20000)) {
    std::fprintf(stderr, "the item picker did not load\n");
    ++failures;
  }
  save(QStringLiteral("03-item-picker.png"));
  if (dialog) dialog->dismiss();

  Database::instance().disconnect();
  std::printf(failures == 0 ? "editor screenshots taken\n" : "editor screenshots incomplete\n");
  return failures == 0 ? 0 : 1;
}
