// The spell ranks tab's machine: the rank chain that holds the tab's spell.
// The link is the open spell; the rows shown are its chain's (found through
// the spell), so a row stored under another first spell leaves the list.
#pragma once

#include "repository/spell_server/spell_rank_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SpellRankTraits : LinkedTableTraits<SpellRankRepository> {
  static constexpr const char* kModule = "spell_ranks";
  static constexpr const char* kActivityTitle = "技能排行";
  static std::int64_t count(const Repository& r, const Link& spellId, AbsentClientTables* noted) { return r.countSpellRanks(spellId, noted); }
  static std::vector<Brief> page(const Repository& r, const Link& spellId, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefSpellRanks(spellId, page, noted);
  }
  static Entity blank(const Link& spellId) { return {.firstSpellId = spellId, .spellId = 0, .rank = 0}; }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellRank(spellId); }
  // A spell not stored yet (0) has no chain.
  static bool usable(const Link& spellId) { return spellId > 0; }
};

class SpellRankLinkedListViewModel : public LinkedListViewModel<SpellRankTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& firstSpellIdController() { return controllerAtFirstUse(*this, firstSpellId_); }
  IntFieldController& spellIdController() { return controllerAtFirstUse(*this, spellId_); }
  IntFieldController& rankController() { return controllerAtFirstUse(*this, rank_); }

 protected:
  void applyCandidate(const Entity& row) override {
    firstSpellIdController().init(row.firstSpellId);
    spellIdController().init(row.spellId);
    rankController().init(row.rank);
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<SpellRankLinkedListViewModel&>(*this);
    return {.firstSpellId = self.firstSpellIdController().collect(),
            .spellId = self.spellIdController().collect(),
            .rank = self.rankController().collect()};
  }

 private:
  IntFieldController* firstSpellId_ = nullptr;
  IntFieldController* spellId_ = nullptr;
  IntFieldController* rank_ = nullptr;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<SpellRankTraits>)

}  // namespace zelk
