// Every editor with languages buttons, offscreen against the server, opened on a record whose load fails
// (a row that does not exist, a connection that is gone): the form is shown, and not one of its languages
// buttons can open translations of a record that never loaded.
#include <gtest/gtest.h>

#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_widget/picker_test_support.hpp"
#include "di/subsystem_registration.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "page/dbc_achievement/achievement_pages.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "page/dbc_stat/quest_info_pages.hpp"
#include "page/dbc_stat/quest_sort_pages.hpp"
#include "page/game_object/game_object_template_detail_page.hpp"
#include "page/quest/quest_template_detail_page.hpp"
#include "support/editor_db_test.hpp"
#include "support/form_check.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_text_area.hpp"

namespace zelk::test {
namespace {

// A key no table of the fixture or of the client data holds.
constexpr std::int64_t kMissing = 987654;

struct EditorCase {
  const char* editor;
  std::function<DetailPageBase*(std::optional<std::int64_t>)> open;
  int buttons;  // the languages buttons of the page's first tab
};

template <class Page>
EditorCase editorCase(const char* editor, int buttons) {
  return {editor, [](std::optional<std::int64_t> key) -> DetailPageBase* { return new Page(key); }, buttons};
}

const std::vector<EditorCase>& editorCases() {
  static const std::vector<EditorCase> cases = {
      editorCase<CreatureTemplateDetailPage>("creature name and title", 2),
      editorCase<QuestTemplateDetailPage>("quest texts", 9),
      editorCase<GameObjectTemplateDetailPage>("game object name and caption", 2),
      editorCase<QuestSortDetailPage>("quest sort name", 1),
      editorCase<QuestInfoDetailPage>("quest info name", 1),
      editorCase<AchievementDetailPage>("achievement title, description and reward", 3),
      editorCase<AreaTableDetailPage>("area name", 1),
  };
  return cases;
}

class LanguagesAfterFailedLoadTest : public EditorDbTest {
 protected:
  LanguagesAfterFailedLoadTest()
      : EditorDbTest({"creature_template", "creature_template_locale", "creature_template_addon", "quest_template",
                      "quest_template_locale", "quest_template_addon", "quest_offer_reward",
                      "quest_request_items", "gameobject_template", "gameobject_template_locale"}) {}

  void SetUp() override {
    EditorDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(bus);
    for (const auto group : {di::Group::Repositories, di::Group::UseCases, di::Group::InteractionViewModels}) {
      registerCreatureServices(locator, group);
      registerLootServices(locator, group);
      registerQuestServices(locator, group);
      registerGameObjectServices(locator, group);
      registerDbcStatServices(locator, group);
      registerDbcAchievementServices(locator, group);
      registerPickerServices(locator, group);
    }
  }

  // Opens the editor on the key and waits for its load to end and its form to be built.
  void expectEveryButtonOff(const EditorCase& c, const char* failure) {
    SCOPED_TRACE(std::string(c.editor) + ", " + failure);
    HostWindow host;
    std::unique_ptr<DetailPageBase> page(c.open(kMissing));
    page->resize(1400, 900);
    page->show();
    ASSERT_TRUE(waitFor([&] { return !page->loading(); }));
    ASSERT_TRUE(waitFor([&] { return int(localeControlsOf(page.get()).size()) == c.buttons; }))
        << localeControlsOf(page.get()).size() << " languages buttons";
    QApplication::processEvents();
    for (ZelkLocaleControl* control : localeControlsOf(page.get())) {
      EXPECT_FALSE(control->button()->isEnabled()) << dynamic_cast<QWidget*>(control)->objectName().toStdString();
    }
  }
};

TEST_F(LanguagesAfterFailedLoadTest, NoLanguagesButtonForARecordThatNeverLoaded) {
  for (const EditorCase& c : editorCases()) expectEveryButtonOff(c, "the record does not exist");
  Database::instance().disconnect();
  for (const EditorCase& c : editorCases()) expectEveryButtonOff(c, "the connection is gone");
}

}  // namespace
}  // namespace zelk::test
