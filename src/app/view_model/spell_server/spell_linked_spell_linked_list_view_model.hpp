// The linked spells tab's machine: the rows whose trigger is the tab's spell
// or its negative. A row is named in the activity log by its comment, or by
// its tab's title and key values when the comment is empty.
#pragma once

#include <QString>

#include "repository/spell_server/spell_linked_spell_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Feeds the generic one-to-many machine with linked spell rows and their edit form. Counting,
// paging, creating and copying pass straight to the repository, with the open spell's ID as the
// link. The view model then moves a chosen row into four controllers and collects them into a new
// entity for the write. Text crosses between std::string and QString on the way in and out.
struct SpellLinkedSpellTraits : LinkedTableTraits<SpellLinkedSpellRepository> {
  static constexpr const char* kModule = "spell_linked_spell";
  static constexpr const char* kActivityTitle = "链接技能";
  static std::int64_t count(const Repository& r, const Link& spellId, AbsentClientTables* noted) { return r.countSpellLinkedSpells(spellId, noted); }
  static std::vector<Brief> page(const Repository& r, const Link& spellId, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefSpellLinkedSpells(spellId, page, noted);
  }
  // Needs no repository. For spell 133 it gives trigger 133, effect 0, type 0 and an empty
  // comment; the negative trigger form comes from stored or edited rows, not from here.
  static Entity blank(const Link& spellId) {
    return {.spellTrigger = spellId, .spellEffect = 0, .type = 0, .comment = ""};
  }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellLinkedSpell(spellId); }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copySpellLinkedSpell(key, write);
  }
  static std::string rowName(const Entity& row) { return row.comment; }
  // The link is the spell's own positive ID. A trigger of -133 is a value inside a row, so -133 as
  // a link is refused, and so is 0.
  static bool usable(const Link& spellId) { return spellId > 0; }
};

class SpellLinkedSpellLinkedListViewModel : public LinkedListViewModel<SpellLinkedSpellTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& spellTriggerController() { return controllerAtFirstUse(*this, spellTrigger_); }
  IntFieldController& spellEffectController() { return controllerAtFirstUse(*this, spellEffect_); }
  // The stored type, also one outside the three listed.
  SelectFieldController<qint64>& typeController() { return controllerAtFirstUse(*this, type_, qint64{0}); }
  StringFieldController& commentController() { return controllerAtFirstUse(*this, comment_); }

 protected:
  void applyCandidate(const Entity& row) override {
    spellTriggerController().init(row.spellTrigger);
    spellEffectController().init(row.spellEffect);
    typeController().init(row.type);
    // fromStdString reads the bytes as UTF-8 and toStdString writes UTF-8, so a non-Latin comment
    // comes back from the form unchanged.
    commentController().init(QString::fromStdString(row.comment));
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<SpellLinkedSpellLinkedListViewModel&>(*this);
    // Designated initializers must follow the entity's declaration order, so reordering its
    // members breaks the build here and in blank.
    return {.spellTrigger = self.spellTriggerController().collect(),
            .spellEffect = self.spellEffectController().collect(),
            .type = self.typeController().collect(),
            .comment = self.commentController().collect().toStdString()};
  }

 private:
  IntFieldController* spellTrigger_ = nullptr;
  IntFieldController* spellEffect_ = nullptr;
  SelectFieldController<qint64>* type_ = nullptr;
  StringFieldController* comment_ = nullptr;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<SpellLinkedSpellTraits>)

}  // namespace zelk
