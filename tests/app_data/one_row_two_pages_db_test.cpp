// The list and the detail of one row write the same record: a write of
// unknown outcome made on one is waited for by the next write on the other,
// whichever page made it, so the log keeps the order of the writes and the
// second write acts on what the first left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"

namespace zelk {
namespace {

using test::activityActions;
using test::LostCommitDriver;
using test::settle;
using Loss = LostCommitDriver::Loss;
using Detail = QuestTemplateDetailViewModel;
using List = QuestTemplateListViewModel;

using OneRowTwoPagesDbTest = test::LostAnswerDbTest;

TEST_F(OneRowTwoPagesDbTest, ADetailSaveWaitsForTheListsDeleteOfTheSameRow) {
  for (const Loss loss : {Loss::landed, Loss::notLanded}) {
    const bool landed = loss == Loss::landed;
    SCOPED_TRACE(landed ? "the delete landed" : "the delete did not land");
    startCase();
    auto detail = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), events());
    ASSERT_EQ(settle(detail->initSignals(1)), "");
    auto list = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), events());
    ASSERT_EQ(settle(list->initSignals()), "");

    driver->armed = loss;
    EXPECT_NE(settle(list->destroy(1)), "");
    detail->form().intController("minLevel").init(42);
    ASSERT_EQ(settle(detail->persist()), "");

    // A delete that landed leaves the form's record new: it is stored again as the form shows it.
    EXPECT_EQ(rows("quest_template", "ID, MinLevel", "ID = 1"), std::vector<std::string>{"1|42"});
    EXPECT_EQ(activityActions(activity()),
              landed ? (std::vector<std::string>{"quest_template delete", "quest_template create"})
                     : std::vector<std::string>{"quest_template update"});
    Database::instance().disconnect();
  }
}

TEST_F(OneRowTwoPagesDbTest, AListDeleteWaitsForTheDetailsSaveOfTheSameRow) {
  for (const Loss loss : {Loss::landed, Loss::notLanded}) {
    const bool landed = loss == Loss::landed;
    SCOPED_TRACE(landed ? "the save landed" : "the save did not land");
    startCase();
    auto detail = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), events());
    ASSERT_EQ(settle(detail->initSignals(1)), "");
    auto list = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), events());
    ASSERT_EQ(settle(list->initSignals()), "");

    detail->form().intController("minLevel").init(42);
    driver->armed = loss;
    EXPECT_NE(settle(detail->persist()), "");
    ASSERT_EQ(settle(list->destroy(1)), "");

    EXPECT_EQ(rows("quest_template", "ID", "ID = 1"), std::vector<std::string>{});
    EXPECT_EQ(activityActions(activity()),
              landed ? (std::vector<std::string>{"quest_template update", "quest_template delete"})
                     : std::vector<std::string>{"quest_template delete"});
    Database::instance().disconnect();
  }
}

}  // namespace
}  // namespace zelk
