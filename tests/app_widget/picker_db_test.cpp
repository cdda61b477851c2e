// The entity picker and the locale rows editor over real tables: delegates
// written here read creature_template and write creature_template_locale of a
// scratch copy of the fixture through the application's Database.
#include "database/database.hpp"
#include "database/database_transaction.hpp"
#include "infrastructure/util/field_value_util.hpp"
#include "picker_test_support.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/pager_text.hpp"
#include "support/test_database.hpp"
#include "widget/locale/locale_row_changes.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/zelk_entity_picker.hpp"

#include <QComboBox>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace zelk {
namespace {

// This suite's main has no QApplication; widgets need one.
void ensureApplication() {
  // Qt allows one application object per process, so later tests reuse the first one. The platform
  // has to be set before it is built, because the constructor reads it.
  if (qApp) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to argc and uses argv for its whole life, so both must be
  // static and not locals of this call.
  static int argc = 1;
  static char name[] = "picker_db_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing it down among the exit handlers crashes.
  new QApplication(argc, argv);
}

// Anything that is not a string, NULL included, reads as an empty string.
std::string text(const quib::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// The driver's value may hold a signed or an unsigned integer, so both are tried. Any other type,
// NULL included, reads as 0.
std::int64_t number(const quib::Value& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (const auto* u = std::get_if<std::uint64_t>(&v)) return static_cast<std::int64_t>(*u);
  return 0;
}

struct BriefCreature {
  qint64 entry;
  QString name;
};

// Search and count both build on this query, so the total always belongs to the same filter as the
// rows. A missing or blank text adds no condition, and value() returns an empty string for an
// index outside the list.
quib::QueryBuilder creatureQuery(const QStringList& texts) {
  auto query = Database::instance().quib().table("creature_template");
  if (!texts.value(0).trimmed().isEmpty()) {
    std::int64_t entry = 0;
    try {
      // Text that does not parse leaves entry at 0, so the query asks for entry 0 and does not
      // fall back to the whole table.
      entry = parseIntField(texts.value(0).toStdString());
    } catch (const std::exception&) {
    }
    query.where("entry", entry);
  }
  if (!texts.value(1).isEmpty()) {
    // The outer percent signs make it a substring search, while escapeLike keeps those typed by
    // the user literal. Unlike the number, this text is not trimmed, so a single space is a filter
    // too.
    query.where("name", "%" + escapeLike(texts.value(1).toStdString()) + "%", "like");
  }
  return query;
}

std::shared_ptr<const ZelkEntityPickerDelegate<BriefCreature>> creatureDelegate() {
  auto d = std::make_shared<ZelkEntityPickerDelegate<BriefCreature>>();
  d->title = QStringLiteral("生物");
  d->failureText = QStringLiteral("搜索生物失败");
  d->filters = {{QStringLiteral("编号")}, {QStringLiteral("名称")}};
  d->columns = {{QStringLiteral("编号"), [](const BriefCreature& c) { return QString::number(c.entry); }, {}, 120.0},
                {QStringLiteral("名称"), [](const BriefCreature& c) { return c.name; }, {}, std::nullopt}};
  d->idOf = [](const BriefCreature& c) { return c.entry; };
  d->search = [](int page, const QStringList& texts, AbsentClientTables*) {
    std::vector<BriefCreature> out;
    auto query = creatureQuery(texts);
    // Pages count from 1: page 1 starts at offset 0, page 2 at 50. The order by entry keeps rows
    // from repeating or going missing between pages. The page is widened before the multiplication
    // so that a large one cannot overflow int.
    query.select({"entry", "name"}).orderBy("entry").limit(50).offset(std::int64_t(page - 1) * 50);
    for (const auto& row : query.get()) {
      out.push_back({number(row["entry"]), QString::fromStdString(text(row["name"]))});
    }
    return out;
  };
  d->count = [](const QStringList& texts, AbsentClientTables*) { return qint64(creatureQuery(texts).count()); };
  return d;
}

DatabaseLocaleEditorDelegate localeDelegate() {
  DatabaseLocaleEditorDelegate d;
  // The position of a key is the column number the tests pass to the editor: 0 is the language, 1
  // the name.
  d.keys = {QStringLiteral("locale"), QStringLiteral("Name")};
  d.headers = {QStringLiteral("语言"), QStringLiteral("名称")};
  // Rows come ordered by locale, the same order as localeRows, so line i of the editor can be
  // compared with row i read straight from the table.
  d.loadRows = [](qint64 entry) {
    std::vector<DatabaseLocaleRow> rows;
    auto query = Database::instance().quib().table("creature_template_locale");
    query.select({"locale", "Name"}).where("entry", std::int64_t(entry)).orderBy("locale");
    for (const auto& row : query.get()) {
      QMap<QString, QString> values{{QStringLiteral("locale"), QString::fromStdString(text(row["locale"]))}};
      // A NULL name has no entry.
      if (!quib::isNull(row["Name"])) {
        values.insert(QStringLiteral("Name"), QString::fromStdString(text(row["Name"])));
      }
      // A persisted row remembers the locale it was stored under, and the save below relies on
      // this to tell an update from an insert.
      rows.push_back(DatabaseLocaleRow::persisted(std::move(values)));
    }
    return rows;
  };
  d.subject = [](qint64 entry) { return WriteSubject::translations("creature_template_locale", entry); };
  d.save = [](LocaleWrite&, qint64 entry, const DatabaseLocaleChanges& changes) {
    // One transaction covers all deletes, updates and inserts, so a refused statement leaves none
    // of them behind.
    DatabaseTransaction().execute([&] {
      auto q = Database::instance().quib();
      // Deletes run first, so a locale freed by a removed line can be taken by a renamed or added
      // one in the same save without a key clash.
      for (const QString& locale : changes.deletedLocales) {
        q.table("creature_template_locale")
            .where("entry", std::int64_t(entry))
            .where("locale", locale.toStdString())
            .delete_();
      }
      for (const auto& row : changes.rows) {
        const std::string locale = row.values().value(QStringLiteral("locale")).toStdString();
        // A text the row does not carry keeps what is stored.
        const auto name = localeRowText(row, QStringLiteral("Name"));
        // row.locale() is the stored locale and finds the row, while the value under "locale" is
        // the one now chosen. Renaming deDE to zhCN therefore updates the row where locale is deDE
        // and sets zhCN. A row without a stored locale is new.
        if (row.locale()) {
          quib::ValueMap set{{"`locale`", locale}};
          if (name) set.emplace_back("`Name`", *name);
          q.table("creature_template_locale")
              .where("entry", std::int64_t(entry))
              .where("locale", row.locale()->toStdString())
              .update(set);
        } else {
          // A new row has no stored text to keep, so a missing name becomes an empty string. Title
          // is written only here; an update leaves it untouched.
          q.table("creature_template_locale")
              .insert({{{"`entry`", std::int64_t(entry)},
                        {"`locale`", locale},
                        {"`Name`", name.value_or(std::string())},
                        {"`Title`", std::string()}}});
        }
      }
    });
  };
  return d;
}

// Each test gets its own scratch copy of the two tables, so the rows one test writes or deletes
// are not seen by the next.
class PickerDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    scratch_ = std::make_unique<test::ScratchDatabase>(
        std::vector<std::string>{"creature_template", "creature_template_locale"});
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }
  // This runs before the fixture's members are destroyed, so the connection is closed before the
  // scratch database object goes.
  void TearDown() override { Database::instance().disconnect(); }

  // A creature picker in `host`, its dialog open (the dialog is null when none opened).
  struct OpenPicker {
    // Members are destroyed in reverse order, so the controller outlives the picker built on it.
    // The dialog pointer is only borrowed.
    IntFieldController controller;
    std::unique_ptr<ZelkEntityPicker<BriefCreature>> picker;
    PagedPickerDialog<BriefCreature>* dialog = nullptr;
  };
  // The result has to be destroyed before the host, whose window is the picker's parent. A Qt
  // parent deletes its children, and the unique_ptr would then delete the picker a second time.
  // Declaring the host first in a test gives the right order.
  std::unique_ptr<OpenPicker> openCreaturePicker(test::HostWindow& host) {
    auto open = std::make_unique<OpenPicker>();
    open->picker = std::make_unique<ZelkEntityPicker<BriefCreature>>(open->controller, creatureDelegate(),
                                                                     QStringLiteral("entry"), false, &host.window);
    open->picker->show();
    open->picker->openDialog();
    open->dialog = host.top<PagedPickerDialog<BriefCreature>>();
    return open;
  }

  // This reads the table directly, without the delegate, so a test can check what was really
  // stored. A NULL name comes back as an empty string here.
  std::vector<std::pair<std::string, std::string>> localeRows(int entry) {
    std::vector<std::pair<std::string, std::string>> out;
    auto query = Database::instance().quib().table("creature_template_locale");
    query.select({"locale", "Name"}).where("entry", std::int64_t(entry)).orderBy("locale");
    for (const auto& row : query.get()) out.emplace_back(text(row["locale"]), text(row["Name"]));
    return out;
  }

  std::unique_ptr<test::ScratchDatabase> scratch_;
};

TEST_F(PickerDbTest, SearchesPagesAndPicksFromTheTable) {
  test::HostWindow host;
  const qint64 total = creatureDelegate()->count({QString(), QString()}, nullptr);
  ASSERT_GT(total, 0);
  auto open = openCreaturePicker(host);
  auto* dialog = open->dialog;
  ASSERT_NE(dialog, nullptr);
  // The dialog's results arrive while events are processed, so each step waits for a visible
  // change before it reads the rows.
  ASSERT_TRUE(test::waitFor([&] { return dialog->total() == total; }));
  EXPECT_EQ(qint64(dialog->items().size()), std::min<qint64>(50, total));

  // A LIKE filter with a wildcard character matches it literally.
  dialog->filterInputs()[1]->setText(QStringLiteral("%"));
  dialog->searchButton()->click();
  // Unescaped, the pattern would be %%% and let every non-NULL name through. The changed total is
  // thus the sign that the filter took the character literally.
  ASSERT_TRUE(test::waitFor([&] { return dialog->total() != total; }));
  for (const auto& row : dialog->items()) EXPECT_TRUE(row.name.contains(QLatin1Char('%'))) << row.name.toStdString();

  dialog->resetButton()->click();
  ASSERT_TRUE(test::waitFor([&] { return dialog->total() == total; }));
  const qint64 picked = dialog->items().front().entry;
  // Index 0 is the header, so 1 taps the first row, the one whose entry was noted just above. That
  // entry is read beforehand because the dialog is not to be used once it has closed.
  dialog->table()->handleRowTap(1);
  dialog->confirmButton()->click();
  ASSERT_TRUE(test::waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(open->controller.collect(), picked);
}

// A page change with a typed filter (no 查询) that finds one row shows it on page 1, the pager with it.
TEST_F(PickerDbTest, APageChangePastTheEndShowsTheLastPage) {
  test::HostWindow host;
  const qint64 total = creatureDelegate()->count({QString(), QString()}, nullptr);
  // With 50 rows or fewer there would be no page 2 to click.
  ASSERT_GT(total, 50);
  const qint64 first = creatureDelegate()->search(1, {QString(), QString()}, nullptr).front().entry;
  auto open = openCreaturePicker(host);
  auto* dialog = open->dialog;
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(test::waitFor([&] { return dialog->pagination()->total() == total; }));
  // The text is only typed, not searched for, so the pager still shows the old total when page 2
  // is clicked. The page change picks up the filter, and page 2 would start at offset 50, past the
  // single match.
  dialog->filterInputs()[0]->setText(QString::number(first));
  test::clickPage(*dialog->pagination(), 2);
  ASSERT_TRUE(test::waitFor([&] { return dialog->pagination()->total() != total; }));
  ASSERT_EQ(dialog->items().size(), 1u);
  EXPECT_EQ(dialog->items().front().entry, first);
  EXPECT_EQ(dialog->page(), 1);
  EXPECT_EQ(test::pagerText(*dialog->pagination()).toStdString(), "(<) [1] (>)");
  dialog->dismiss();
}

TEST_F(PickerDbTest, NotConnectedShowsTheErrorLine) {
  test::HostWindow host;
  // SetUp has connected already, so the connection is dropped before the dialog opens and runs its
  // first search.
  Database::instance().disconnect();
  auto open = openCreaturePicker(host);
  auto* dialog = open->dialog;
  ASSERT_TRUE(test::waitFor([&] { return dialog->error().has_value(); }));
  // The line is the delegate's failureText, a colon and the message of the database error.
  EXPECT_EQ(*dialog->error(), QStringLiteral("搜索生物失败: 数据库未连接，请先连接数据库"));
  dialog->dismiss();
}

// A line's language is chosen from the eight locales the tables know; a code stored outside them
// still shows as an entry of its own, and a save that leaves it alone keeps it.
TEST_F(PickerDbTest, LocaleEditorChoosesTheLanguageAndShowsAStoredUnknownOne) {
  // The row goes in before the editor opens, since the editor shows what loadRows finds at that
  // time.
  Database::instance().quib().table("creature_template_locale").insert(
      {{{"`entry`", std::int64_t(3)}, {"`locale`", std::string("abcd")}, {"`Name`", std::string("未知")},
        {"`Title`", std::string()}}});
  test::HostWindow host;
  StringFieldController name;
  // The picker is declared after the host and the controller, so it is destroyed before the parent
  // window and the field it works on.
  ZelkLocalePicker picker(name, localeDelegate(), 3, QStringLiteral("name"), QStringLiteral("名称"), {}, std::nullopt,
                          &host.window);
  picker.show();
  picker.openLocaleDialog();
  ASSERT_TRUE(test::waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  // The order counts too, because the lists are compared item by item.
  const QStringList known = {"koKR", "frFR", "deDE", "zhCN", "zhTW", "esES", "esMX", "ruRU"};
  int unknownLine = -1;
  for (int i = 0; i < editor->lineCount(); ++i) {
    QComboBox* select = editor->localeSelect(i);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(editor->input(i, 0), nullptr) << "no free text for the language";
    QStringList items;
    for (int k = 0; k < select->count(); ++k) items << select->itemText(k);
    if (select->currentText() == QStringLiteral("abcd")) {
      unknownLine = i;
      // The unknown code is appended after the eight, and only on the line that holds it; the
      // other lines must not offer it.
      EXPECT_EQ(items, known + QStringList{QStringLiteral("abcd")});
    } else {
      EXPECT_EQ(items, known) << select->currentText().toStdString();
    }
  }
  ASSERT_GE(unknownLine, 0) << "the stored unknown locale shows";
  editor->input(unknownLine, 1)->setText(QStringLiteral("未知改"));
  editor->saveButton()->click();
  // The streamed part is evaluated only when the wait fails, while the editor is still open. After
  // a successful save the pointer must not be used.
  ASSERT_TRUE(test::waitFor([&] { return host.dialogs().isEmpty(); })) << editor->error().value_or(QString()).toStdString();
  const auto after = localeRows(3);
  // The language was left alone, so the update both looks for and sets abcd, and only the name
  // changes.
  EXPECT_NE(std::find(after.begin(), after.end(), std::pair<std::string, std::string>("abcd", "未知改")), after.end());
}

TEST_F(PickerDbTest, LocaleEditorWritesRenamesDeletesAndInserts) {
  test::HostWindow host;
  // Two languages the tables know are left free, to rename one line into and add one.
  for (const char* locale : {"esMX", "ruRU"}) {
    auto query = Database::instance().quib().table("creature_template_locale");
    query.where("entry", std::int64_t(3)).where("locale", std::string(locale)).delete_();
  }
  // Read after the deletions, so this is exactly what the editor loads.
  const auto before = localeRows(3);
  ASSERT_GE(before.size(), 3u);  // deDE, esES, esMX, frFR, ...
  StringFieldController name;
  ZelkLocalePicker picker(name, localeDelegate(), 3, QStringLiteral("name"), QStringLiteral("名称"), {}, std::nullopt,
                          &host.window);
  picker.show();
  picker.openLocaleDialog();
  ASSERT_TRUE(test::waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  ASSERT_EQ(editor->lineCount(), int(before.size()));
  EXPECT_EQ(editor->localeSelect(0)->currentText().toStdString(), before[0].first);

  // Two locales the entry does not have yet.
  std::vector<std::string> unused;
  // The two locales deleted above are among these candidates, so at least two are free. The first
  // free one serves the rename, the second the new line.
  for (const char* l : {"zhCN", "zhTW", "koKR", "ruRU", "esES", "esMX", "frFR"}) {
    if (std::none_of(before.begin(), before.end(), [&](const auto& r) { return r.first == l; })) unused.push_back(l);
  }
  ASSERT_GE(unused.size(), 2u);
  const QString renamed = QString::fromStdString(unused[0]);
  const QString added = QString::fromStdString(unused[1]);
  editor->input(0, 1)->setText(QStringLiteral("食肉者"));    // change a text
  editor->localeSelect(1)->setCurrentText(renamed);          // rename a locale
  editor->removeButton(2)->click();                          // delete one
  editor->addButton()->click();                              // insert one
  // The new line is the last one, and its index is taken from the current count because the
  // removal and the addition have both changed the list.
  editor->localeSelect(editor->lineCount() - 1)->setCurrentText(added);
  editor->input(editor->lineCount() - 1, 1)->setText(QStringLiteral("食腐者"));
  editor->saveButton()->click();
  ASSERT_TRUE(test::waitFor([&] { return host.dialogs().isEmpty(); })) << editor->error().value_or(QString()).toStdString();

  std::vector<std::pair<std::string, std::string>> expected = {{before[0].first, "食肉者"},
                                                               {unused[0], before[1].second},
                                                               {unused[1], "食腐者"}};
  for (std::size_t i = 3; i < before.size(); ++i) expected.push_back(before[i]);
  // localeRows returns rows by locale, and the rename and the new line can land anywhere in that
  // order, so the expected rows are sorted as well.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(localeRows(3), expected);
}

TEST_F(PickerDbTest, RefusedLocaleSaveKeepsTheDialogAndTheRows) {
  test::HostWindow host;
  const auto before = localeRows(3);
  StringFieldController name;
  ZelkLocalePicker picker(name, localeDelegate(), 3, QStringLiteral("name"), QStringLiteral("名称"), {}, std::nullopt,
                          &host.window);
  picker.show();
  picker.openLocaleDialog();
  ASSERT_TRUE(test::waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  // A second line with an existing locale: the primary key refuses it and the
  // transaction leaves every row as it was.
  editor->input(0, 1)->setText(QStringLiteral("改过"));
  editor->addButton()->click();
  // before[1] is a locale the entry already has, and its own line is still in the editor, so the
  // insert meets an existing key.
  editor->localeSelect(editor->lineCount() - 1)->setCurrentText(QString::fromStdString(before[1].first));
  editor->saveButton()->click();
  ASSERT_TRUE(test::waitFor([&] { return editor->error().has_value(); }));
  // The server's refusal reaches the user in Chinese, its own words only as detail.
  EXPECT_TRUE(editor->error()->startsWith(QStringLiteral("保存失败: 已存在键值相同的记录，请修改后重试（详情：")))
      << editor->error()->toStdString();
  EXPECT_FALSE(editor->isClosed());
  // The typed text stays in the open dialog, so the user can correct the language and save again.
  EXPECT_EQ(editor->input(0, 1)->text(), QStringLiteral("改过"));
  EXPECT_EQ(localeRows(3), before);
  editor->cancelButton()->click();
}

}  // namespace
}  // namespace zelk
