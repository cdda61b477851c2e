// The refusal of every write of a form whose record did not load: the form
// still shows another record (or none), so a write could only put that one
// back or insert a row in place of the one that did not load.
#pragma once

#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {

class RecordNotLoadedError : public StateError {
 public:
  RecordNotLoadedError() : StateError("记录未加载，请重新加载后再保存") {}
};

}  // namespace zelk
