// A tab machine (LinkedListViewModel, LinkedDetailViewModel) whose form is one
// RecordForm over the row: every column gets its controller by kind, and the
// form's apply and collect are the machine's. Traits may add, besides the
// machine's own,
//   static std::vector<FieldOverride> formOverrides();  // fields that are no plain input
//   static constexpr ColumnBounds kBounds[] = {...};    // checked on every collect
// An instance only names its controllers:
//   class SpellTab : public FormLinkedListViewModel<SpellTraits> {
//     using RecordFormViewModel::RecordFormViewModel;
//     IntFieldController& spellController() { return form().intController("spell"); }
//   };
#pragma once

#include <vector>

#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "form_model/record_form.hpp"

namespace zelk {

template <class Traits>
std::vector<FieldOverride> formOverridesOf() {
  if constexpr (requires { Traits::formOverrides(); }) {
    return Traits::formOverrides();
  } else {
    return {};
  }
}

template <class Traits, template <class> class Machine>
class RecordFormViewModel : public Machine<Traits> {
 public:
  using Entity = typename Traits::Entity;
  using Machine<Traits>::Machine;

  // Every column's controller, by field name.
  RecordForm<Entity>& form() { return form_; }
  const RecordForm<Entity>& form() const { return form_; }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  Entity collectCandidate() const override {
    Entity row = form_.collect();
    if constexpr (requires { Traits::kBounds; }) checkColumnBounds(row, Traits::kBounds);
    return row;
  }

 private:
  RecordForm<Entity> form_{*this, formOverridesOf<Traits>()};
};

template <class Traits>
using FormLinkedListViewModel = RecordFormViewModel<Traits, LinkedListViewModel>;
template <class Traits>
using FormLinkedDetailViewModel = RecordFormViewModel<Traits, LinkedDetailViewModel>;

}  // namespace zelk
