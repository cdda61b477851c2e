/*
 * Splits a table name as SQL spells it into schema and bare name, undoing backquotes; text that
 * does not begin with an identifier is kept whole as the name.
 */
#include "quib/write_target.hpp"

#include <cctype>
#include <optional>
#include <string_view>

namespace quib {
namespace {

// One identifier, quoted or bare, from the front of `rest`.
std::optional<std::string> identifier(std::string_view& rest) {
  std::string out;
  if (!rest.empty() && rest.front() == '`') {
    std::size_t i = 1;
    for (; i < rest.size(); ++i) {
      if (rest[i] != '`') {
        out += rest[i];
      } else if (i + 1 < rest.size() && rest[i + 1] == '`') {
        // A doubled backquote stands for one character: `a``b` gives a`b.
        out += '`';
        ++i;
      } else {
        break;
      }
    }
    // No closing quote, or nothing between the quotes: `rest` stays where it was.
    if (i >= rest.size() || out.empty()) return std::nullopt;
    rest.remove_prefix(i + 1);
    return out;
  }
  std::size_t i = 0;
  while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_' || rest[i] == '$')) ++i;
  if (i == 0) return std::nullopt;
  out.assign(rest.substr(0, i));
  rest.remove_prefix(i);
  return out;
}

}  // namespace

TableName tableNameOf(const std::string& table) {
  std::string_view rest(table);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  auto first = identifier(rest);
  if (!first) return TableName{std::string(), table};
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    // A dot with no identifier behind it falls through: "a." gives the name a without a schema.
    if (auto second = identifier(rest)) return TableName{*first, *second};
  }
  return TableName{std::string(), *first};
}

}  // namespace quib
