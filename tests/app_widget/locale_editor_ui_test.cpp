// The locale rows editor and the client-string locale editor.
#include "picker_test_support.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/locale/dbc_locale_field_editor.hpp"
#include "widget/locale/locale_row_changes.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

#include <QComboBox>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zelk {
namespace {

using test::Gate;
using test::HostWindow;
using test::waitFor;

// Builds a line as if it had been read from the table: persisted() keeps the given locale as the
// row's loaded key, whereas a line the user adds has no such key.
DatabaseLocaleRow loaded(const QString& locale, const QString& name) {
  return DatabaseLocaleRow::persisted({{QStringLiteral("locale"), locale}, {QStringLiteral("name"), name}});
}

// The position in these lists is the column number the editor's accessors take: column 0 is the
// language, which has a select, and column 1 the name, reached by input(line, 1).
const QStringList kKeys = {QStringLiteral("locale"), QStringLiteral("name")};
const QStringList kHeaders = {QStringLiteral("语言"), QStringLiteral("名称")};

TEST(LocaleRows, DiffListsDeletionsInLoadOrder) {
  const QStringList initial = {QStringLiteral("zhCN"), QStringLiteral("deDE"), QStringLiteral("frFR")};
  // The first argument is the key the line was loaded under, the map what it says now. The first
  // line still holds key zhCN, so zhCN is not deleted although the line now reads zhTW. The second
  // has no key, so it cannot stand for the loaded deDE, and nothing stands for frFR.
  std::vector<DatabaseLocaleRow> rows = {
      DatabaseLocaleRow(QStringLiteral("zhCN"), {{QStringLiteral("locale"), QStringLiteral("zhTW")}}),
      DatabaseLocaleRow(std::nullopt, {{QStringLiteral("locale"), QStringLiteral("deDE")}}),
  };
  const auto changes = diffLocaleRows(initial, rows);
  // A renamed line is no deletion; a re-added locale is a deletion plus an insert.
  EXPECT_EQ(changes.deletedLocales, (QStringList{QStringLiteral("deDE"), QStringLiteral("frFR")}));
  // The diff passes the lines through as given; leaving out unchanged ones is the job of
  // changedLocaleRow, tested below.
  EXPECT_EQ(changes.rows, rows);
  EXPECT_TRUE(diffLocaleRows({}, {}).deletedLocales.isEmpty());
}

TEST(LocaleRows, ALoadedLineWritesOnlyTheTextsTheUserChanged) {
  const DatabaseLocaleRow stored = DatabaseLocaleRow::persisted(
      {{QStringLiteral("locale"), QStringLiteral("deDE")}, {QStringLiteral("name"), QStringLiteral("Name")}});
  // No "name" entry: the stored text is NULL.
  const DatabaseLocaleRow null = DatabaseLocaleRow::persisted({{QStringLiteral("locale"), QStringLiteral("deDE")}});
  // Reduces a result to its values so that it can be compared with the table; nullopt means that
  // nothing is to be written for the line.
  const auto written = [](const std::optional<DatabaseLocaleRow>& row) {
    return row ? std::optional<QMap<QString, QString>>(row->values()) : std::nullopt;
  };
  using Texts = QMap<QString, QString>;
  const QString de = QStringLiteral("deDE");
  // texts and edited run parallel to kKeys: index 0 is the locale, index 1 the name. The flag
  // alone separates the two NULL cases with an empty text: unedited gives no write, edited writes
  // an empty string. For a stored text the flag is not enough, since "Name" typed back over "Name"
  // still writes nothing. A pure rename writes the locale without the name.
  const struct {
    const char* what;
    // A reference to one of the two rows above, which must therefore outlive this table.
    const DatabaseLocaleRow& loaded;
    QStringList texts;
    std::vector<bool> edited;
    std::optional<Texts> expected;
  } cases[] = {
      {"untouched", stored, {de, QStringLiteral("Name")}, {false, false}, std::nullopt},
      {"typed back to what it was", stored, {de, QStringLiteral("Name")}, {false, true}, std::nullopt},
      {"changed", stored, {de, QStringLiteral("Neu")}, {false, true}, Texts{{"locale", de}, {"name", "Neu"}}},
      {"emptied", stored, {de, QString()}, {false, true}, Texts{{"locale", de}, {"name", ""}}},
      {"renamed only", stored, {QStringLiteral("frFR"), QStringLiteral("Name")}, {true, false},
       Texts{{"locale", "frFR"}}},
      {"NULL untouched", null, {de, QString()}, {false, false}, std::nullopt},
      {"NULL emptied on purpose", null, {de, QString()}, {false, true}, Texts{{"locale", de}, {"name", ""}}},
      {"NULL filled", null, {de, QStringLiteral("Neu")}, {false, true}, Texts{{"locale", de}, {"name", "Neu"}}},
  };
  for (const auto& c : cases) {
    const auto row = changedLocaleRow(c.loaded, kKeys, c.texts, c.edited);
    EXPECT_EQ(written(row), c.expected) << c.what;
    if (row) {
      // After a rename the two differ: locale() still gives deDE, the row to find, while the
      // values carry frFR, the locale to store.
      EXPECT_EQ(row->locale(), QStringLiteral("deDE")) << c.what << ": the row is updated under its loaded key";
    }
  }
  // NULL comes back as no value rather than as an empty text, so the two can be told apart.
  EXPECT_EQ(localeRowText(null, QStringLiteral("name")), std::nullopt);
  EXPECT_EQ(localeRowText(stored, QStringLiteral("name")), std::optional<std::string>("Name"));
}

// The question leaving a changed dialog asks, when it is open.
ZelkDialog* leaveQuestion(HostWindow& host) {
  // The question is a dialog like the others, so it is told apart by its title alone. Null means
  // that it is not open, which the callers use both to wait for it and to wait until it is gone.
  for (ZelkDialog* d : host.dialogs()) {
    if (d->titleLabel()->text() == QStringLiteral("放弃未保存的修改？")) return d;
  }
  return nullptr;
}

// Waits for the question and answers "放弃" or "继续编辑" by its button.
void answerLeave(HostWindow& host, bool discard) {
  // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
  ASSERT_TRUE(waitFor([&] { return leaveQuestion(host) != nullptr; })) << "no question asked";
  auto* button = leaveQuestion(host)->findChild<QPushButton*>(discard ? QStringLiteral("confirmAccept")
                                                                      : QStringLiteral("confirmCancel"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), discard ? QStringLiteral("放弃") : QStringLiteral("继续编辑"));
  button->click();
  // Without this wait, the next way out could find the question just answered and take it for a
  // new one.
  ASSERT_TRUE(waitFor([&] { return leaveQuestion(host) == nullptr; }));
}

// The ways out of a dialog: its 取消, Escape, the close icon.
std::vector<std::pair<const char*, std::function<void(ZelkDialog*)>>> leaveWays() {
  // Each entry pairs a label for SCOPED_TRACE with an action on the base dialog type, so both
  // locale editors can be left by the same list.
  return {
      {"取消", [](ZelkDialog* d) {
         for (QPushButton* b : d->findChildren<QPushButton*>()) {
           if (b->text() == QStringLiteral("取消")) return b->click();
         }
         // Reached only when no button bears the text, since a match returns from the loop.
         ADD_FAILURE() << "no 取消";
       }},
      {"Escape",
       [](ZelkDialog* d) {
         // sendEvent delivers before it returns and takes no ownership, so the event can live on
         // the stack.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(d, &escape);
       }},
      {"close icon", [](ZelkDialog* d) { d->findChild<QToolButton*>(QStringLiteral("zelkDialogClose"))->click(); }},
  };
}

// Stands in for the database: it records what a save is given. Gate and list are shared with the
// callback, so the test can still read the list after the editor is gone. With an open gate, as by
// default, saves run straight through; a closed one holds them until it is released.
struct SaveProbe {
  std::shared_ptr<Gate> gate = std::make_shared<Gate>(true);
  std::shared_ptr<std::vector<DatabaseLocaleChanges>> saved = std::make_shared<std::vector<DatabaseLocaleChanges>>();
  // Copies the two pointers at the time of the call, so a test that wants another gate must
  // replace it before calling save().
  DatabaseLocaleEditor::Save save() const {
    return {WriteSubject::translations("names", 1),
            [gate = gate, saved = saved](LocaleWrite&, const DatabaseLocaleChanges& changes) {
              // The gate comes before the recording, so a save that throws there leaves no entry.
              gate->enter();
              saved->push_back(changes);
            }};
  }
};

TEST(DatabaseLocaleEditor, RemoveAddAndSave) {
  HostWindow host;
  SaveProbe probe;
  auto result = DatabaseLocaleEditor::show(
      &host.window, kHeaders, kKeys,
      [] { return std::vector<DatabaseLocaleRow>{loaded("zhCN", "名字"), loaded("deDE", "Name")}; }, probe.save(),
      QStringLiteral("名称"));
  // The load runs first and the dialog opens only after it, so it has to be waited for before any
  // line is touched.
  ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  ASSERT_EQ(editor->lineCount(), 2);
  EXPECT_EQ(editor->input(1, 1)->text(), QStringLiteral("Name"));
  editor->removeButton(1)->click();
  editor->addButton()->click();
  editor->localeSelect(1)->setCurrentText(QStringLiteral("frFR"));
  // The blanks around the text are deliberate: they must reach the save untrimmed.
  editor->input(1, 1)->setText(QStringLiteral(" Nom "));
  editor->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  // True means saved; a dialog that was left, or never opened, ends with no value.
  EXPECT_EQ(result.result(), std::optional<bool>(true));
  ASSERT_EQ(probe.saved->size(), 1u);
  const auto& changes = probe.saved->front();
  // The zhCN line the user left alone is not written.
  ASSERT_EQ(changes.rows.size(), 1u);
  // No loaded key marks the line as an insert.
  EXPECT_FALSE(changes.rows[0].locale().has_value());
  EXPECT_EQ(changes.rows[0].values().value("locale"), QStringLiteral("frFR"));
  EXPECT_EQ(changes.rows[0].values().value("name"), QStringLiteral(" Nom "));
  // The removed line is reported by its loaded locale, not among the rows.
  EXPECT_EQ(changes.deletedLocales, QStringList{QStringLiteral("deDE")});
}

// The language is a select of the eight locales the tables know; a stored code outside them stays
// as an entry of its own (a save that leaves it alone writes nothing for it), and an added line
// takes the first locale no line has yet.
TEST(DatabaseLocaleEditor, TheLanguageIsChosenAndAStoredUnknownOneStillShows) {
  HostWindow host;
  SaveProbe probe;
  auto result = DatabaseLocaleEditor::show(
      &host.window, kHeaders, kKeys,
      [] { return std::vector<DatabaseLocaleRow>{loaded("koKR", "이름"), loaded("abcd", "?")}; }, probe.save(),
      QStringLiteral("名称"));
  ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  const QStringList known = {"koKR", "frFR", "deDE", "zhCN", "zhTW", "esES", "esMX", "ruRU"};
  const auto items = [&](int line) {
    QStringList out;
    for (int i = 0; i < editor->localeSelect(line)->count(); ++i) out << editor->localeSelect(line)->itemText(i);
    return out;
  };
  // The language column has no text input, so asking for one gives null.
  EXPECT_EQ(editor->input(0, 0), nullptr);
  EXPECT_EQ(editor->localeSelect(0)->currentText(), QStringLiteral("koKR"));
  EXPECT_EQ(items(0), known);
  EXPECT_EQ(editor->localeSelect(1)->currentText(), QStringLiteral("abcd"));
  // The unknown code is appended for its own line only; the added line's select, checked below,
  // does not offer it.
  EXPECT_EQ(items(1), known + QStringList{QStringLiteral("abcd")});
  editor->addButton()->click();
  EXPECT_EQ(editor->localeSelect(2)->currentText(), QStringLiteral("frFR"));
  EXPECT_EQ(items(2), known);
  editor->input(2, 1)->setText(QStringLiteral("Nom"));
  editor->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  ASSERT_EQ(probe.saved->size(), 1u);
  const auto& changes = probe.saved->front();
  ASSERT_EQ(changes.rows.size(), 1u) << "the lines left alone are not written";
  EXPECT_EQ(changes.rows[0].values().value("locale"), QStringLiteral("frFR"));
  EXPECT_TRUE(changes.deletedLocales.isEmpty());
}

TEST(DatabaseLocaleEditor, FailedSaveKeepsEditsAndLocksWhileSaving) {
  HostWindow host;
  SaveProbe probe;
  // The closed gate holds the save in flight, so the locked state can be checked without a race.
  // It must be set before probe.save() copies the pointer.
  probe.gate = std::make_shared<Gate>(false);
  // Makes the first save throw once it is released; the text "search exploded" checked below comes
  // from the gate.
  probe.gate->fail(1);
  auto result = DatabaseLocaleEditor::show(
      &host.window, kHeaders, kKeys, [] { return std::vector<DatabaseLocaleRow>{}; }, probe.save(),
      QStringLiteral("名称"));
  ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  // With no lines loaded the editor shows a hint in their place, which goes with the first line
  // added.
  EXPECT_TRUE(editor->showsHint());
  editor->addButton()->click();
  EXPECT_FALSE(editor->showsHint());
  editor->localeSelect(0)->setCurrentText(QStringLiteral("zhCN"));
  editor->saveButton()->click();
  // Checked without waiting: the click itself must lock the dialog, or a second click could start
  // another save.
  EXPECT_TRUE(editor->saving());
  EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("保存中..."));
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  EXPECT_FALSE(editor->addButton()->isEnabled());
  EXPECT_FALSE(editor->cancelButton()->isEnabled());
  editor->dismiss();  // barrier or escape: ignored while saving
  EXPECT_FALSE(editor->isClosed());

  probe.gate->release(1);
  ASSERT_TRUE(waitFor([&] { return !editor->saving(); }));
  // The user reads Chinese; what the save threw follows only as detail.
  const QString failed = QStringLiteral("保存失败: 操作失败，请重试（详情：search exploded）");
  EXPECT_EQ(editor->error(), failed);
  // Told on the dialog's line alone: no toast over the page says it again.
  ASSERT_TRUE(test::drainQueue());
  // The queue is drained first because a toast still waiting there would make this check pass too
  // early.
  EXPECT_TRUE(ZelkToaster::visibleMessages(&host.window).isEmpty())
      << ZelkToaster::visibleMessages(&host.window).join('\n').toStdString();
  EXPECT_EQ(editor->localeSelect(0)->currentText(), QStringLiteral("zhCN"));
  EXPECT_TRUE(editor->saveButton()->isEnabled());
  EXPECT_TRUE(editor->cancelButton()->isEnabled());
  // A failed save does not complete the result; only a later save or leaving the dialog does.
  EXPECT_FALSE(result.isFinished());
  // The line is still unsaved: 取消 asks first.
  editor->cancelButton()->click();
  answerLeave(host, true);
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  EXPECT_EQ(result.result(), std::nullopt);
}

// Leaving with typed changes, by 取消, Escape or the close icon, asks "放弃未保存的修改？":
// "继续编辑" keeps the dialog and the text, "放弃" closes it without a save. Lines left as
// loaded, or typed back to it, close at once.
TEST(DatabaseLocaleEditor, LeavingWithChangedLinesAsksFirst) {
  HostWindow host;
  SaveProbe probe;
  // Opens a fresh editor over the same single line each time, so no case inherits the changes of
  // the one before.
  const auto open = [&] {
    return DatabaseLocaleEditor::show(
        &host.window, kHeaders, kKeys, [] { return std::vector<DatabaseLocaleRow>{loaded("zhCN", "名字")}; },
        probe.save(), QStringLiteral("名称"));
  };
  auto untouched = open();
  ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  auto* editor = host.top<DatabaseLocaleEditor>();
  editor->input(0, 1)->setText(QStringLiteral("别的"));
  editor->input(0, 1)->setText(QStringLiteral("名字"));
  // Changes are judged against the loaded text, not by whether the field was touched.
  EXPECT_FALSE(editor->hasChanges());
  editor->cancelButton()->click();
  ASSERT_TRUE(waitFor([&] { return untouched.isFinished(); }));
  EXPECT_EQ(leaveQuestion(host), nullptr);

  // Each entry makes a single kind of change, so each must count as unsaved by itself.
  const std::vector<std::pair<const char*, std::function<void(DatabaseLocaleEditor*)>>> changes = {
      {"a text typed", [](DatabaseLocaleEditor* e) { e->input(0, 1)->setText(QStringLiteral("新名字")); }},
      {"a line added", [](DatabaseLocaleEditor* e) { e->addButton()->click(); }},
      {"a line removed", [](DatabaseLocaleEditor* e) { e->removeButton(0)->click(); }},
      {"a language chosen", [](DatabaseLocaleEditor* e) { e->localeSelect(0)->setCurrentText(QStringLiteral("zhTW")); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    auto result = open();
    ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
    // The pointer turns null if the dialog is deleted, so a dialog that closed against the answer
    // fails the ASSERT below instead of being read after its end.
    QPointer<DatabaseLocaleEditor> shown = host.top<DatabaseLocaleEditor>();
    change(shown);
    EXPECT_TRUE(shown->hasChanges());
    // All three ways are tried on one dialog, so the change must survive three refusals in a row
    // before it is discarded.
    for (const auto& [way, leave] : leaveWays()) {
      SCOPED_TRACE(way);
      leave(shown);
      answerLeave(host, false);
      ASSERT_TRUE(shown);
      EXPECT_FALSE(shown->isClosed());
    }
    EXPECT_TRUE(shown->hasChanges()) << "what was typed stays";
    shown->cancelButton()->click();
    answerLeave(host, true);
    ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
    EXPECT_EQ(result.result(), std::nullopt);
  }
  // The probe's gate is open, so a save started by any of these exits would have been recorded.
  EXPECT_TRUE(probe.saved->empty());
}

TEST(DatabaseLocaleEditor, LoadFailureShowsToastAndNoDialog) {
  HostWindow host;
  auto result = DatabaseLocaleEditor::show(
      &host.window, kHeaders, kKeys,
      []() -> std::vector<DatabaseLocaleRow> { throw std::runtime_error("no table"); },
      DatabaseLocaleEditor::Save{WriteSubject::translations("names", 1), [](LocaleWrite&, const DatabaseLocaleChanges&) {}},
      QStringLiteral("名称"));
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  EXPECT_EQ(result.result(), std::nullopt);
  EXPECT_TRUE(host.dialogs().isEmpty());
  EXPECT_TRUE(
      ZelkToaster::visibleMessages(&host.window).contains(QStringLiteral("加载失败: 操作失败，请重试（详情：no table）")));
}

TEST(LocalePicker, ButtonNeedsTheRightOwner) {
  HostWindow host;
  StringFieldController controller;
  // One counter for all the pickers below: it must stay at 0 until the one with a fitting owner
  // opens.
  auto loads = std::make_shared<int>(0);
  DatabaseLocaleEditorDelegate rows{kKeys, kHeaders,
                                    [loads](qint64) {
                                      ++*loads;
                                      return std::vector<DatabaseLocaleRow>{};
                                    },
                                    [](LocaleWrite&, qint64, const DatabaseLocaleChanges&) {},
                                    [](qint64 owner) { return WriteSubject::translations("names", owner); }};
  // Neither the numeric owner, the third argument, nor the key, passed before the parent, is
  // given, so the button is disabled.
  ZelkLocalePicker fresh(controller, rows, std::nullopt, QStringLiteral("name"), QStringLiteral("名称"), {},
                         std::nullopt, &host.window);
  EXPECT_FALSE(fresh.button()->isEnabled());
  ZelkLocalePicker keyOnly(controller, rows, std::nullopt, QStringLiteral("name"), QStringLiteral("名称"), {},
                           std::any(5), &host.window);
  // Either kind of owner enables the button, but this delegate loads by number and the picker has
  // only a key, so opening the dialog must do nothing.
  EXPECT_TRUE(keyOnly.button()->isEnabled());
  keyOnly.openLocaleDialog();
  CompositeKeyLocaleEditorDelegate composite{kKeys, kHeaders,
                                             [loads](const std::any&) {
                                               ++*loads;
                                               return std::vector<DatabaseLocaleRow>{};
                                             },
                                             [](LocaleWrite&, const std::any&, const DatabaseLocaleChanges&) {},
                                             [](const std::any&) { return WriteSubject::translations("names", 5); }};
  // The reverse mismatch: the delegate loads by key, the picker has only a number.
  ZelkLocalePicker idOnly(controller, composite, 5, QStringLiteral("name"), QStringLiteral("名称"), {}, std::nullopt,
                          &host.window);
  idOnly.openLocaleDialog();
  // Loads run apart from the call that starts them, so a count of 0 means something only once
  // started work has settled.
  ASSERT_TRUE(test::settleStartedWork());
  EXPECT_EQ(*loads, 0);
  EXPECT_TRUE(host.dialogs().isEmpty());
  ZelkLocalePicker owned(controller, rows, 5, QStringLiteral("name"), QStringLiteral("名称"), {}, std::nullopt,
                         &host.window);
  owned.openLocaleDialog();
  ASSERT_TRUE(waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
  EXPECT_EQ(*loads, 1);
  host.top<DatabaseLocaleEditor>()->dismiss();
}

// The save gets the slots the user changed; the dialog hands all sixteen back.
TEST(DbcLocaleEditor, DraftInZhCnAndSaveTheChangedSlots) {
  HostWindow host;
  StringFieldController controller;
  controller.init(QStringLiteral("已存"));
  // The controller now holds a stored text and a different, unsaved draft; the dialog must open
  // with the draft.
  controller.editingController().setText(QStringLiteral("草稿"));
  auto saved = std::make_shared<std::vector<DbcLocaleFieldValue>>();
  auto gate = std::make_shared<Gate>(false);
  DbcLocaleFieldEditorDelegate delegate{
      {QStringLiteral("dbc_spell"), QStringLiteral("Name_lang"), QStringLiteral("名称")},
      [](qint64) {
        // Each slot gets a text of its own, such as koKR-text, so a mixed-up or lost slot shows in
        // the checks below.
        std::vector<DbcLocaleFieldValue> values;
        for (DbcLocale l : dbcLocaleValues()) values.push_back({l, dbcLocaleCode(l) + QStringLiteral("-text")});
        return values;
      },
      [saved, gate](LocaleWrite&, qint64, const std::vector<DbcLocaleFieldValue>& values) {
        gate->enter();
        *saved = values;
      },
      [](qint64 id) { return WriteSubject::translations("dbc_spell", id); }};
  // Optional, so that "not called yet" differs from a call with an empty list.
  std::optional<std::vector<DbcLocaleFieldValue>> onSaved;
  ZelkLocalePicker picker(controller, delegate, 133, QStringLiteral("Name_lang"), QStringLiteral("法术名称"),
                          [&](const std::vector<DbcLocaleFieldValue>& v) { onSaved = v; }, std::nullopt,
                          &host.window);
  picker.show();
  picker.button()->click();
  ASSERT_TRUE(waitFor([&] { return host.top<DbcLocaleFieldEditor>() != nullptr; }));
  auto* editor = host.top<DbcLocaleFieldEditor>();
  // Slot 4 is zhCN: the draft replaces the loaded zhCN-text there.
  EXPECT_EQ(editor->input(4)->text(), QStringLiteral("草稿"));
  EXPECT_EQ(editor->input(5)->placeholderText(), QStringLiteral("繁体中文"));
  editor->input(2)->clear();
  editor->saveButton()->click();
  EXPECT_FALSE(editor->cancelButton()->isEnabled());
  EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("保存中..."));
  // A click on a disabled button does nothing in Qt, so dismiss() is tried as well: it does not
  // pass through the button.
  editor->cancelButton()->click();
  editor->dismiss();
  EXPECT_FALSE(editor->isClosed());
  gate->release(1);
  ASSERT_TRUE(waitFor([&] { return onSaved.has_value(); }));
  // Only the cleared frFR slot is written. The draft in zhCN differs from the loaded text but was
  // there when the dialog opened, so it does not count as a change made in it.
  EXPECT_EQ(*saved, (std::vector<DbcLocaleFieldValue>{{DbcLocale::frFR, QString()}}));
  ASSERT_EQ(onSaved->size(), 16u);
  EXPECT_EQ((*onSaved)[1].value, QStringLiteral("koKR-text"));
  EXPECT_EQ((*onSaved)[2].value, QString());
  // The callback gets the draft too, although it was not among the slots saved.
  EXPECT_EQ((*onSaved)[4], (DbcLocaleFieldValue{DbcLocale::zhCN, QStringLiteral("草稿")}));
  EXPECT_EQ(controller.editingController().text(), QStringLiteral("草稿"));
}

// A slot typed into asks before the dialog closes by any way out; slots as opened close at once.
TEST(DbcLocaleEditor, LeavingWithAChangedSlotAsksFirst) {
  HostWindow host;
  std::vector<DbcLocaleFieldValue> values;
  for (DbcLocale l : dbcLocaleValues()) values.push_back({l, dbcLocaleCode(l)});
  auto saves = std::make_shared<int>(0);
  const auto open = [&] {
    // The loader copies the values, so it does not depend on this test's vector staying unchanged.
    return DbcLocaleFieldEditor::show(
        &host.window, {QStringLiteral("dbc_spell"), QStringLiteral("Name_lang"), QStringLiteral("名称")},
        [values] { return values; },
        DbcLocaleFieldEditor::Save{WriteSubject::translations("dbc_spell", 1),
                                   [saves](LocaleWrite&, const std::vector<DbcLocaleFieldValue>&) { ++*saves; }},
        QStringLiteral("法术名称"));
  };
  auto untouched = open();
  ASSERT_TRUE(waitFor([&] { return host.top<DbcLocaleFieldEditor>() != nullptr; }));
  auto* editor = host.top<DbcLocaleFieldEditor>();
  editor->input(3)->setText(QStringLiteral("x"));
  // Back to the loaded text, so Escape below must close without a question.
  editor->input(3)->setText(values[3].value);
  EXPECT_FALSE(editor->hasChanges());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor, &escape);
  ASSERT_TRUE(waitFor([&] { return untouched.isFinished(); }));
  EXPECT_EQ(leaveQuestion(host), nullptr);

  auto result = open();
  ASSERT_TRUE(waitFor([&] { return host.top<DbcLocaleFieldEditor>() != nullptr; }));
  QPointer<DbcLocaleFieldEditor> shown = host.top<DbcLocaleFieldEditor>();
  shown->input(3)->clear();
  for (const auto& [way, leave] : leaveWays()) {
    SCOPED_TRACE(way);
    leave(shown);
    answerLeave(host, false);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isClosed());
    // The cleared slot stays empty after each refusal; the loaded text must not come back.
    EXPECT_EQ(shown->input(3)->text(), QString());
  }
  shown->cancelButton()->click();
  answerLeave(host, true);
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  EXPECT_EQ(result.result(), std::nullopt);
  EXPECT_EQ(*saves, 0);
}

TEST(DbcLocaleEditor, SaveErrorReenablesButtons) {
  HostWindow host;
  std::vector<DbcLocaleFieldValue> values;
  for (DbcLocale l : dbcLocaleValues()) values.push_back({l, QString()});
  auto result = DbcLocaleFieldEditor::show(
      &host.window, {QStringLiteral("dbc_spell"), QStringLiteral("Name_lang"), QStringLiteral("名称")},
      [values] { return values; },
      DbcLocaleFieldEditor::Save{WriteSubject::translations("dbc_spell", 1),
                                 [](LocaleWrite&, const std::vector<DbcLocaleFieldValue>&) {
                                   // Thrown without a gate, so the saving state may pass quickly;
                                   // the test waits for the error and checks only what follows it.
                                   throw std::runtime_error("refused");
                                 }},
      QStringLiteral("法术名称"));
  ASSERT_TRUE(waitFor([&] { return host.top<DbcLocaleFieldEditor>() != nullptr; }));
  auto* editor = host.top<DbcLocaleFieldEditor>();
  // No slot was changed, yet the save still runs: the error awaited below can come only from its
  // callback.
  editor->saveButton()->click();
  ASSERT_TRUE(waitFor([&] { return editor->error().has_value(); }));
  const QString failed = QStringLiteral("保存失败: 操作失败，请重试（详情：refused）");
  EXPECT_EQ(*editor->error(), failed);
  EXPECT_TRUE(editor->saveButton()->isEnabled());
  EXPECT_TRUE(editor->cancelButton()->isEnabled());
  ASSERT_TRUE(test::drainQueue());
  EXPECT_TRUE(ZelkToaster::visibleMessages(&host.window).isEmpty())
      << ZelkToaster::visibleMessages(&host.window).join('\n').toStdString();
  // The failed save leaves nothing unsaved here, as no slot was edited, so the dialog closes
  // without asking.
  editor->cancelButton()->click();
  ASSERT_TRUE(waitFor([&] { return result.isFinished(); }));
  EXPECT_EQ(result.result(), std::nullopt);
  // withPrimaryDraft puts the draft into slot 4 of a copy; the list passed in keeps its empty
  // text.
  EXPECT_EQ(withPrimaryDraft(values, QStringLiteral("x"))[4].value, QStringLiteral("x"));
  EXPECT_EQ(values[4].value, QString());
}

}  // namespace
}  // namespace zelk
