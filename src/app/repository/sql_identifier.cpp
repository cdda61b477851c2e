/*
 * Checks names that go into SQL text and quotes them: quoteIdentifier first has isPlainIdentifier
 * pass every dotted part through isPart, so no backtick can reach the quoting step and nothing
 * needs escaping.
 */
#include "repository/sql_identifier.hpp"

#include "quib/argument_error.hpp"

namespace zelk {

namespace {

bool isPart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool isPlainIdentifier(std::string_view text) {
  while (true) {
    const auto dot = text.find('.');
    // Tested before the end check, so "a." fails on its empty last part.
    if (!isPart(text.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

std::string quoteIdentifier(std::string_view text) {
  if (!isPlainIdentifier(text)) {
    throw quib::ArgumentError("identifier", "expected a plain [A-Za-z0-9_] identifier", std::string(text));
  }
  std::string out = "`";
  for (char c : text) out += c == '.' ? std::string("`.`") : std::string(1, c);
  out += '`';
  return out;
}

}  // namespace zelk
