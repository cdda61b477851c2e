// The tables of the signed pickers: a positive value names an area or a
// creature, a negative one the negated key of a quest sort or a game object.
// Each source is built on first read and shared for the life of the process.
#pragma once

#include "widget/picker/zelk_signed_entity_picker.hpp"

namespace zelk {

class SignedEntitySources {
 public:
  SignedEntitySources() = delete;

  static const SignedEntitySource& creature();
  static const SignedEntitySource& gameObject();
  static const SignedEntitySource& areaTable();
  static const SignedEntitySource& questSort();
};

}  // namespace zelk
