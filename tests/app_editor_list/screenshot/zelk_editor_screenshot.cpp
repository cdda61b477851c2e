// The editors' screenshot step: registers the application's services,
// connects to the local world database, opens each route of the table below by
// name in a window of the minimum size and saves a PNG of it once its list
// has loaded; then each detail page of the second table with every tab, an
// open item picker and an open locale dialog. Run it under Xvfb
// (scripts/screenshot). Exit code 0 when every shot was taken.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

#include "database/database.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "router/route_pages.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/editor/list_page.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/form/field_controller.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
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
    {"QuestTemplateDetailRoute", "04-quest-detail.png"},
};

// A detail route with a record of the fixture; one shot per tab, "<prefix>-<tab>.png".
struct DetailShot {
  const char* route;
  qlonglong recordKey;
  const char* prefix;
};
constexpr DetailShot kDetailShots[] = {
    {"CreatureTemplateDetailRoute", 3, "10-creature-detail"},
    {"ItemTemplateDetailRoute", 25, "20-item-detail"},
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
  QApplication app(argc, argv);
  theme::applyApplicationTheme();
  const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(outDir);

  auto& locator = ServiceLocator::instance();
  DI::registerAll(locator);
  Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(test::dbEnv().worldDatabase)),
                               nullptr);

  QWidget window;
  window.resize(1296, 783);
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  window.show();
  DialogUtil::instance().setRootWindow(&window);
  const auto save = [&](const char* file) {
    settle();
    const QString path = QDir(outDir).filePath(QString::fromLatin1(file));
    window.grab().save(path);
    std::printf("saved %s\n", qPrintable(path));
  };

  int failures = 0;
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
    save(shot.file);
  }

  bool localeShot = false;
  for (const DetailShot& shot : kDetailShots) {
    const auto name = routeNameFromText(QString::fromLatin1(shot.route));
    if (!name) {
      std::fprintf(stderr, "no route %s\n", shot.route);
      ++failures;
      continue;
    }
    std::unique_ptr<QWidget> page(buildRoutePage(Route::detail(*name, QVariant(shot.recordKey))));
    column->addWidget(page.get());
    auto* detail = dynamic_cast<DetailPageBase*>(page.get());
    if (!detail || !waitFor([&] { return ready(page.get()); }, 20000)) {
      std::fprintf(stderr, "%s did not load\n", shot.route);
      ++failures;
      continue;
    }
    for (int tab = 0; tab < detail->tabCount(); ++tab) {
      detail->tabs()->handleTap(tab);
      settleTab();
      save(qPrintable(QStringLiteral("%1-%2.png").arg(QLatin1String(shot.prefix)).arg(tab, 2, 10, QLatin1Char('0'))));
    }
    if (!localeShot) {
      detail->tabs()->handleTap(0);
      settle();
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
        save("04-locale-dialog.png");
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
  save("03-item-picker.png");
  if (dialog) dialog->dismiss();

  Database::instance().disconnect();
  std::printf(failures == 0 ? "editor screenshots taken\n" : "editor screenshots incomplete\n");
  return failures == 0 ? 0 : 1;
}
