// The translations dialog of a quest's title against the server, opened from
// its languages button as a form opens it: a text the server refuses as too
// long for its column, and a second line of a language the quest already has,
// each read with the field named by the dialog's own header, never by its
// column. The dialog stays open with what was typed; nothing is stored.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "app_quest_editor/quest_db.hpp"
#include "app_widget/picker_test_support.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"

namespace zelk {
namespace {

using test::HostWindow;

class LocaleRefusalDbTest : public test::EditorDbTest {
 protected:
  LocaleRefusalDbTest() : EditorDbTest(test::kQuestTables) {}
  void SetUp() override {
    EditorDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(std::make_shared<QuestTemplateLocaleRepository>());
  }
};

TEST_F(LocaleRefusalDbTest, ARefusedTranslationNamesItsFieldByTheDialogsHeader) {
  // A quest with one translation, so a second line of its language is a key another row holds.
  const std::string quest = scalar("SELECT MIN(ID) FROM " + table("quest_template"));
  exec("DELETE FROM " + table("quest_template_locale") + " WHERE ID = " + quest);
  exec("INSERT INTO " + table("quest_template_locale") + " (ID, locale, Title) VALUES (" + quest + ", 'deDE', 'Titel')");
  const auto stored = [&] { return rows("quest_template_locale", "locale, Title", "ID = " + quest); };
  const std::vector<std::string> before = stored();

  const struct {
    const char* name;
    QString locale;
    QString text;
    QString says;
  } cases[] = {
      // Three bytes a character: past the 65,535 bytes of a TEXT column, within what a line takes.
      {"a text longer than its column", QStringLiteral("frFR"), QString(22000, QChar(0x5b57)),
       QStringLiteral("保存失败: 「标题」的内容过长，请检查后重试")},
      {"a language the quest has", QStringLiteral("deDE"), QStringLiteral("Zweiter"),
       QStringLiteral("保存失败: 相同主键的记录已存在：「语言」已被占用，请换一个值后重试")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HostWindow host;
    StringFieldController title;
    ZelkLocalePicker picker(title, QuestLocalePickerDelegates::questTemplateTitle(), std::stoll(quest),
                            QStringLiteral("标题"), QStringLiteral("标题"), {}, std::nullopt, &host.window);
    picker.show();
    picker.openLocaleDialog();
    ASSERT_TRUE(test::waitFor([&] { return host.top<DatabaseLocaleEditor>() != nullptr; }));
    auto* editor = host.top<DatabaseLocaleEditor>();
    ASSERT_EQ(editor->lineCount(), 1);
    editor->addButton()->click();
    editor->localeSelect(1)->setCurrentText(c.locale);
    editor->input(1, 1)->setText(c.text);
    editor->saveButton()->click();
    ASSERT_TRUE(test::waitFor([&] { return !editor->saving(); }));
    EXPECT_EQ(editor->error(), c.says);
    EXPECT_FALSE(editor->isClosed());
    EXPECT_EQ(editor->input(1, 1)->text(), c.text);
    EXPECT_EQ(stored(), before);
    editor->dismiss();
  }
}

}  // namespace
}  // namespace zelk
