// The one rule for identifiers that are put into SQL text rather than bound:
// each dotted part is [A-Za-z0-9_]+, and each part is wrapped in backticks.
// Anything else (a backtick, a blank, an empty part, any other character) is
// refused before any SQL is built.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

bool isPlainIdentifier(std::string_view text);

// "a.b" -> "`a`.`b`"; throws quib::ArgumentError named "identifier" otherwise.
std::string quoteIdentifier(std::string_view text);

}  // namespace zelk
