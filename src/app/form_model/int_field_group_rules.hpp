// The rules of an IntFieldControllerGroup that whoever changes what its number
// means applies, written once.
#pragma once

#include "form_model/field_controller.hpp"

namespace zelk {

// The number editor's text, when it is not blank and reads as no integer,
// goes back to the last value the group held; nobody is notified, as the
// value has not changed. The group applies it when it leaves the number
// editor (configure); a caller whose change keeps the editor kind (a game
// object's type) applies it itself.
void revertHalfTyped(IntFieldControllerGroup& group);

}  // namespace zelk
