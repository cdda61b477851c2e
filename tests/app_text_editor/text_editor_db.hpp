// Shared set-up of the text editor tests against the server: a scratch database with copies of the
// fixture's gossip, NPC text and page text tables (and the lookups their pickers read), the editor's
// connection, the locale switch, an event bus with a recorder of the view models' activity entries, a
// sink for the use cases' entries, and helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/editor_db_test.hpp"
#include "use_case/text/text_activity.hpp"

namespace zelk::test {

inline const std::vector<std::string> kTextTables = {
    "gossip_menu",     "gossip_menu_option", "gossip_menu_option_locale", "npc_text", "npc_text_locale",
    "page_text",       "page_text_locale",   "broadcast_text",            "points_of_interest",
    "points_of_interest_locale"};

class TextEditorDbTest : public EditorDbTest {
 protected:
  TextEditorDbTest() : EditorDbTest(kTextTables) {}

  // The use cases' entries, in order.
  std::vector<std::string> useCaseActivity() const {
    std::vector<std::string> out;
    for (const auto& e : *recorded) out.push_back(activityLine(e));
    return out;
  }
  ActivityRecord sink() {
    return [entries = recorded](const ActivityLogEntity& e) { entries->push_back(e); };
  }

  std::shared_ptr<std::vector<ActivityLogEntity>> recorded = std::make_shared<std::vector<ActivityLogEntity>>();
};

}  // namespace zelk::test
