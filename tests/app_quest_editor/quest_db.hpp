// Shared set-up of the quest editor tests: a scratch database with copies of
// the quest, locale, starter/ender and template fixture tables, the editor's
// connection, the locale switch, an event bus with a recorder of activity-log
// entries, and helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/editor_db_test.hpp"
#include "form_model/record_form.hpp"
#include "form_model/field_controller.hpp"

namespace zelk::test {

// Types into a number field of a record form, as the user would.
inline void typeInto(const RecordFormFields& form, const char* field, const char* text) {
  auto& c = form.controller(field);
  if (auto* i = dynamic_cast<IntFieldController*>(&c)) {
    i->editingController().setText(QString::fromUtf8(text));
  } else if (auto* d = dynamic_cast<DoubleFieldController*>(&c)) {
    d->editingController().setText(QString::fromUtf8(text));
  } else {
    ADD_FAILURE() << field << " is not a number field";
  }
}

inline const std::vector<std::string> kQuestTables = {
    "quest_template",          "quest_template_locale",      "quest_template_addon",
    "quest_offer_reward",      "quest_offer_reward_locale",  "quest_request_items",
    "quest_request_items_locale", "creature_queststarter",   "creature_questender",
    "gameobject_queststarter", "gameobject_questender",      "creature_template",
    "creature_template_locale", "gameobject_template",       "gameobject_template_locale"};

class QuestDbTest : public EditorDbTest {
 protected:
  QuestDbTest() : EditorDbTest(kQuestTables) {}

  void SetUp() override {
    ensureCoreApplication();
    copyTables();
    ServiceLocator::instance().registerSingleton(bus);
    connectEditor();
  }
  void TearDown() override {
    disconnectEditor();
    scratch_.reset();
  }

 public:
  std::vector<std::int64_t> ids(const std::string& name, const std::string& column) {
    std::vector<std::int64_t> out;
    for (const auto& row : scratch_->admin().query("SELECT " + column + " FROM " + table(name) + " ORDER BY 1")) {
      out.push_back(std::stoll(row.at(0).value_or("0")));
    }
    return out;
  }
};

}  // namespace zelk::test
