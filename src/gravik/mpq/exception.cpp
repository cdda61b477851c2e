/*
 * Builds the text through virtual typeName(), so derived exceptions show their own name.
 */
#include "gravik/mpq/exception.hpp"

namespace gravik {

std::string MpqException::toString() const {
  std::string text(typeName());
  text += ": ";
  text += what();
  return text;
}

}  // namespace gravik
