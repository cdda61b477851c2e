// A translations write for a test's one call of a locale delegate's save that
// needs nothing of it afterwards: made for the call and gone after it.
#pragma once

#include "widget/locale/locale_save.hpp"

namespace zelk::test {

struct FreshLocaleWrite {
  LocaleWrite write;
  operator LocaleWrite&() && { return write; }  // NOLINT(google-explicit-constructor): stands for the write
};

inline FreshLocaleWrite freshLocaleWrite() { return {}; }

}  // namespace zelk::test
