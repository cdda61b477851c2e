// A window built from the kit, saved as a picture for checking the look by
// eye. Runs only when ZELK_SCREENSHOT_DIR names a directory, e.g.
//   ZELK_SCREENSHOT_DIR=build/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a
//   build/tests/app_widget/app_widget_ui_tests --gtest_filter='KitScreenshot.*'
#include "support/application_look.hpp"
#include "picker_test_support.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_theme.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelk {
namespace {

// One row of made-up data, shared by the table on the page and the picker's dialog.
struct Npc {
  qint64 entry;
  QString name;
  QString subname;
  int level;
};

std::vector<Npc> npcs(int from, int count) {
  static const QStringList names = {QStringLiteral("暴风城卫兵"), QStringLiteral("铁炉堡山地巡逻员"),
                                    QStringLiteral("奥格瑞玛步兵"), QStringLiteral("银月城卫兵"),
                                    QStringLiteral("迪菲亚盗贼")};
  std::vector<Npc> out;
  for (int i = 0; i < count; ++i) {
    // Everything follows from the entry number, so the pictures are the same on every run. Entry
    // 203 takes name 203 % 5 = 3, has no subname because 203 is not a multiple of 3, and gets
    // level 10 + 203 % 70 = 73.
    const int e = from + i;
    out.push_back({e, names[e % names.size()], e % 3 ? QString() : QStringLiteral("<旅店老板>"), 10 + e % 70});
  }
  return out;
}

TEST(KitScreenshot, FormTablePagerAndPicker) {
  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ZELK_SCREENSHOT_DIR to save the picture";
  // Also makes missing parent folders, and does no harm when the folder is already there.
  QDir().mkpath(dir);
  // Drawn as the application draws.
  const test::ApplicationLook look;

  test::HostWindow host;
  host.window.resize(1296, 783);
  host.window.setObjectName(QStringLiteral("screenshotHost"));
  // The rule selects by object name, so the background applies to the host window alone and is not
  // passed on to the widgets inside it.
  host.window.setStyleSheet(
      QStringLiteral("QWidget#screenshotHost{background:%1;}").arg(theme::css(theme::surfaceContainer())));
  auto* page = new QVBoxLayout(&host.window);
  page->setContentsMargins(24, 16, 24, 16);
  page->setSpacing(12);
  page->addWidget(new ZelkHeader(QStringLiteral("生物模板")));

  IntFieldController entry, faction;
  StringFieldController name;
  FlagFieldController npcFlags;
  SelectFieldController<qint64> rank(0);
  // The values are set before any input is made, so each input is built on a controller that
  // already holds its value.
  entry.init(1423);
  name.init(QStringLiteral("暴风城卫兵"));
  faction.init(11);
  // 3 is 1 + 2: the first two of the flags listed below are set, the one with value 128 is not.
  npcFlags.init(3);
  rank.init(1);

  // The dialog's data comes from the functions set below, so it can be opened without a database.
  auto delegate = std::make_shared<ZelkEntityPickerDelegate<Npc>>();
  delegate->title = QStringLiteral("生物");
  delegate->failureText = QStringLiteral("搜索生物失败");
  delegate->filters = {{QStringLiteral("编号")}, {QStringLiteral("名称")}, {QStringLiteral("称号")}};
  delegate->columns = {{QStringLiteral("编号"), [](const Npc& n) { return QString::number(n.entry); }, {}, 120.0},
                       {QStringLiteral("名称"), [](const Npc& n) { return n.name; }, {}, std::nullopt},
                       {QStringLiteral("等级"), [](const Npc& n) { return QString::number(n.level); }, {}, 120.0}};
  delegate->idOf = [](const Npc& n) { return n.entry; };
  // Pages count from 1 and hold 50 rows: page 1 gives entries 1 to 50, page 2 entries 51 to 100.
  // The filter texts are ignored. The parameter hides the layout of the same name outside.
  delegate->search = [](int page, const QStringList&, AbsentClientTables*) { return npcs((page - 1) * 50 + 1, 50); };
  // A fixed total, the same as the page's own pager shows: 5210 rows at 50 each make 105 pages.
  delegate->count = [](const QStringList&, AbsentClientTables*) { return qint64(5210); };

  const std::vector<FlagItem> flagItems = {{1, QStringLiteral("可对话"), {}}, {2, QStringLiteral("任务给予者"), {}},
                                           {128, QStringLiteral("商人"), {}}};
  auto ranks = std::make_shared<const ZelkSelectOptions<qint64>>(ZelkSelectOptions<qint64>{
      {0, QStringLiteral("普通")}, {1, QStringLiteral("精英")}, {2, QStringLiteral("稀有精英")}, {3, QStringLiteral("首领")}});
  // The locale picker is only drawn here, so its reader returns no rows and its writer does
  // nothing.
  DatabaseLocaleEditorDelegate locales{{QStringLiteral("locale"), QStringLiteral("Name")},
                                       {QStringLiteral("语言"), QStringLiteral("名称")},
                                       [](qint64) { return std::vector<DatabaseLocaleRow>{}; },
                                       [](LocaleWrite&, qint64, const DatabaseLocaleChanges&) {},
                                       [](qint64 owner) { return WriteSubject::translations("npc_locale", owner); }};

  // Kept in a variable because its dialog is opened further down, once the window is on screen.
  auto* factionPicker = new ZelkEntityPicker<Npc>(faction, delegate, QStringLiteral("faction"));
  auto* row = new QHBoxLayout();
  row->setSpacing(16);
  auto* left = new ZelkFormSection(
      QStringLiteral("基础"),
      {new ZelkFormItem(QStringLiteral("编号"), new ZelkNumberInput(entry, QStringLiteral("entry"), true)),
       new ZelkFormItem(QStringLiteral("名称"), new ZelkLocalePicker(name, locales, 1423, QStringLiteral("name"),
                                                                    QStringLiteral("名称"))),
       new ZelkFormItem(QStringLiteral("阵营"),
                        factionPicker)});
  auto* right = new ZelkFormSection(
      QStringLiteral("标识"),
      {new ZelkFormItem(QStringLiteral("NPC 标识"),
                        new ZelkFlagPicker(npcFlags, flagItems, QStringLiteral("Npc标识编辑器"), QStringLiteral("npcflag"))),
       new ZelkFormItem(QStringLiteral("等级类型"), new ZelkShadSelect<qint64>(rank, ranks, QStringLiteral("请选择"))),
       new ZelkFormItem(QStringLiteral("副标题"), new ZelkStringInput(name, QStringLiteral("subname")))});
  // Equal stretch factors let the two sections share the extra width evenly.
  row->addWidget(left, 1);
  row->addWidget(right, 1);
  page->addLayout(row);

  auto* table = new ZelkDataTable<Npc>();
  table->setColumns({{QStringLiteral("编号"), 120.0, 0, [](const Npc& n) { return ZelkTableCell::ofText(QString::number(n.entry)); }},
                     {QStringLiteral("名称"), std::nullopt, 1, [](const Npc& n) { return ZelkTableCell::ofText(n.name); }},
                     {QStringLiteral("称号"), std::nullopt, 1, [](const Npc& n) { return ZelkTableCell::ofText(n.subname); }},
                     {QStringLiteral("等级"), 120.0, 0, [](const Npc& n) { return ZelkTableCell::ofText(QString::number(n.level)); }}});
  // Entries 201 to 250 are what page 5 holds at 50 rows a page, (5 - 1) * 50 + 1 = 201, in step
  // with the pager's state below.
  table->setRows(npcs(201, 50));
  table->setRowKey([](const Npc& n) { return QVariant(n.entry); });
  // The key is the entry number, not the row's position: 203 is the third row of this page.
  table->setSelectedKey(QVariant(203));
  // The table is the only part of the page with a stretch factor, so it takes the height left over
  // by the form and the footer.
  page->addWidget(table, 1);

  auto* footer = new QHBoxLayout();
  auto* add = new QPushButton(QStringLiteral("新增"));
  add->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  footer->addWidget(add);
  footer->addStretch();
  auto* pager = new ZelkPagination();
  pager->setState(5, 50, 5210);
  footer->addWidget(pager);
  page->addLayout(footer);

  host.window.show();
  QApplication::processEvents();
  factionPicker->openDialog();
  auto* dialog = host.top<PagedPickerDialog<Npc>>();
  ASSERT_NE(dialog, nullptr);
  // The rows are waited for, since they need not be there as soon as the dialog opens. A full page
  // of 50 shows that the search has been answered.
  ASSERT_TRUE(test::waitFor([&] { return dialog->items().size() == 50; }));
  // Rows count from 0, so this taps the fourth one, and the picture shows the dialog with a row
  // chosen.
  dialog->table()->handleRowTap(3);
  // Gives the dialog time to finish painting before the picture is taken.
  QTest::qWait(300);

  const QString path = QDir(dir).filePath(QStringLiteral("kit.png"));
  // A picture that cannot be written fails the test, so a bad folder does not pass unnoticed.
  ASSERT_TRUE(host.window.grab().save(path));
  dialog->dismiss();
  // The second picture is of the page alone, so the dismissed dialog gets a moment to go away
  // first.
  QTest::qWait(50);
  ASSERT_TRUE(host.window.grab().save(QDir(dir).filePath(QStringLiteral("kit_page.png"))));
}

}  // namespace
}  // namespace zelk
