// The end of a save in the form machines: only what the store changed (a key
// moved on by a retry) is refilled, through the record form over the machine's
// controllers; a form without one is filled whole, and only when the store
// changed something. UI thread.
#pragma once

#include "form_model/record_form.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

template <class Entity, class Apply>
void settleForm(const FieldControllerMixin& owner, const Entity& saved, const Entity& stored, Apply apply) {
  if constexpr (requires { Entity::schema(); }) {
    if (auto* form = dynamic_cast<RecordForm<Entity>*>(owner.recordForm())) {
      form->settle(saved, stored);
      return;
    }
  }
  if (!sameStoredValues(saved, stored)) apply(stored);
}

}  // namespace zelk
